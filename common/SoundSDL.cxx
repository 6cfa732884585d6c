/*
 * Renders sound from timed register writes. set() turns the cycles since the last write into a
 * delay and queues both; fillAudio() has renderSamples() walk that queue, rendering up to each
 * write's position before applying it. The game's side takes AudioLock around changes to the
 * shared queue and synthesizer, while SDL calls back with its lock already held. A write is queued
 * only once open() has brought up a device, and listState() folds the waiting writes into what it
 * saves.
 */
#include "common/SoundSDL.hxx"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "emucore/OSystem.hxx"
#include "emucore/Settings.hxx"
#include "emucore/StateRecord.hxx"
#include "host/FrontEnd.hxx"

namespace {

constexpr int wantedSampleRate = 31400;
constexpr double cyclesPerSecond = 1193191.66666667;
constexpr uInt16 firstRegister = 0x15; // AUDC0
constexpr uInt16 lastRegister = 0x1A;  // AUDV1
const char recordName[] = "TIASound";

// Far more than a running device ever has waiting; only a paused or stalled one gets here.
constexpr uInt32 maxQueuedWrites = 16384;

// A quarter of an hour: a write that lies further back is as good as never made.
constexpr Int64 oldestStamp = 1 << 30;

// While one is in scope SDL does not run the callback, so queue, synthesizer and stamp change
// together. Every way out of the scope releases it.
struct AudioLock : private NonCopyable
{
  AudioLock() { SDL_LockAudio(); }
  ~AudioLock() { SDL_UnlockAudio(); }
};

// Call this straight after the SDL call that failed, since a later SDL error replaces the text.
void warnWithReason(const char* warning)
{
  std::cerr << "WARNING: " << warning << "\n         " << SDL_GetError() << std::endl;
}

} // namespace

void SoundSDL::RegWriteQueue::push(const RegWrite& write)
{
  // In a full ring the write index has come round to the oldest entry, so the ring must grow
  // before the store.
  if (mySize == mySlotCount)
    grow();
  myEntries[myWriteIndex] = write;
  myWriteIndex = (myWriteIndex + 1) % mySlotCount;
  ++mySize;
}

// The reference can be written through: renderSamples() shortens a delay in place. A push() that
// grows the ring makes it invalid.
SoundSDL::RegWrite& SoundSDL::RegWriteQueue::front()
{
  ALWAYS_ASSERT(mySize != 0);
  return myEntries[myReadIndex];
}

void SoundSDL::RegWriteQueue::pop()
{
  if (mySize == 0)
    return;
  myReadIndex = (myReadIndex + 1) % mySlotCount;
  --mySize;
}

double SoundSDL::RegWriteQueue::pendingSeconds() const
{
  double seconds = 0;
  for (uInt32 age = 0; age < mySize; ++age)
    seconds += (*this)[age].delay;
  return seconds;
}

const SoundSDL::RegWrite& SoundSDL::RegWriteQueue::operator[](uInt32 age) const
{
  // Wraps past the last slot: with 512 slots and the read index at 510, age 3 is slot 1.
  return myEntries[(myReadIndex + age) % mySlotCount];
}

void SoundSDL::RegWriteQueue::grow()
{
  // Called only on a full ring, where every slot is in use. Turning the oldest entry to slot 0
  // keeps the order unbroken once new slots follow: with 512 entries and the read index at 5,
  // slots 5 to 511 come first, then 0 to 4, and the next write goes to slot 512.
  std::rotate(myEntries.begin(), myEntries.begin() + myReadIndex, myEntries.end());
  mySlotCount *= 2;
  myEntries.resize(mySlotCount);
  myReadIndex = 0;
  myWriteIndex = mySize;
}

// The settings are read here, so the host must have them already. The synthesizer's rates hold
// only until configureSynth() sets the device's.
SoundSDL::SoundSDL(OSystem* host)
    : myHost(host), mySynth(wantedSampleRate, wantedSampleRate, 1),
      myWanted(host->myConfig->lookupBool("sound"))
{
}

