#include <gmock/gmock.h>

#include "emucore/M6502.hxx"
#include "emucore/TIARegisters.hxx"
#include "harness/StreamCapture.hxx"
#include "tests/support/CartridgeRig.hxx"
#include "tests/support/PixelRuns.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

using testing::ElementsAre;
using SettingValues = StandInMachine::SettingValues;

// Serves the tests that run no frames; those that draw take an image from ownCartridge.
const Image blank(4096);

TEST(Console, BuildsEveryPairOfControllersStraightOrSwapped)
{
  // "Keyboard" and "Keypad" lead to the same kind, and "Mouse" is expected to end as a plain
  // stick.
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

  // "bc" outranks "lc" here: both ports answer as paddles although "driving" was asked for on the
  // left. The swap shows in the pots, since Paddle0Pot's 10 arrives at the right port and
  // Paddle2Pot's 20 at the left.
  StandInMachine swapped(blank, {{"lc", "driving"}, {"bc", "paddles"}, {"sp", "yes"}});
  swapped.host.events().set(Event::Paddle0Pot, 10);
  swapped.host.events().set(Event::Paddle2Pot, 20);
  EXPECT_EQ(swapped.console.controller(Controller::LeftPort).readPot(Controller::Pin9), 20);
  EXPECT_EQ(swapped.console.controller(Controller::RightPort).readPot(Controller::Pin9), 10);
}

TEST(Console, TellsTheHostItsRateAndPictureAndReopensTheSound)
{
  // The host gets twice the width of the setting, so 144 becomes 288. An explicit height or
  // framerate overrides what the format brings, while a framerate of -1 leaves the rate at 60.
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
    // ElementsAre fixes the number and order of the calls too, so opening the device before its
    // channels and rate are set would fail.
    EXPECT_THAT(machine.host.sound().setupCalls,
                ElementsAre("close", "channels 1", "rate " + std::to_string(c.rate), "open"));
  }
}

TEST(Console, TakesItsPropertiesFromTheGamesRecord)
{
  // The record is looked up by the digest handed to the Console, so it has to be in gameProps
  // before the console is constructed.
  StandInHost host;
  Properties record;
  record.set(CartridgeMD5, "digest");
  record.set(CartridgeSound, "Stereo");
  record.set(DisplayPhosphor, "Yes");
  host.gameProps.insert(record, false);
  host.settings.storeString("cpu", "LOW");

  Console console(blank.data(), blank.size(), "digest", &host);
  // Entry 0 is the "close" call; the channel count comes right after it.
  EXPECT_EQ(host.sound().setupCalls.at(1), "channels 2");
  EXPECT_TRUE(host.display().phosphor);
  EXPECT_STREQ(console.bus().processor()->name(), "M6502High");
}

// The host may try a console while another game runs, so a failed one leaves the host alone.
void expectHostUntouched(StandInMachine& machine)
{
  // These are the values of a host that no console has set up, so pass a machine built just for
  // the failing case. Messages are left to the caller, because a small screen reports one and an
  // unknown scheme does not.
  EXPECT_FALSE(machine.console.isAssembled());
  EXPECT_EQ(machine.host.frameRate, 0u);
  EXPECT_EQ(machine.host.display().width, 0u);
  EXPECT_EQ(machine.host.display().palette, nullptr);
  EXPECT_TRUE(machine.host.sound().setupCalls.empty());
  EXPECT_TRUE(machine.host.sound().writes.empty());
}

TEST(Console, StaysUnassembledOnASmallScreenOrWithAnUnknownScheme)
{
  // 320 by 250 is the exact fit for PAL, and the loop then takes one pixel off the width and one
  // off the height in turn.
  EXPECT_TRUE(StandInMachine(blank, {{"format", "PAL"}}, 1, {320, 250}).console.isAssembled());
  for (ScreenSize screen : {ScreenSize{319, 250}, {320, 249}}) {
    StandInMachine machine(blank, {{"format", "PAL"}}, 1, screen);
    expectHostUntouched(machine);
    EXPECT_THAT(machine.host.display().messages,
                ElementsAre("PAL ROMS not supported, screen too small"));
  }

  // The capture has to exist before the machine, because the error is printed while the console is
  // being constructed.
  StreamCapture errors(std::cerr);
  StandInMachine unknown(blank, {{"type", "xyz"}});
  expectHostUntouched(unknown);
  EXPECT_TRUE(unknown.host.display().messages.empty());
  EXPECT_EQ(errors.text(), "ERROR: Invalid cartridge type XYZ ...\n");
}

