// Prints the speed of the emulator's hot paths.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "emucore/M6502High.hxx"
#include "emucore/M6502Low.hxx"
#include "harness/MemoryDevice.hxx"
#include "harness/StandInFrontEnd.hxx"
#include "harness/StandInMachine.hxx"

namespace {

// Repeats `work`, which answers how many units it did, and answers the units per second of the
// best of several short rounds: the one that other processes disturbed least.
template <typename Work>
double bestRate(Work work)
{
  using Clock = std::chrono::steady_clock;
  double best = 0;
  for (int round = 0; round < 8; ++round) {
    const auto start = Clock::now();
    double units = 0;
    std::chrono::duration<double> elapsed{};
    while (elapsed.count() < 0.1) {
      units += work();
      elapsed = Clock::now() - start;
    }
    best = std::max(best, units / elapsed.count());
  }
  return best;
}

template <typename Processor>
void measureProcessor()
{
  System bus(13, 6);
  M6502& cpu = attachNew<Processor>(bus, 1);
  auto& memory = attachNew<MemoryDevice>(bus, 0x2000, MemoryDevice::Direct);
  memory.put(0x1FFC, {0x00, 0x10});
  memory.put(0x0080, {0x80, 0x03});
  // clang-format off
  memory.put(0x1000, {
    0xA2, 0x00,       // start: LDX #0
    0xBD, 0x80, 0x02, // loop:  LDA $0280,X
    0x18,             //        CLC
    0x71, 0x80,       //        ADC ($80),Y
    0x9D, 0x00, 0x05, //        STA $0500,X
    0x0A,             //        ASL
    0x45, 0x82,       //        EOR $82
    0xE6, 0x82,       //        INC $82
    0xC8,             //        INY
    0xCA,             //        DEX
    0xD0, 0xEE,       //        BNE loop
    0x20, 0x1A, 0x10, //        JSR done
    0x4C, 0x00, 0x10, //        JMP start
    0x60,             // done:  RTS
  });
  // clang-format on
  bus.reset();

  const double rate = bestRate([&] {
    bus.restartCycleCount();
    cpu.execute(100000);
    return bus.cycleCount();
  });
  std::printf("%s: %.0f emulated MHz\n", cpu.name(), rate / 1e6);
}

// The TIA and the processor together, without any frame conversion.
void measureConsole(const char* cartridge, const char* cpu)
{
  StandInMachine machine(ownCartridge(cartridge), {{"cpu", cpu}});
  const double rate = bestRate([&] {
    machine.host.sound().writes.clear();
    machine.runFrames(10);
    return 10;
  });
  std::printf("%s, cpu %s: %.0f frames/s\n", cartridge, cpu, rate);
}

void measureSound()
{
  TIASound synth(31400, 31400, 1);
  synth.set(0x15, 8); // noise and a pure tone, both at their fastest
  synth.set(0x16, 12);
  uInt8 samples[512];
  const double rate = bestRate([&] {
    synth.process(samples, sizeof samples);
    return sizeof samples;
  });
  std::printf("TIASound: %.0f million samples/s\n", rate / 1e6);
}

// All that the program does for a frame in play: machine, conversion and sound.
void stepWithSound()
{
  uInt8 samples[31400 / 60];
  stepFrames(1);
  playAudio(samples, sizeof samples);
}

void measureFrameSteps()
{
  const char* const modeNames[] = {"none", "simple", "average", "phosphor"};
  for (int mode = FLICKER_NONE; mode <= FLICKER_PHOSPHOR; ++mode) {
    frontend_play.atari_flicker_mode = mode;
    const double rate = bestRate([] {
      stepWithSound();
      return 1;
    });
    std::printf("demo, whole frame step, flicker mode %s: %.0f frames/s\n", modeNames[mode], rate);
  }
}

void runFrameSteps(int count, int flickerMode)
{
  runEmulator(ownCartridge("demo"), [&] {
    frontend_play.atari_flicker_mode = flickerMode;
    while (count-- > 0)
      stepWithSound();
  });
}

const char usage[] =
    "usage: benchmark                           prints the speed of each hot path\n"
    "       benchmark --steps N [FLICKER_MODE]  only runs N whole frame steps of the demo,\n"
    "                                           for a tool that counts instructions\n";

} // namespace

int main(int argc, char** argv)
{
  if (argc > 2 && argv[1] == std::string("--steps")) {
    runFrameSteps(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : FLICKER_NONE);
    return 0;
  }
  if (argc > 1) {
    std::fputs(usage, stdout);
    return argv[1] != std::string("--help");
  }

  measureProcessor<M6502High>();
  measureProcessor<M6502Low>();
  for (const char* cartridge : {"demo", "scene-F8"}) {
    measureConsole(cartridge, "high");
    measureConsole(cartridge, "low");
  }
  measureSound();
  runEmulator(ownCartridge("demo"), measureFrameSteps);
}