SoundSDL::~SoundSDL()
{
  // The device must stop before the members go, because its callback uses the queue and the
  // synthesizer.
  SoundSDL::close();
}

// Only records the wish; the next open() acts on it.
void SoundSDL::enable(bool on)
{
  myWanted = on;
  myHost->myConfig->storeBool("sound", on);
}

void SoundSDL::shiftCycleBase(int delta)
{
  const AudioLock lock;
  // Adding in 64 bits cannot overflow, and the clamp brings the sum back into the range of an int.
  myLastWriteCycle = std::clamp(Int64(myLastWriteCycle) + delta, -oldestStamp, oldestStamp);
}

void SoundSDL::setChannelCount(uInt32 channels)
{
  if (channels != 1 && channels != 2)
    return;
  // openDevice() reads this, so a device that is already open keeps its channels.
  myChannelCount = channels;
  myHost->myConfig->storeInt("channels", channels);
}

void SoundSDL::changeFrameRate(uInt32 fps)
{
  const AudioLock lock;
  // Scales the delays of later writes; those already queued keep the seconds they were given.
  myMachineRate = fps;
  myLastWriteCycle = 0;
}

void SoundSDL::open()
{
  if (!myWanted) {
    close();
    if (myHost->myConfig->lookupBool("showinfo"))
      std::cout << "Sound disabled." << std::endl;
    return;
  }

  {
    // A device from an earlier open() may still be playing, hence the lock.
    const AudioLock lock;
    myQueue.clear();
    mySynth.reset();
  }

  // When SDL's audio is already up, its device is left as it is, and changed settings such as the
  // fragment size are not picked up.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    myOpen = myMuted = false;
    myLastWriteCycle = 0;
    if (!openDevice())
      return;
    startDevice();
  }
  mixer_apply_volume();
}

void SoundSDL::close()
{
  if (myOpen)
    SDL_CloseAudio();
  myOpen = false;
}

void SoundSDL::mute(bool on)
{
  const AudioLock lock;
  if (myOpen && on != myMuted) {
    myMuted = on;
    myQueue.clear();
  }
}

void SoundSDL::reset()
{
  const AudioLock lock;
  if (myOpen) {
    myQueue.clear();
    myMuted = false;
    myLastWriteCycle = 0;
  }
}

void SoundSDL::set(uInt16 address, uInt8 value, int cycle)
{
  const AudioLock lock;
  if (myOpen) {
    // At the limit the oldest write goes into the synthesizer early instead of being lost, so the
    // registers still end up with the right values.
    if (myQueue.size() == maxQueuedWrites)
      applyOldestWrite();
    // A cycle before the last one counts as no delay. At matching frame rates, a write 76 cycles
    // after the last gets about 64 microseconds.
    const int cycles = std::clamp(Int64(cycle) - myLastWriteCycle, Int64(0), oldestStamp);
    myQueue.push({address, value, secondsPerCycle() * cycles});
  }
  // Kept up to date without a device too, since listState() saves it.
  myLastWriteCycle = cycle;
}

void SoundSDL::setVolumeLevel(uInt32 percent)
{
  const AudioLock lock;
  if (myOpen && percent <= 100) {
    myHost->myConfig->storeInt("volume", percent);
    myVolume = percent;
    mySynth.setVolume(percent);
  }
}

void SoundSDL::stepVolume(int direction)
{
  // Signed, so that 1 - 2 is -1 and is refused instead of wrapping. A step past either end changes
  // nothing: 99 stays 99.
  const Int64 percent = Int64(myVolume) + (direction == 1 ? 2 : direction == -1 ? -2 : 0);
  if (percent < 0 || percent > 100)
    return;
  setVolumeLevel(percent);
  myHost->myDisplay->announce("Volume set to " + std::to_string(percent));
}

bool SoundSDL::load(Deserializer& in)
{
  const AudioLock lock;
  return StateRecord::load(in, recordName, [this](StateRecord& record) { listState(record); });
}

bool SoundSDL::save(Serializer& out)
{
  const AudioLock lock;
  return StateRecord::save(out, recordName, [this](StateRecord& record) { listState(record); });
}

