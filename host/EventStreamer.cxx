/*
 * Records input events and the frames between them as one list of numbers, and steps through such
 * a list again. beginCapture() writes the machine's state and leaves the file open; events and
 * frames then gather in memory until endCapture() adds them behind the state. loadRecording()
 * reads both parts and checks them before dumpText() takes the list step by step. Recording and
 * replay share the list, so starting one drops the other.
 */
#include "host/EventStreamer.hxx"

#include <iostream>
#include <limits>

#include "emucore/Event.hxx"
#include "emucore/OSystem.hxx"
#include "emucore/StateStream.hxx"

namespace {

const char fileName[] = "test.inp";
const char streamName[] = "EventStream";
// The smallest int is left out because its negative would overflow.
constexpr int longestWait = std::numeric_limits<int>::max();

bool isWellFormed(const std::vector<int>& numbers)
{
  std::size_t position = 0;
  while (position < numbers.size()) {
    const int number = numbers[position];
    if (number < -longestWait || number >= Event::CodeCount)
      return false;
    // A wait takes one place and an event two. In {5, 1, -3} the position goes 0, 2, 3 and meets
    // the end; a lone {5} jumps to 2, past its size of 1, and is refused.
    position += number < 0 ? 1 : 2;
  }
  return position == numbers.size();
}

} // namespace

void EventStreamer::reset()
{
  myWaitCount = -1;
  myPlayPosition = 0;
  myRecording = myPlaying = myEndsInWait = false;
}

bool EventStreamer::beginCapture()
{
  // The state must go first, as a replay restores it before reading the events.
  if (!myHost->runningConsole() || !myWriter.open(fileName) || !myHost->storeMachine(myWriter))
    return false;
  myStream.clear();
  reset();
  myRecording = true;
  return true;
}

void EventStreamer::appendEvent(int code, int value)
{
  if (!myRecording || code < 0 || code >= Event::CodeCount)
    return;
  myStream.append(code);
  myStream.append(value);
  myEndsInWait = false;
}

void EventStreamer::countFrame()
{
  if (!myRecording)
    return;
  // Frames in a row share one number: three of them turn -1 into -2 and then -3. A full wait is
  // followed by a new one.
  if (myEndsInWait && myStream[myStream.size() - 1] > -longestWait)
    --myStream[myStream.size() - 1];
  else
    myStream.append(-1);
  myEndsInWait = true;
}

void EventStreamer::endCapture()
{
  if (!myWriter.isOpen() || !myRecording)
    return;
  myRecording = false;

  bool written = false;
  // The destructor comes through here as well, so a failed write must end in a message and not in
  // an exception.
  try {
    myWriter.writeString(streamName);
    myWriter.writeInt(myStream.size());
    for (int i = 0; i < myStream.size(); ++i)
      myWriter.writeInt(myStream[i]);
    written = myWriter.commit();
  } catch (const StateStream::Failure&) {
  }
  myWriter.discard();
  if (!written)
    std::cerr << "Error saving eventstream" << std::endl;
}

void EventStreamer::loadRecording()
{
  std::cerr << "EventStreamer::loadRecording()\n";

  Deserializer in;
  std::vector<int> numbers;
  if (!in.open(fileName) || !in.readAllOrNothing([&] { return readRecording(in, numbers); })) {
    std::cerr << "Error loading eventstream" << std::endl;
    return;
  }

  // Only a recording that passed every check replaces the old list.
  myStream.clear();
  for (int number : numbers)
    myStream.append(number);
  // Must come before myPlaying is set, because it clears that flag.
  reset();
  myPlaying = !numbers.empty();
}

bool EventStreamer::dumpText(int& code, int& value)
{
  // After -3 is read, that call and the next two answer false, and the fourth reads on.
  if (!myPlaying || (myWaitCount > 0 && --myWaitCount > 0))
    return false;

  const int number = myStream[myPlayPosition++];
  if (number < 0) {
    myWaitCount = -number;
    std::cerr << "wait " << myWaitCount << " frames\n";
  } else {
    code = number;
    // The value is sure to be there, since isWellFormed() refuses a list that ends in a bare code.
    value = myStream[myPlayPosition++];
    std::cerr << "type = " << code << ", value = " << value << std::endl;
  }
  myPlaying = myStream.size() - myPlayPosition >= 2; // less cannot hold another event
  return number >= 0;
}

// The count is only believed as far as the file bears it out.
bool EventStreamer::readRecording(Deserializer& in, std::vector<int>& numbers)
{
  try {
    if (!myHost->restoreMachine(in) || in.readString() != streamName)
      return false;
    numbers.clear();
    const int count = in.readInt();
    // A count beyond the end of the file ends in a Failure; a negative one reads nothing and is
    // refused below.
    for (int i = 0; i < count; ++i)
      numbers.push_back(in.readInt());
    return count >= 0 && isWellFormed(numbers);
  } catch (const StateStream::Failure&) {
    return false;
  }
}
