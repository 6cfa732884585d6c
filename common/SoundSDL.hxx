#pragma once

#include <SDL.h>
#include <vector>

#include "emucore/Sound.hxx"
#include "emucore/TIASound.hxx"

class OSystem;
class StateRecord;

// Plays the TIA's sound through SDL. The machine runs a frame in a burst, so its register writes
// are queued with the time between them, and SDL's audio thread replays them into the synthesizer
// at their places in the sample stream. All that both threads touch is under SDL's audio lock. The
// OSystem owns it.
class SoundSDL : public Sound
{
public:
  struct RegWrite
  {
    uInt16 address;
    uInt8 value;
    double delay; // seconds after the write before it
  };

  // A ring that doubles when it is full.
  class RegWriteQueue
  {
  public:
    explicit RegWriteQueue(uInt32 capacity) : mySlotCount(capacity), myEntries(capacity) {}

    void clear() { mySize = myReadIndex = myWriteIndex = 0; }
    void push(const RegWrite& write);
    RegWrite& front();
    void pop();
    double pendingSeconds() const;
    uInt32 size() const { return mySize; }

    // 0 is the oldest.
    const RegWrite& operator[](uInt32 age) const;

  private:
    void grow();

    uInt32 mySlotCount;
    std::vector<RegWrite> myEntries;
    uInt32 mySize = 0;
    uInt32 myReadIndex = 0;
    uInt32 myWriteIndex = 0;
  };

  explicit SoundSDL(OSystem* host);
  ~SoundSDL() override;

  void enable(bool on) override;
  void shiftCycleBase(int delta) override;
  void setChannelCount(uInt32 channels) override;
  void changeFrameRate(uInt32 fps) override;
  void open() override;
  void close() override;
  bool isOpen() const override { return myOpen; }
  void mute(bool on) override;
  void reset() override;
  void set(uInt16 address, uInt8 value, int cycle) override;
  void setVolumeLevel(uInt32 percent) override;
  void stepVolume(int direction) override;
  bool load(Deserializer& in) override;
  bool save(Serializer& out) override;

  // SDL's audio callback; `self` is the SoundSDL.
  static void fillAudio(void* self, uInt8* stream, int length);

  // The next `length` bytes of sound, before the master volume.
  void renderSamples(uInt8* buffer, uInt32 length);

  const RegWriteQueue& queue() const { return myQueue; }

private:
  void startDevice();
  bool openDevice();
  void configureSynth();
  void printSummary() const;
  double secondsPerCycle() const;
  void dropBacklog();
  void applyOldestWrite();
  void listState(StateRecord& record);

  OSystem* const myHost;
  TIASound mySynth;
  bool myWanted;
  bool myOpen = false;
  int myLastWriteCycle = 0;
  uInt32 myMachineRate = 60;
  uInt32 myChannelCount = 1;
  double myFragmentLog2 = 0;
  bool myMuted = false;
  uInt32 myVolume = 100;
  SDL_AudioSpec myDeviceSpec = {};
  RegWriteQueue myQueue{512};
  std::vector<uInt8> mixScratch;
};
