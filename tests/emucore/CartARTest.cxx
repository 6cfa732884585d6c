/*
 * Runs the AR scheme against images built from numbered loads. One test lets a whole machine go
 * through the built-in loader, so that the first load's program fetches the second; the others
 * drive a bare rig. There requestLoad has a load copied to RAM, and configure then brings the
 * wanted bank into view. Latched writes are checked by their effect on $F300, damaged or missing
 * loads by the text sent to std::cerr.
 */
#include "emucore/M6502.hxx"
#include "harness/StreamCapture.hxx"
#include "tests/support/CartridgeRig.hxx"
#include "tests/support/StateBytes.hxx"
#include "tests/support/SuperchargerImage.hxx"

namespace {

// Bits 2 to 4 hold the layout number that the table of banks further down is indexed by: layout 1
// shows bank 0 below the ROM, layout 5 bank 1.
constexpr uInt8 bank0UnderRom = 1 << 2, bank1UnderRom = 5 << 2, writesOn = 2;

// clang-format off
const SuperchargerLoad firstLoad = {0, 0xF100, bank0UnderRom, 0, 1, {
  0xA9, 0x11, 0x85, 0xC0, // LDA #$11, STA $C0
  0xA9, 0x07, 0x85, 0xFA, // ask for load 7
  0x4C, 0x00, 0xF8,       // JMP $F800
}};

// The latch counts changes of address, not cycles. After $F0A5 they are $F207, $F208, $F209, $F20A
// and $F300, as the NOP already reads $F208 and the next fetch repeats it. A second NOP makes
// $F300 the sixth change, so $5A is dropped.
const SuperchargerLoad secondLoad = {7, 0xF200, bank1UnderRom | writesOn, 1, 2, {
  0xA9, 0x22, 0x85, 0xC1, // LDA #$22, STA $C1
  0xCD, 0xA5, 0xF0,       // latch $A5
  0xEA,                   // NOP
  0xCD, 0x00, 0xF3,       // the fifth change stores it at $F300
  0xCD, 0x5A, 0xF0,       // latch $5A
  0xEA, 0xEA,             // one change too many
  0xCD, 0x00, 0xF3,
  0xCD, 0x5A, 0xF0,       // latch $5A
  0xEA,
  0xCD, 0x00, 0xF8,       // the ROM takes nothing
  0x4C, 0x1A, 0xF2,       // stay here
}};
// clang-format on

Image imageOf(std::vector<SuperchargerLoad> loads)
{
  Image image;
  for (const SuperchargerLoad& load : loads)
    load.appendTo(image);
  return image;
}

void configure(CartridgeRig& rig, uInt8 configuration)
{
  // The low byte of the address is the value latched; the access to $FFF8 then takes it as the
  // configuration, so the order matters.
  rig.read(0xF000 + configuration);
  rig.read(0xFFF8);
}

// Does what the loader program does to have a load copied; answers what was reported.
std::string requestLoad(CartridgeRig& rig, uInt8 number)
{
  StreamCapture errors(std::cerr);
  rig.write(0x80, number);
  rig.read(0xF850);
  return errors.text();
}

TEST(CartridgeAR, FirstLoadFetchesTheSecondThroughTheLoader)
{
  for (const char* cpu : {"high", "low"}) {
    SCOPED_TRACE(cpu);
    StreamCapture errors(std::cerr);
    // Load 7 stands first in the image, so load 0 has to be found by its number and not by its
    // place.
    StandInMachine machine(imageOf({secondLoad, firstLoad}), {{"cpu", cpu}});
    machine.runFrames(450);

    System& bus = machine.bus();
    EXPECT_EQ(bus.processor()->PC, 0xF21A);
    EXPECT_EQ(bus.peek(0xC0), 0x11);
    EXPECT_EQ(bus.peek(0xC1), 0x22);
    EXPECT_EQ(bus.peek(0xF300), 0xA5);
    EXPECT_EQ(bus.peek(0xF800), 0xA5); // the loader's own first byte
    // Bank 1 has been in view until here; these two reads bring back bank 0, where the first load
    // was copied.
    bus.peek(0xF000 + bank0UnderRom);
    bus.peek(0xFFF8);
    EXPECT_EQ(bus.peek(0xF101), 0x11);
    EXPECT_EQ(bus.peek(0xF7C3), 0x00); // cleared by the loader
    EXPECT_EQ(errors.text(), "");
  }
}

TEST(CartridgeAR, LatchWorksAcrossTheWrapOfTheAddressChangeCount)
{
  // Counting from the fetch at $F200, the latch is the ninth change and the store the fourteenth,
  // so starts from -14 to -10 wrap between the two.
  for (Int32 count = -16; count < 0; ++count) {
    CartridgeRig rig("AR", imageOf({secondLoad}));
    requestLoad(rig, 7);
    configure(rig, secondLoad.configuration);
    M6502& cpu = *rig.bus().processor();
    cpu.PC = secondLoad.start;
    ASSERT_TRUE(loadRecord(cpu, withWord(savedRecord(cpu), 14, count)));
    cpu.execute(20);
    EXPECT_EQ(rig.read(0xF300), 0xA5) << count;
  }
}

TEST(CartridgeAR, ConfigurationChoosesTheBanksOfBothHalves)
{
  CartridgeRig rig("AR", imageOf({{0, 0, 0, 0, 1, {0}},
                                  {1, 0, 0, 1, 1, {1}},
                                  {2, 0, 0, 2, 1, {2}},
                                  {3, 0, 0, 3, 1, {3}}}));
  for (uInt8 load : {0, 1, 2, 3})
    requestLoad(rig, load);

  constexpr int rom = 0x00; // its byte 0x100, which a page for bank 3 must not replace
  const std::pair<int, int> banks[] = {{2, rom}, {0, rom}, {2, 0}, {0, 2},
                                       {2, rom}, {1, rom}, {2, 1}, {1, 2}};
  for (int layout = 0; layout < 8; ++layout) {
    configure(rig, layout << 2);
    EXPECT_EQ((std::pair<int, int>(rig.read(0xF100), rig.read(0xF900))), banks[layout]) << layout;
    // Bank 0 and the ROM both answer 0 at $F900, so the next byte has to tell them apart.
    EXPECT_EQ(rig.read(0xF901) == 0x84, layout % 4 < 2) << layout;
  }
}

TEST(CartridgeAR, DamagedLoadsAreReportedOnceAndStillStarted)
{
  const std::string badHeader = "WARNING: The Supercharger header checksum is invalid...\n";
  const std::string badPages = "WARNING: Some Supercharger page checksums are invalid...\n";
  const std::pair<int, std::string> cases[] = {
      {SuperchargerLoad::headerOffset + 7, badHeader},
      {0xFF, badPages},
      {SuperchargerLoad::headerOffset + 3, badHeader + badPages}, // 254 pages
  };
  for (const auto& [damagedByte, report] : cases) {
    Image image = imageOf({firstLoad});
    // Flipping all bits changes the byte whatever it was; the page count 1 becomes 254.
    image[damagedByte] ^= 0xFF;
    CartridgeRig rig("AR", image);
    EXPECT_EQ(requestLoad(rig, 0), report);
    // The high byte of the start address, $F100, is handed over despite the damage.
    EXPECT_EQ(rig.read(0xFF), 0xF1);
  }
}

TEST(CartridgeAR, LoadIsFoundAmongMoreThan256OrReportedMissing)
{
  // The wanted load has index 256, which an 8-bit index would take for 0.
  std::vector<SuperchargerLoad> loads(256, firstLoad);
  loads.push_back(secondLoad);
  CartridgeRig rig("AR", imageOf(loads));

  EXPECT_EQ(requestLoad(rig, 7), "");
  EXPECT_EQ(requestLoad(rig, 8), "ERROR: Supercharger load is missing from ROM image...\n");
  // The failed request leaves the start address of load 7 in place.
  EXPECT_EQ(rig.read(0xFF), 0xF2);
}

} // namespace
