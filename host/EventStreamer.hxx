#pragma once

#include <vector>

#include "common/Array.hxx"
#include "emucore/Deserializer.hxx"
#include "emucore/Serializer.hxx"

class OSystem;

// Records input in the file "test.inp", behind the machine's state at the start, and replays it.
// In the stream an event is two numbers, its code and its value, and a wait is minus its number of
// frames. The EventHandler owns it.
class EventStreamer : private NonCopyable
{
public:
  explicit EventStreamer(OSystem* host) : myHost(host) {}

  // Runs after the host is gone, and must not use it.
  virtual ~EventStreamer() { endCapture(); }

  void reset();

  bool beginCapture();
  void appendEvent(int code, int value);
  void countFrame();
  void endCapture();

  // A damaged recording changes nothing, the machine included.
  void loadRecording();

  // One step of the replay, which it also describes on the error stream. True when it is an event.
  bool dumpText(int& code, int& value);

private:
  bool readRecording(Deserializer& in, std::vector<int>& numbers);

  OSystem* const myHost;
  bool myRecording = false;
  bool myPlaying = false;
  bool myEndsInWait = false; // a negative last number may also be an event's value
  int myWaitCount = -1;
  int myPlayPosition = 0;
  Common::Array<int> myStream;
  Serializer myWriter;
};
