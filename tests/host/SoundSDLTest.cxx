/*
 * Feeds timed register writes to the sound output and checks the samples that come out, by asking
 * for buffers directly or, in the last test, through SDL's disk driver. Writes wait in a queue
 * until their moment in the stream, so tests that read exact levels first call holdSteadyLevel to
 * empty it. A second is 31400 samples or about 1193200 cycles, and a volume step is 4 levels above
 * 128.
 */
#include "common/SoundSDL.hxx"

#include <climits>
#include <utility>

#include "tests/support/ProbeHost.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

constexpr uInt16 AUDC0 = 0x15;
constexpr uInt16 AUDV0 = 0x19;
constexpr int cyclesPerFrame = 19886;

// How the device departs from what it is asked for.
std::function<void(SDL_AudioSpec&)> grant;
int convertingOpens = 0;

SoundSDL& sound()
{
  return static_cast<SoundSDL&>(*activeHost->myAudio);
}

std::vector<uInt8> render(int samples)
{
  std::vector<uInt8> buffer(samples);
  sound().renderSamples(buffer.data(), buffer.size());
  return buffer;
}

// Leaves channel 0 at a constant level, which AUDV0 alone decides, and the queue empty.
void holdSteadyLevel()
{
  sound().reset();
  sound().set(AUDC0, 0, 0);
  sound().set(AUDV0, 0, 0);
  render(512);
}

TEST(SoundSDL, ReplaysEachWriteAtItsSample)
{
  withProbe([] {
    holdSteadyLevel();
    sound().set(AUDV0, 15, 11932); // 0.01 s: sample 314
    sound().set(AUDV0, 5, 23864);  // sample 628, in the next buffer

    // Volume 15 is 15 * 4 = 60 above the middle and 5 is 20; the second change falls 628 - 512 =
    // 116 samples into the second buffer.
    std::vector<uInt8> expected(314, 128);
    expected.resize(628, 128 + 60);
    expected.resize(1024, 128 + 20);
    std::vector<uInt8> heard = render(512);
    for (uInt8 sample : render(512))
      heard.push_back(sample);
    EXPECT_EQ(heard, expected);

    sound().changeFrameRate(50);
    // At 50 frames a second a delay shrinks by 50 / 60, here from 1/60 s to about 0.0139 s.
    sound().set(AUDV0, 0, cyclesPerFrame);
    EXPECT_NEAR(sound().queue()[0].delay, 5.0 / 6 / 60, 1e-6);
  });
}

TEST(SoundSDL, SkipsABacklogAndBoundsTheQueueOfAStalledDevice)
{
  withProbe([] {
    // Nine queued frames are played from their start; with twelve, the first sample already has
    // the volume of the ninth write.
    for (const auto& [queued, firstHeard] : {std::pair(9, 0), std::pair(12, 9)}) {
      holdSteadyLevel();
      for (int frame = 1; frame <= queued; ++frame)
        sound().set(AUDV0, frame, frame * cyclesPerFrame);
      EXPECT_EQ(render(512)[0], 128 + 4 * firstHeard) << queued << " frames queued";
    }

    for (int write = 0; write < 40000; ++write)
      sound().set(AUDV0, write % 16, write);
    const auto& queue = sound().queue();
    // Overflow drops the oldest writes: with n left, age 0 must be write 40000 - n.
    ASSERT_LT(queue.size(), 20000u);
    for (uInt32 age = 0; age < queue.size(); ++age)
      ASSERT_EQ(queue[age].value, (40000 - queue.size() + age) % 16);
  });
}

// Every third write is heard as the next goes in, so the ring is wrapped each time it grows.
TEST(SoundSDL, ItsQueueKeepsTheWritesInOrderAsItGrows)
{
  SoundSDL::RegWriteQueue queue(4);
  uInt8 pushed = 0, heard = 0;
  // Three go in for each one out, so 60 pushes leave 40 entries, the values 20 to 59.
  while (pushed < 60) {
    queue.push({AUDV0, pushed++, 0});
    if (pushed % 3 == 0) {
      ASSERT_EQ(queue.front().value, heard++);
      queue.pop();
    }
  }
  ASSERT_EQ(queue.size(), uInt32(pushed - heard));
  for (uInt32 age = 0; age < queue.size(); ++age)
    ASSERT_EQ(queue[age].value, heard + age) << "age " << age;
}

TEST(SoundSDL, MixesAtTheMasterVolumeAndKeepsUpWhileSwitchedOff)
{
  withProbe([] {
    holdSteadyLevel();
    std::vector<uInt8> stream(5000); // more than the device said it would ask for
    frontend_play.atari_snd_enable = 0;
    sound().set(AUDV0, 15, 0);
    playAudio(stream.data(), stream.size());
    EXPECT_THAT(stream, testing::Each(128));
    // Silent output still uses up the queue, so the volume set meanwhile is in force once sound is
    // on: 60 * 89 / 128 = 41 above 128.
    EXPECT_EQ(sound().queue().size(), 0u);

    frontend_play.atari_snd_enable = 1;
    playAudio(stream.data(), stream.size());
    EXPECT_THAT(stream, testing::Each(128 + 60 * 89 / 128));
  });
}

