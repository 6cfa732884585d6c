#include <gmock/gmock.h>

#include "emucore/M6502.hxx"
#include "harness/StandInMachine.hxx"
#include "harness/StreamCapture.hxx"
#include "tests/support/PixelRuns.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

using testing::ElementsAre;
using SettingValues = StandInMachine::SettingValues;

const Image blank(4096);

TEST(Console, BuildsEveryPairOfControllersStraightOrSwapped)
{
  const std::pair<const char*, Controller::Kind> kinds[] = {
      {"Booster-Grip", Controller::GripKind}, {"Driving", Controller::WheelKind},
      {"Keyboard", Controller::KeypadKind},   {"Keypad", Controller::KeypadKind},
      {"Paddles", Controller::PaddleKind},    {"Mouse", Controller::StickKind},
  };
  for (const auto& [left, leftKind] : kinds) {
    for (const auto& [right, rightKind] : kinds) {
      StandInMachine machine(blank, {{"lc", left}, {"rc", right}});
      EXPECT_EQ(machine.console.controller(Controller::LeftPort).kind(), leftKind);
      EXPECT_EQ(machine.console.controller(Controller::RightPort).kind(), rightKind);
    }
  }

  StandInMachine swapped(blank, {{"lc", "driving"}, {"bc", "paddles"}, {"sp", "yes"}});
  swapped.host.events().set(Event::Paddle0Pot, 10);
  swapped.host.events().set(Event::Paddle2Pot, 20);
  EXPECT_EQ(swapped.console.controller(Controller::LeftPort).readPot(Controller::Pin9), 20);
  EXPECT_EQ(swapped.console.controller(Controller::RightPort).readPot(Controller::Pin9), 10);
}

