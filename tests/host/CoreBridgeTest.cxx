/*
 * Exercises the core_ functions on a running probe cartridge, across a change of image, and with
 * no console at all. Saving and loading a state answer 0 for success and 1 for failure, while
 * loading an image answers 1 for success and 0 for failure. The last test brings a good state file
 * over from a first session, so its refusal in the second comes from the absent console and not
 * from the file.
 */
#include "tests/support/ProbeHost.hxx"

namespace {

TEST(CoreBridge, ReachesTheRunningConsole)
{
  withProbe([] {
    // The probe starts with 9 lives and holding fire takes one; the codes -1 and 1000 fit no event
    // and must not disturb the count of 8.
    core_set_event(Event::Stick0Fire, 1);
    core_set_event(-1, 1);
    core_set_analog_event(1000, 1);
    stepFrames(2);
    EXPECT_EQ(Probe::read(Probe::Lives), 8);

    uInt8 value = 1;
    EXPECT_EQ(core_peek(0x0002, &value), 0) << "a register of the TIA";
    EXPECT_EQ(value, 0);
    EXPECT_EQ(core_poke(0x0280, 1), 0) << "a port";

    ASSERT_EQ(core_save_state("state"), 0);
    EXPECT_EQ(core_save_state("no-folder/state"), 1);
    core_reset();
    stepFrames(3);
    EXPECT_EQ(Probe::read(Probe::Lives), 9);
    EXPECT_EQ(core_load_state("state"), 0);
    EXPECT_EQ(Probe::read(Probe::Lives), 8);
  });
}

TEST(CoreBridge, AStateOfOneUnknownImageIsRefusedByAnother)
{
  withProbe([] {
    ASSERT_EQ(core_save_state("state"), 0);
    std::string other = readFile("default.bin");
    other[0x800] ^= 1;
    writeFile("default.bin", other);
    ASSERT_EQ(core_load_rom("default.bin"), 1);
    EXPECT_EQ(core_load_state("state"), 1);
  });
}

TEST(CoreBridge, FailsWithoutTouchingAnythingWhileThereIsNoConsole)
{
  std::string saved;
  withProbe([&] {
    ASSERT_EQ(core_save_state("state"), 0);
    saved = readFile("state");
  });

  // An empty ./default.bin leaves no console from the start, and a load that fails in the middle of
  // a pass, as it does in the menus, makes none.
  for (const bool unassembled : {false, true}) {
    StreamCapture errors(std::cerr);
    runEmulator({}, [&] {
      ASSERT_EQ(activeHost->runningConsole(), nullptr);
      writeFile("state", saved);
      const Image probe = ownCartridge("probe");
      writeFile("game.bin", {probe.begin(), probe.end()});
      activeHost->myConfig->storeString("type", "no such scheme");
      standIn.onInput = [&] {
        EXPECT_EQ(core_load_rom(unassembled ? "game.bin" : "missing.bin"), 0);
      };
      const int flips = standIn.flips;
      stepFrames(2);
      EXPECT_EQ(standIn.flips, flips + 2);

      *back_pixel_at(0, 0) = 0x1234;
      core_render_frame();
      core_reset();
      EXPECT_EQ(*back_pixel_at(0, 0), 0x1234);
      EXPECT_EQ(Probe::read(Probe::Lives), -1);
      EXPECT_EQ(core_poke(Probe::Lives, 1), 0);
      EXPECT_EQ(core_load_state("state"), 1);
      // The save must fail without touching the file: the comparison below would catch one that
      // had been emptied first.
      EXPECT_EQ(core_save_state("state"), 1);
      EXPECT_EQ(readFile("state"), saved);
    });
    EXPECT_THAT(errors.text(), testing::StartsWith("ERROR: Couldn't open ./default.bin ...\n"));
  }
}

} // namespace
