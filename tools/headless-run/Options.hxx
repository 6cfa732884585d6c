#pragma once

#include <string>
#include <vector>

#include "emucore/Event.hxx"

// The runner's command line. An empty text means that the option was not given.
struct Options
{
  struct Input
  {
    Event::Code code;
    Int32 value;
    uInt32 frame; // the first frame is 0
  };

  std::string image;
  uInt32 frames = 60;
  std::string cpu = "high";
  uInt32 seed = 1;
  std::string type;
  std::string format;
  std::string png;
  std::vector<Input> inputs;
  std::string saveState;
  std::string loadState;
  bool bench = false;
};

// Throws std::runtime_error, with a one-line message, for a command line that makes no sense.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char helpText[];