// XStart and width move in steps of 4 and share a line of 160 pixels. Width 156 leaves room for
// XStart 4, but width 160, or XStart 8 with width 152, fills the line already and the step has "no
// effect". The last two columns hold the size the host ends with, where width counts double.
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
    // One message for two calls shows that the step by 0 stays silent, and the size checks show
    // that it moves nothing.
    EXPECT_THAT(machine.host.display().messages, ElementsAre(c.message));
    EXPECT_EQ(machine.host.display().width, c.width) << c.message;
    EXPECT_EQ(machine.host.display().height, c.height) << c.message;
  }
}

TEST(Console, PictureChangersReachTheHost)
{
  StandInMachine machine(blank);
  RecordingPictureOutput& display = machine.host.display();

  // The order counts, as all pairs run on one machine: the first three walk through original, z26
  // and standard. After that "Z26" is matched despite its capital, and the unknown "junk" falls
  // back to standard.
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
  // The list starts with the machine, so it also shows that the palette changes above sent no
  // message.
  EXPECT_THAT(display.messages, ElementsAre("Phosphor effect enabled", "PAL Mode",
                                            "Phosphor effect disabled", "NTSC Mode"));
}

TEST(Console, SwitchedOffObjectsAreNotDrawn)
{
  StandInMachine machine(ownCartridge("scene-4K"));
  // With everything off, flipping M1 turns that one object on. Row 100 lies in the band where the
  // scene test below expects all objects, of which only the run at 96-99 may remain.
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

  // Every byte started as 0x0F. The OR over all of them finds a bit that was wrongly set in the
  // upper half, and the AND drops below 0x0F as soon as one byte has lost a bit.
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

    // Rows 0 to 2 and 195 to 209 are band 3, a full line of colour 00; in between, bands 0, 1 and
    // 2 take 64 rows each. Row 100, for example, gives (100 - 3) / 64 = 1, the band with the
    // objects.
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
      // The events belong to the host, not to the bus that is saved, so the stick has to be held
      // on both machines.
      for (StandInMachine* machine : {&original, &restored})
        machine->host.events().set(Event::Stick0Right, 1);
      original.runFrames(25);
      // The writes of the first 25 frames happened on the original alone and would spoil the
      // comparison at the end.
      original.host.sound().writes.clear();

      WholeMachine source{original.bus()}, target{restored.bus()};
      ASSERT_TRUE(loadRecord(target, savedRecord(source)));
      // Stepping one frame at a time makes a failure name the first frame that differs.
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

constexpr uInt16 SWACNT = 0x281, INTIM = 0x284, TIM64T = 0x296;
constexpr int busyRow = 66;

// Stops early in the line of busyRow, with every object showing and every part of the machine away
// from its power-on state. No program runs, so the state depends on little but these writes.
void makeBusy(CartridgeRig& rig)
{
  using namespace TIARegister;
  // clang-format off
  const std::pair<uInt16, uInt8> writes[] = {
    {0x1FE3, 0}, {0x1FEA, 0}, {0x1800, 0x77}, {0x80, 0x42}, {SWACNT, 0xF0}, {TIM64T, 200},
    {COLUP0, 0x46}, {COLUP1, 0x88}, {COLUPF, 0x1E}, {COLUBK, 0x02}, {VBLANK, 0x80}, {VBLANK, 0x40},
    {NUSIZ0, 0x13}, {NUSIZ1, 0x25}, {CTRLPF, 0x33}, {REFP0, 8}, {PF0, 0x50}, {PF1, 0xC3}, {PF2, 0x19},
    {RESP0, 0}, {GRP0, 0xC5}, {RESP1, 0}, {GRP1, 0x9E}, {GRP0, 0xE2}, {GRP1, 0x71}, {VDELP1, 1},
    {RESM0, 0}, {RESM1, 0}, {RESBL, 0}, {ENAM0, 2}, {ENAM1, 2}, {ENABL, 2},
    {HMP0, 0x10}, {HMP1, 0x20}, {HMM0, 0x30}, {HMM1, 0xD0}, {HMBL, 0xE0},
    {AUDC0, 4}, {AUDC1, 8}, {AUDF0, 17}, {AUDF1, 29}, {AUDV0, 5}, {AUDV1, 11},
  };
  // clang-format on
  rig.bus().addCycles(90 * 76);
  // The order matters. The two bank accesses come before the write to cartridge RAM, and each
  // graphics register is written twice so that player 1's delayed copy (0x9E) differs from its
  // current pattern (0x71). The 9 cycles between writes spread the position strobes along the
  // line.
  for (const auto& [address, value] : writes) {
    rig.bus().addCycles(9);
    rig.write(address, value);
  }
  // Lands on cycle 100 * 76 + 3 = 7603 whatever the writes took. They must be over by then: 43
  // writes at 9 cycles each, added to 90 lines, reach 7227. HMOVE comes last, after the motion
  // registers it applies.
  rig.bus().addCycles((34 + busyRow) * 76 + 3 - rig.bus().cycleCount());
  rig.write(HMOVE);

  M6502& cpu = *rig.bus().processor();
  std::tie(cpu.A, cpu.X, cpu.Y, cpu.SP, cpu.PC) = std::tuple(1, 2, 3, 0xF4, 0xF567);
  cpu.unpackStatus(0x8B);
}

// Players keep their saves across versions. A round trip cannot notice a field that was dropped or
// moved, because saving and loading share one list.
TEST(Console, StateFileKeepsItsFormat)
{
  // Fields left at equal values could trade places without changing the digest, hence the busy
  // machine. Any change to makeBusy alters the digest as well, even when the format stays the
  // same.
  CartridgeRig rig("E7", 16384);
  makeBusy(rig);
  WholeMachine machine{rig.bus()};
  const std::string state = savedRecord(machine);
  EXPECT_EQ(md5HexDigest(reinterpret_cast<const uInt8*>(state.data()), state.size()),
            "e7e5a5ca2275267dd0dfbd0274efe567");
}

TEST(Console, BusyStateCarriesOnInAFreshMachine)
{
  // The second rig gets the same image, since the reads from the cartridge below are compared too.
  CartridgeRig original("E7", 16384), restored("E7", original.image, 99);
  makeBusy(original);
  WholeMachine source{original.bus()}, target{restored.bus()};
  ASSERT_TRUE(loadRecord(target, savedRecord(source)));

  const auto carryOn = [](CartridgeRig& rig) {
    std::vector<int> seen = {rig.bus().processor()->packStatus()};
    // 0x1900 reads back the cartridge RAM written through 0x1800. The unary plus turns the
    // constants into int, because a braced list in a range-for needs a single type.
    for (uInt16 address : {0x1000, 0x1900, 0x80, +SWACNT, +INTIM})
      seen.push_back(rig.read(address));
    for (int reg = TIARegister::CXM0P; reg <= TIARegister::CXPPMM; ++reg)
      seen.push_back(rig.read(reg));
    rig.bus().addCycles(2 * 76);
    rig.write(TIARegister::GRP0, 0xD0); // brings the reflection and the delayed copy into play
    rig.bus().addCycles(2 * 76);
    // The result is dropped: answering for collisions makes the TIA draw up to this cycle, which
    // completes rows 66 to 69, two before the GRP0 write and two after it.
    rig.read(TIARegister::CXM0P);
    return seen;
  };
  EXPECT_EQ(carryOn(restored), carryOn(original));
  for (int row = busyRow; row < busyRow + 4; ++row)
    EXPECT_EQ(pixelRuns(restored.tia(), row), pixelRuns(original.tia(), row)) << row;
}

TEST(Console, ResetClearsTheTiaAndTakesTheVectorFromTheStartBank)
{
  CartridgeRig fresh("F8", 8192), used("F8", 8192);
  makeBusy(used);
  // Selects the first bank, so a reset that kept the current bank would take its vector from
  // 0x0FFC of the image instead of 0x1FFC.
  used.read(0x1FF8);
  used.bus().reset();
  EXPECT_EQ(used.bus().processor()->PC, used.image[0x1FFC] | used.image[0x1FFD] << 8);

  for (uInt16 reg = TIARegister::AUDC0; reg <= TIARegister::AUDV1; ++reg)
    used.write(reg, 0); // the sound output's to clear, and the stand-in keeps them
  EXPECT_EQ(savedRecord(used.tia()), savedRecord(fresh.tia()));
}

TEST(Console, StateRefusedAtItsLastRecordChangesNoChip)
{
  StandInMachine early(ownCartridge("scene-F8")), late(ownCartridge("scene-F8"));
  // The different frame counts set the two machines apart, so a partly loaded record would show in
  // the target.
  early.runFrames(3);
  late.runFrames(20);
  WholeMachine source{early.bus()}, target{late.bus()};
  std::string state = savedRecord(source);
  // Makes the bank number at least 256, far beyond the two banks of this cartridge, while
  // everything before it stays valid.
  state.back() = 1; // the bank number's high byte
  EXPECT_TRUE(refusesUnchanged(target, state));
}

} // namespace
