#pragma once

#include <iostream>
#include <sstream>

#include "common/NonCopyable.hxx"

// Collects what is written to std::cout or std::cerr for as long as it lives.
class StreamCapture : private NonCopyable
{
public:
  explicit StreamCapture(std::ostream& stream)
      : myStream(stream), myOriginal(stream.rdbuf(myText.rdbuf()))
  {
  }

  ~StreamCapture() { myStream.rdbuf(myOriginal); }

  std::string text() const { return myText.str(); }

private:
  std::ostringstream myText;
  std::ostream& myStream;
  std::streambuf* myOriginal;
};