// The sound is rendered even while it is switched off, so that it comes back without a lag.
void SoundSDL::fillAudio(void* self, uInt8* stream, int length)
{
  SoundSDL& sound = *static_cast<SoundSDL*>(self);
  std::vector<uInt8>& scratch = sound.mixScratch;
  const int volume = mixer_get_volume() * 8960 / 10000;

  // SDL_MixAudio() adds to what the stream holds, so it has to start from silence. That is also
  // what plays while the sound is closed or switched off.
  std::fill_n(stream, length, sound.myDeviceSpec.silence);
  // A request longer than the scratch buffer is rendered in several pieces.
  for (int done = 0; sound.myOpen && done < length; done += scratch.size()) {
    const uInt32 count = std::min<uInt32>(length - done, scratch.size());
    sound.renderSamples(scratch.data(), count);
    if (frontend_play.atari_snd_enable)
      SDL_MixAudio(stream + done, scratch.data(), count, volume);
  }
}

void SoundSDL::renderSamples(uInt8* buffer, uInt32 length)
{
  if (!myOpen)
    return;
  dropBacklog();

  const uInt32 channels = myDeviceSpec.channels;
  const uInt32 samples = length / channels;
  uInt32 rendered = 0;
  const auto renderUpTo = [&](uInt32 end) {
    mySynth.process(buffer + channels * rendered, end - rendered);
    rendered = end;
  };

  // Positions are in samples, and keep their fractions so that rounding does not add up.
  const double rate = myDeviceSpec.freq;
  const double end = samples;
  // The loop's step applies the write, after the body has rendered the samples before it with the
  // old registers. At 31400 Hz a delay of 0.01 s moves the position by 314 samples.
  for (double position = 0; position < end; applyOldestWrite()) {
    if (myQueue.size() == 0) {
      // With nothing waiting, the next write's delay is counted from cycle 0.
      myLastWriteCycle = 0;
      break;
    }
    RegWrite& write = myQueue.front();
    const double due = position + rate * write.delay;
    if (due > end) {
      // The write belongs to a later buffer, so only the rest of its delay stays: one due at
      // sample 600 of a 512-sample buffer keeps 88 samples' worth.
      write.delay = (due - end) / rate;
      break;
    }
    position = due;
    renderUpTo(uInt32(position));
  }
  renderUpTo(samples);
}

bool SoundSDL::openDevice()
{
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    warnWithReason("Couldn't initialize SDL audio system! ");
    return false;
  }

  SDL_AudioSpec wanted = {};
  wanted.freq = wantedSampleRate;
  wanted.format = AUDIO_U8;
  wanted.channels = myChannelCount;
  wanted.samples = myHost->myConfig->lookupInt("fragsize");
  wanted.callback = fillAudio;
  wanted.userdata = this;

  int result = SDL_OpenAudio(&wanted, &myDeviceSpec);
  if (result >= 0 && (myDeviceSpec.format != AUDIO_U8 || myDeviceSpec.channels > 2)) {
    // Let SDL convert, but keep the device's rate: SDL can only halve and double one.
    SDL_CloseAudio();
    wanted.freq = myDeviceSpec.freq;
    wanted.samples = myDeviceSpec.samples;
    // Without a second spec to fill in, SDL has to deliver the wanted format, so that spec
    // describes what the callback gets.
    result = SDL_OpenAudio(&wanted, nullptr);
    myDeviceSpec = wanted;
  }
  if (result < 0) {
    warnWithReason("Couldn't open SDL audio system! ");
    return false;
  }

  // Refuses a fragment that lasts a quarter of a second or longer: at 31400 Hz, 7850 samples or
  // more.
  if (4 * myDeviceSpec.samples >= myDeviceSpec.freq) {
    std::cerr << "WARNING: Sound device doesn't support realtime audio! Make sure a sound\n"
              << "         server isn't running.  Audio is disabled." << std::endl;
    SDL_CloseAudio();
    return false;
  }
  return true;
}