TEST(Console, TellsTheHostItsRateAndPictureAndReopensTheSound)
{
  const struct
  {
    SettingValues settings;
    uInt32 rate, width, height;
  } cases[] = {
      {{}, 60, 320, 210},
      {{{"format", "pal"}}, 50, 320, 250},
      {{{"format", "PAL"}, {"height", "220"}, {"framerate", "55"}}, 55, 320, 220},
      {{{"format", "SECAM"}, {"width", "144"}, {"framerate", "-1"}}, 60, 288, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    StandInMachine machine(blank, c.settings);
    EXPECT_EQ(machine.host.frameRate, c.rate);
    EXPECT_EQ(machine.host.display().width, c.width);
    EXPECT_EQ(machine.host.display().height, c.height);
    EXPECT_EQ(machine.host.display().palette, machine.tia().palette());
    EXPECT_THAT(machine.host.sound().setupCalls,
                ElementsAre("close", "channels 1", "rate " + std::to_string(c.rate), "open"));
  }
}

TEST(Console, TakesItsPropertiesFromTheGamesRecord)
{
  StandInHost host;
  Properties record;
  record.set(CartridgeMD5, "digest");
  record.set(CartridgeSound, "Stereo");
  record.set(DisplayPhosphor, "Yes");
  host.gameProps.insert(record, false);
  host.settings.storeString("cpu", "LOW");

  Console console(blank.data(), blank.size(), "digest", &host);
  EXPECT_EQ(host.sound().setupCalls.at(1), "channels 2");
  EXPECT_TRUE(host.display().phosphor);
  EXPECT_STREQ(console.bus().processor()->name(), "M6502High");
}

TEST(Console, StaysUnassembledOnASmallScreenOrWithAnUnknownScheme)
{
  EXPECT_TRUE(StandInMachine(blank, {{"format", "PAL"}}, 1, {320, 250}).console.isAssembled());
  for (ScreenSize screen : {ScreenSize{319, 250}, {320, 249}}) {
    StandInMachine machine(blank, {{"format", "PAL"}}, 1, screen);
    EXPECT_FALSE(machine.console.isAssembled());
    EXPECT_THAT(machine.host.display().messages,
                ElementsAre("PAL ROMS not supported, screen too small"));
    EXPECT_TRUE(machine.host.sound().setupCalls.empty());
  }

  StreamCapture errors(std::cerr);
  EXPECT_FALSE(StandInMachine(blank, {{"type", "xyz"}}).console.isAssembled());
  EXPECT_EQ(errors.text(), "ERROR: Invalid cartridge type XYZ ...\n");
}

TEST(Console, GeometryStepsStopAtTheirLimits)
{
  // clang-format off
  const struct { SettingValues settings; void (Console::*step)(int); int direction; const char* message; uInt32 width, height; } cases[] = {
    {{{"height", "255"}},                 &Console::stepHeight,  1, "Height 256",        320, 256},
    {{{"height", "256"}},                 &Console::stepHeight,  1, "Height at maximum", 320, 256},
    {{{"height", "100"}},                 &Console::stepHeight, -1, "Height at minimum", 320, 190},
    {{{"width", "156"}},                  &Console::stepXStart,  1, "XStart 4",          312, 210},
    {{},                                  &Console::stepXStart,  1, "XStart no effect",  320, 210},
    {{{"xstart", "80"}, {"width", "40"}}, &Console::stepXStart,  1, "XStart at maximum",  80, 210},
    {{},                                  &Console::stepXStart, -1, "XStart at minimum", 320, 210},
    {{},                                  &Console::stepWidth,  -1, "Width 156",         312, 210},
    {{{"width", "150"}},                  &Console::stepWidth,   1, "Width at maximum",  300, 210},
    {{{"xstart", "8"}, {"width", "152"}}, &Console::stepWidth,   1, "Width no effect",   304, 210},
    {{{"width", "80"}},                   &Console::stepWidth,  -1, "Width at minimum",  160, 210},
    {{},                                  &Console::stepYStart, -1, "YStart 33",         320, 210},
    {{{"ystart", "64"}},                  &Console::stepYStart,  1, "YStart at maximum", 320, 210},
  };
  // clang-format on
  for (const auto& c : cases) {
    StandInMachine machine(blank, c.settings);
    (machine.console.*c.step)(0);
    (machine.console.*c.step)(c.direction);
    EXPECT_THAT(machine.host.display().messages, ElementsAre(c.message));
    EXPECT_EQ(machine.host.display().width, c.width) << c.message;
    EXPECT_EQ(machine.host.display().height, c.height) << c.message;
  }
}

TEST(Console, PictureChangersReachTheHost)
{
  StandInMachine machine(blank);
  RecordingPictureOutput& display = machine.host.display();

  const std::pair<const char*, const char*> palettes[] = {
      {"", "original"}, {"", "z26"}, {"", "standard"}, {"Z26", "z26"}, {"junk", "standard"}};
  for (const auto& [name, chosen] : palettes) {
    machine.console.cyclePalette(name);
    EXPECT_EQ(machine.host.settings.lookupString("palette"), chosen);
    EXPECT_EQ(display.palette, machine.tia().palette());
  }

  machine.console.switchPhosphor();
  machine.console.switchTvFormat();
  EXPECT_TRUE(display.phosphor);
  EXPECT_EQ(machine.host.frameRate, 50u);
  EXPECT_EQ(display.palette, machine.tia().palette());
  machine.console.switchPhosphor();
  machine.console.switchTvFormat();
  EXPECT_THAT(display.messages, ElementsAre("Phosphor effect enabled", "PAL Mode",
                                            "Phosphor effect disabled", "NTSC Mode"));
}

TEST(Console, SwitchedOffObjectsAreNotDrawn)
{
  StandInMachine machine(ownCartridge("scene-4K"));
  machine.console.setAllTiaBits(false);
  machine.console.flipTiaBit(TIA::M1, "M1");
  machine.runFrames(3);
  EXPECT_EQ(pixelRuns(machine.tia(), 100, 0x82), "96-99:6A");
  EXPECT_THAT(machine.host.display().messages, ElementsAre("TIA bits disabled", "M1 enabled"));
}

TEST(Console, GlitchOnlyClearsRamBits)
{
  StandInMachine machine(blank);
  for (uInt16 address = 0x80; address < 0x100; ++address)
    machine.bus().poke(address, 0x0F);
  machine.console.glitchMemory();

  int anyBits = 0, allBits = 0xFF;
  for (uInt16 address = 0x80; address < 0x100; ++address) {
    anyBits |= machine.bus().peek(address);
    allBits &= machine.bus().peek(address);
  }
  EXPECT_EQ(anyBits & 0xF0, 0);
  EXPECT_NE(allBits, 0x0F);
}

TEST(Console, SceneShowsEveryObjectAtItsPlaceUnderBothInterpreters)
{
  const std::string left = "0-3:1E 16-19:1E ", right = "140-143:1E 156-159:1E";
  const std::string objects = "32-35:46 39:46 49-56:6A 63-64:6A 72-73:46 96-99:6A 120-127:1E ";
  for (const char* cpu : {"high", "low"}) {
    StandInMachine machine(ownCartridge("scene-4K"), {{"cpu", cpu}});
    machine.runFrames(3);
    EXPECT_EQ(machine.tia().lastFrameLines(), 262);

    for (int row = 0; row < 210; ++row) {
      const int band = row < 3 ? 3 : (row - 3) / 64;
      const std::string bands[] = {left + right, left + objects + right,
                                   "0-3:46 16-19:46 140-143:6A 156-159:6A", "0-159:00"};
      ASSERT_EQ(pixelRuns(machine.tia(), row, 0x82), bands[band]) << cpu << ", row " << row;
    }
  }
}

TEST(Console, RestoredStateContinuesWithTheSameFramesAndSound)
{
  for (const char* cartridge : {"demo", "scene-F6SC"}) {
    for (const char* cpu : {"high", "low"}) {
      StandInMachine original(ownCartridge(cartridge), {{"cpu", cpu}});
      StandInMachine restored(ownCartridge(cartridge), {{"cpu", cpu}}, 99);
      for (StandInMachine* machine : {&original, &restored})
        machine->host.events().set(Event::Stick0Right, 1);
      original.runFrames(25);
      original.host.sound().writes.clear();

      WholeMachine source{original.bus()}, target{restored.bus()};
      ASSERT_TRUE(loadRecord(target, savedRecord(source)));
      for (int frame = 0; frame < 100; ++frame) {
        original.runFrames(1);
        restored.runFrames(1);
        ASSERT_EQ(restored.frameDigest(), original.frameDigest()) << cartridge << " " << frame;
      }
      EXPECT_EQ(restored.host.sound().writes, original.host.sound().writes);
      EXPECT_EQ(savedRecord(target), savedRecord(source));
    }
  }
}

TEST(Console, StateRefusedAtItsLastRecordChangesNoChip)
{
  StandInMachine early(ownCartridge("scene-F8")), late(ownCartridge("scene-F8"));
  early.runFrames(3);
  late.runFrames(20);
  WholeMachine source{early.bus()}, target{late.bus()};
  std::string state = savedRecord(source);
  state.back() = 1; // the bank number's high byte
  EXPECT_TRUE(refusesUnchanged(target, state));
}

} // namespace