TEST(SoundSDL, ItsRecordHoldsWritesNotYetHeardAndAnyStampIsHarmless)
{
  withProbe([] {
    holdSteadyLevel();
    sound().set(AUDV0, 7, 100);
    const std::string record = savedRecord(sound());
    holdSteadyLevel();
    EXPECT_TRUE(refusesUnchanged(sound(), record.substr(0, record.size() - 1)));

    for (const int stamp : {INT_MIN, INT_MAX}) {
      ASSERT_TRUE(loadRecord(sound(), withWord(record, 6, stamp)));
      EXPECT_EQ(render(1)[0], 128 + 4 * 7);
      // The render above used up the write, so it is loaded anew before the base moves.
      ASSERT_TRUE(loadRecord(sound(), withWord(record, 6, stamp)));
      sound().shiftCycleBase(stamp);
      sound().set(AUDV0, 2, 100);
      EXPECT_EQ(render(512).back(), 128 + 4 * 2);
    }

    sound().close();
    EXPECT_EQ(wordOf(savedRecord(sound()), 4), 0);
  });
}

TEST(SoundSDL, LetsSdlConvertForOtherFormatsAndRefusesASlowDevice)
{
  // Another rate is accepted as granted; another format or channel count leads to a second open in
  // which SDL converts; a buffer of 8192 samples, about a quarter of a second at 31400, is refused
  // with a message.
  const struct
  {
    std::function<void(SDL_AudioSpec&)> grant;
    int convertingOpens;
    bool opens;
  } cases[] = {
      {[](SDL_AudioSpec& device) { device.freq = 44100; }, 0, true},
      {[](SDL_AudioSpec& device) { device.format = AUDIO_S16; }, 1, true},
      {[](SDL_AudioSpec& device) { device.channels = 6; }, 1, true},
      {[](SDL_AudioSpec& device) { device.samples = 8192; }, 0, false},
  };
  for (const auto& c : cases) {
    grant = c.grant;
    convertingOpens = 0;
    StreamCapture errors(std::cerr);
    withProbe([&] { EXPECT_EQ(sound().isOpen(), c.opens); });
    EXPECT_EQ(convertingOpens, c.convertingOpens);
    EXPECT_EQ(errors.text().find("realtime audio! Make sure a sound") == std::string::npos,
              c.opens);
  }
  grant = nullptr;

  StreamCapture errors(std::cerr);
  withProbe([] { EXPECT_FALSE(sound().isOpen()); }, "no such driver");
  EXPECT_THAT(errors.text(), testing::HasSubstr(" SDL audio system! \n         "));
}

TEST(SoundSDL, ACartridgesToneReachesTheDeviceAtItsPitch)
{
  const TempFolder folder;
  setenv("SDL_DISKAUDIOFILE", folder.path("sound").c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  const auto play = [&] {
    core_poke(Probe::Pitch, 19);
    core_poke(Probe::Volume, 15);
    stepFrames(2);
    SDL_PauseAudio(0);
    // The file grows while the sound runs: first wait for a byte that is not silence, then for
    // 4000 more, so that the last 3000 lie within the tone.
    while (readFile(folder.path("sound")).find_first_not_of('\x80') == std::string::npos)
      SDL_Delay(1);
    for (const auto size = readFile(folder.path("sound")).size() + 4000;
         readFile(folder.path("sound")).size() < size;)
      SDL_Delay(1);
  };
  withProbe(play, "disk");

  // A pure tone changes level every AUDF + 1 samples.
  const std::string samples = readFile(folder.path("sound"));
  std::vector<int> runs;
  // As last starts at 0, the first entry is a position and not a length, and is left out below;
  // 3000 samples at 20 a run give about 150 entries.
  for (std::size_t i = samples.size() - 3000, last = 0; i < samples.size(); ++i) {
    if (samples[i] != samples[i - 1])
      runs.push_back(i - std::exchange(last, i));
  }
  ASSERT_GT(runs.size(), 100u);
  EXPECT_THAT(std::vector<int>(runs.begin() + 1, runs.end()), testing::Each(20));
}

} // namespace

// The linker sends the sound output's calls here.
extern "C" int __real_SDL_OpenAudio(SDL_AudioSpec* wanted, SDL_AudioSpec* granted);
extern "C" int __wrap_SDL_OpenAudio(SDL_AudioSpec* wanted, SDL_AudioSpec* granted)
{
  // The real open comes first, so grant alters what the caller is told and not the device. A call
  // with no granted spec has nothing to alter and is counted instead.
  const int result = __real_SDL_OpenAudio(wanted, granted);
  if (!granted)
    ++convertingOpens;
  else if (grant)
    grant(*granted);
  return result;
}