void SoundSDL::startDevice()
{
  // Must come before configureSynth(), whose setVolumeLevel() does nothing while closed.
  myOpen = true;
  myFragmentLog2 = std::log2(myDeviceSpec.samples);
  // Never empty, or the loop in fillAudio() would not advance.
  mixScratch.resize(std::max<uInt32>(myDeviceSpec.size, myDeviceSpec.channels));
  configureSynth();
  if (myHost->myConfig->lookupBool("showinfo"))
    printSummary();

  platform_delay(1000); // lets the device settle
  // An opened device stays paused until this call, so the callback cannot meet a half-configured
  // synthesizer.
  SDL_PauseAudio(0);
}

void SoundSDL::configureSynth()
{
  const Settings& settings = *myHost->myConfig;
  mySynth.setSampleRate(myDeviceSpec.freq);
  mySynth.setChipRate(settings.lookupInt("tiafreq"));
  mySynth.setChannels(myDeviceSpec.channels);
  mySynth.setClipping(settings.lookupBool("clipvol"));
  myVolume = settings.lookupInt("volume");
  setVolumeLevel(myVolume);
}

void SoundSDL::printSummary() const
{
  const Settings& settings = *myHost->myConfig;
  std::cout << "Sound enabled:\n"
            << "  Volume     : " << myVolume << '\n'
            << "  Frag size  : " << settings.lookupInt("fragsize") << '\n'
            << "  Frequency  : " << myDeviceSpec.freq << '\n'
            << "  TIA Freq.  : " << settings.lookupInt("tiafreq") << '\n'
            << "  Channels   : " << myChannelCount << '\n'
            << "  Clip volume: " << settings.lookupBool("clipvol") << '\n'
            << std::endl;
}

// Time stretches when the machine runs at another rate than the display. Mostly it does not, and
// then the handheld is spared its arithmetic in software.
double SoundSDL::secondsPerCycle() const
{
  constexpr double unstretched = 1 / cyclesPerSecond;
  const uInt32 displayRate = myHost->myFramesPerSecond;
  // A 50 Hz game shown at 60 Hz has its delays shortened to 50/60.
  return myMachineRate == displayRate ? unstretched
                                      : double(myMachineRate) / displayRate * unstretched;
}

// When the sound has fallen several frames behind the picture, most of what waits is skipped.
void SoundSDL::dropBacklog()
{
  // With 512-sample fragments the logarithm is 9, so at 60 frames per second more than 0.15 s may
  // not wait. Writes are then applied at once until at least 8/60 s of delay is gone; their values
  // count, only their timing is lost.
  if (myQueue.pendingSeconds() <= myFragmentLog2 / myMachineRate)
    return;
  const double toDrop = (myFragmentLog2 - 1) / myMachineRate;
  for (double dropped = 0; dropped < toDrop && myQueue.size() != 0; applyOldestWrite())
    dropped += myQueue.front().delay;
}

// The queue must not be empty, as front() asserts.
void SoundSDL::applyOldestWrite()
{
  mySynth.set(myQueue.front().address, myQueue.front().value);
  myQueue.pop();
}

void SoundSDL::listState(StateRecord& record)
{
  // The state holds the registers as the game last wrote them, also where that is not yet heard.
  TIASound latest = mySynth;
  // Played into a copy, so that saving does not disturb what is being heard.
  for (uInt32 age = 0; age < myQueue.size(); ++age)
    latest.set(myQueue[age].address, myQueue[age].value);

  const bool restoresSynth = myOpen && record.isRestoring();
  // The waiting writes belong to the moment being left and would overwrite the restored registers.
  if (restoresSynth)
    myQueue.clear();
  for (uInt16 address = firstRegister; address <= lastRegister; ++address) {
    uInt8 value = myOpen ? latest.get(address) : 0;
    // Passed through even when closed, so that the record keeps its layout; the registers are then
    // saved as zeros.
    record.field(value);
    if (restoresSynth)
      mySynth.set(address, value);
  }
  record.field(myLastWriteCycle);
}
