// Runs a cartridge image without a display or a sound device, and reports what it produced.

#include <chrono>
#include <cmath>
#include <iostream>

#include "emucore/Cart.hxx"
#include "emucore/Deserializer.hxx"
#include "emucore/Serializer.hxx"
#include "harness/StandInMachine.hxx"
#include "harness/StreamCapture.hxx"
#include "tools/headless-run/FramePng.hxx"
#include "tools/headless-run/Options.hxx"

namespace {

struct Run
{
  // Summed over the frames, because the sound device's own list is emptied after each one.
  std::size_t audioWrites = 0;
  // Wall-clock time of the frame loop alone, without building the machine or loading and saving
  // states.
  double seconds = 0;
};

// Takes a step that answers whether it worked. If not, what the core had to say about it goes into
// the one line of the failure's message.
template <typename Step>
void mustSucceed(const std::string& failure, Step step)
{
  // Has to exist before the step runs, so that what the step prints to std::cerr ends up in the
  // message.
  StreamCapture errors(std::cerr);
  if (step())
    return;
  // Keeps the first line only. Without a newline, find gives npos and substr takes the whole text.
  const std::string reason = errors.text().substr(0, errors.text().find('\n'));
  throw std::runtime_error(reason.empty() ? failure : failure + " (" + reason + ")");
}

// Inputs are set before their frame runs and nothing here resets them, so a button press needs a
// second event for its release. Events for the same frame are set in command-line order, and those
// at or beyond options.frames are not reached.
Run runFrames(StandInMachine& machine, const Options& options)
{
  Run run;
  const auto start = std::chrono::steady_clock::now();
  for (uInt32 frame = 0; frame < options.frames; ++frame) {
    for (const Options::Input& input : options.inputs) {
      if (input.frame == frame)
        machine.host.events().set(input.code, input.value);
    }
    machine.runFrames(1);
    run.audioWrites += machine.host.sound().writes.size();
    // Without this, the next frame would count the same writes again.
    machine.host.sound().writes.clear();
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

void loadState(StandInMachine& machine, const std::string& fileName)
{
  // The && matters: the restore is attempted only on a file that opened. Both failures give the
  // same message, apart from the reason added by mustSucceed.
  mustSucceed("cannot restore the state " + fileName, [&] {
    Deserializer in;
    return in.open(fileName) && machine.bus().restoreState(machine.md5, in);
  });
}

void saveState(StandInMachine& machine, const std::string& fileName)
{
  // Serializer is local to the step, so it is destroyed before mustSucceed looks at the result.
  mustSucceed("cannot save the state " + fileName, [&] {
    Serializer out;
    return out.open(fileName) && machine.bus().storeState(machine.md5, out);
  });
}

void report(StandInMachine& machine, const Image& image, const Options& options, const Run& run)
{
  const Properties& properties = machine.console.properties();
  std::cout << "name: " << properties.get(CartridgeName) << '\n'
            << "md5: " << machine.md5 << '\n'
            << "type: " << Cartridge::typeFor(image.data(), image.size(), properties) << '\n'
            << "format: " << properties.get(DisplayFormat) << '\n'
            << "frames: " << options.frames << '\n'
            << "scanlines: " << machine.tia().lastFrameLines() << '\n'
            << "frame-md5: " << machine.frameDigest() << '\n'
            << "audio-writes: " << run.audioWrites << '\n';
  // 60 frames in 0.5 seconds print 120. The test avoids dividing by zero when the clock did not
  // advance.
  if (options.bench)
    std::cout << "fps: " << (run.seconds > 0 ? std::llround(options.frames / run.seconds) : 0)
              << '\n';
}

void runImage(const Options& options)
{
  const std::optional<Image> image = readImage(options.image);
  if (!image)
    throw std::runtime_error("cannot read " + options.image);

  const StandInMachine::SettingValues settings = {
      {"cpu", options.cpu}, {"type", options.type}, {"format", options.format}};
  // Empty at first, so that construction can happen inside the captured step while the machine
  // outlives it.
  std::optional<StandInMachine> machine;
  mustSucceed("cannot build a console for " + options.image, [&] {
    return machine.emplace(*image, settings, options.seed).console.isAssembled();
  });

  // The order is fixed: a state is loaded before the first frame, then saved after the last one.
  // The report comes at the end, so a failure in an earlier step leaves standard output without
  // results.
  if (!options.loadState.empty())
    loadState(*machine, options.loadState);
  const Run run = runFrames(*machine, options);
  if (!options.saveState.empty())
    saveState(*machine, options.saveState);
  if (!options.png.empty() && !writeFramePng(machine->tia(), options.png))
    throw std::runtime_error("cannot write " + options.png);
  report(*machine, *image, options, run);
}

} // namespace

int main(int argc, char** argv)
{
  // Handled ahead of parseOptions, which would reject it as an option without a value. It counts
  // only as the sole argument.
  if (argc == 2 && argv[1] == std::string("--help")) {
    std::cout << helpText;
    return 0;
  }
  try {
    runImage(parseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "headless-run: " << error.what() << '\n';
    return 1;
  }
}
