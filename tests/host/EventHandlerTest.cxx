/*
 * Checks the input side against a running probe: events cleared by a load, mapping tables kept as
 * text settings, state slots on disk and recorded event streams. A mapping text is a leading 75
 * and then the table entries, each ended by a colon. Where a state should come back, Lives is
 * first poked to 1, so that reading 9 afterwards proves it.
 */
#include "host/EventHandler.hxx"
#include "tests/support/ProbeHost.hxx"
#include "tests/support/ZipArchive.hxx"

namespace {

std::string zeros(int count)
{
  std::string text;
  while (count-- > 0)
    text += "0:";
  return text;
}

TEST(EventHandler, AGameStartsWithNothingHeldAndThePaddlesAtRest)
{
  withProbe([] {
    core_set_event(Event::GameReset, 1);
    core_set_analog_event(Event::Paddle1Pot, 5);
    ASSERT_TRUE(core_load_rom(""));
    for (int code = 0; code < Event::CodeCount; ++code) {
      const bool isPot = code >= 21 && code <= 27 && code % 2;
      EXPECT_EQ(activeHost->events().get(Event::Code(code)), isPot ? 1000000 : 0) << code;
    }
  });
}

TEST(EventHandler, KeepsItsMappingsAsSettingsAndIgnoresWhatDoesNotFit)
{
  withProbe([] {
    EventHandler& handler = *activeHost->myEvents;
    Settings& settings = *activeHost->myConfig;

    const std::string bound = "75:0:12:" + zeros(321);
    EXPECT_TRUE(handler.bindKey(12, 1));
    // The table has 1 + 1 + 321 = 323 entries, so key 322 is the last; key 9 is refused although
    // it lies inside.
    EXPECT_FALSE(handler.bindKey(12, 9) || handler.bindKey(12, 323) || handler.bindKey(75, 2));
    EXPECT_EQ(settings.lookupString("keymap"), bound);
    // In turn: a wrong leading number, one entry too few, one too many, and an event 99 out of
    // range among the right 323. The table in use must survive them all.
    for (const std::string& text :
         {"74:" + zeros(323), "75:" + zeros(322), "75:" + zeros(324), "75:99:" + zeros(322)}) {
      settings.storeString("keymap", text);
      handler.readKeyTable();
      handler.storeKeyTable();
      EXPECT_EQ(settings.lookupString("keymap"), bound);
    }

    settings.storeString("keymap", "75:3:4:" + zeros(321));
    handler.readKeyTable();
    handler.unbindEvent(3);
    EXPECT_EQ(settings.lookupString("keymap"), "75:0:4:" + zeros(321));

    activeHost->OSystem::defaultJoyAxes();
    handler.bindJoyAxis(1, -1, 0, 0);
    EXPECT_EQ(settings.lookupString("joyaxismap"),
              "75:13:14:11:12:" + zeros(28) + "18:19:16:17:" + zeros(220));
  });
}

TEST(EventHandler, StateSlotsAreFilesNamedAfterTheDigest)
{
  withProbe([] {
    EventHandler& handler = *activeHost->myEvents;
    std::filesystem::create_directory("state");
    // Slot 9 becomes the current one here, so the next slot wraps to 0 and the file ends in .st0.
    handler.readSlotStateAt(9);
    handler.nextStateSlot();
    handler.writeSlotState();
    EXPECT_TRUE(std::filesystem::exists("state/" + activeHost->gameDigest() + ".st0"));
    core_poke(Probe::Lives, 1);
    handler.readSlotStateAt(0);
    EXPECT_EQ(Probe::read(Probe::Lives), 9);
  });
}

TEST(EventStreamer, ReplaysARecordingToItsLastEventAndRefusesADamagedOne)
{
  withProbe([] {
    EventStreamer& recorder = *activeHost->myEvents->myRecorder;
    ASSERT_TRUE(recorder.beginCapture());
    recorder.appendEvent(21, -4);
    recorder.countFrame();
    recorder.countFrame();
    recorder.appendEvent(15, 1);
    recorder.endCapture();

    const auto replay = [&] {
      StreamCapture errors(std::cerr);
      core_poke(Probe::Lives, 1);
      recorder.loadRecording();
      int code = 0, value = 0;
      // Each call adds its text and then its result, 1 with an event and 0 without. The wait of 2
      // frames takes two calls, and after the last event the result stays 0.
      for (int frame = 0; frame < 6; ++frame)
        std::cerr << recorder.dumpText(code, value);
      return errors.text().substr(errors.text().find('\n') + 1);
    };
    EXPECT_EQ(replay(), "type = 21, value = -4\n1wait 2 frames\n00type = 15, value = 1\n100");
    EXPECT_EQ(Probe::read(Probe::Lives), 9);

    const std::string file = readFile("test.inp");
    // The last 24 bytes are a count of 5 and the words 21, -4, a wait, 15 and 1. Their
    // replacements have impossible counts, an event without its value, a lone 0x80000000, and
    // event 75.
    const std::string head = file.substr(0, file.size() - 6 * 4);
    for (const std::string& stream : {le32(0x7FFFFFFF), le32(-1), le32(1) + le32(15),
                                      le32(1) + le32(0x80000000), le32(2) + le32(75) + le32(1)}) {
      writeFile("test.inp", head + stream);
      EXPECT_EQ(replay(), "Error loading eventstream\n000000");
      EXPECT_EQ(Probe::read(Probe::Lives), 1);
    }

    // This one is finished when the handler goes, after the application object.
    ASSERT_TRUE(recorder.beginCapture());
  });
}

} // namespace
