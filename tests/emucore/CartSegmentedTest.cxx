// The schemes that cut the window into pieces: E0, E7, 3F, 3E, CV and MC.

#include "tests/support/CartridgeRig.hxx"

namespace {

TEST(CartridgeE0, EachSegmentSwitchesOnItsOwn)
{
  CartridgeRig rig("E0", 8192);
  // The slices shown after a reset; the array then follows what each access should have changed.
  int slices[] = {4, 5, 6};
  // A round first checks the result of the access before it, so going on to 0x1FF8 lets the last
  // real hot spot, 0x1FF7, be checked too.
  for (uInt16 hotSpot = 0x1FE0; hotSpot <= 0x1FF8; ++hotSpot) {
    for (int segment = 0; segment < 3; ++segment) {
      const uInt16 first = 0x1000 + segment * 1024;
      EXPECT_TRUE(rig.shows(first, first + 1024, slices[segment] * 1024)) << hotSpot;
    }
    if (hotSpot % 2)
      rig.write(hotSpot);
    else
      EXPECT_EQ(rig.read(hotSpot), rig.image[hotSpot]);
    if (hotSpot < 0x1FF8)
      slices[(hotSpot - 0x1FE0) / 8] = hotSpot % 8;
  }
  EXPECT_TRUE(rig.shows(0x1C00, 0x1FE0, 0x1C00));
  rig.bus().reset();
  EXPECT_TRUE(rig.shows(0x1000, 0x1FE0, 0x1000));
}

TEST(CartridgeE7, ShowsRomBanksTheRamBankAndRamBlocks)
{
  CartridgeRig rig("E7", 16384);
  // Brings the 1 KB RAM bank into the lower half, written at 0x1000 and read at 0x1400. The four
  // small blocks are written at 0x1800 and read at 0x1900.
  rig.write(0x1FE7);
  rig.fillRam(0x1000, 1024, 9);
  for (int block = 0; block < 4; ++block) {
    rig.write(0x1FE8 + block);
    rig.fillRam(0x1800, 256, block);
  }

  for (int bank = 0; bank < 7; ++bank) {
    rig.read(0xFFE0 + bank);
    rig.read(0xFFE8 + bank % 4);
    // The address after the last hot spot must leave both choices as they are.
    rig.read(0xFFEC);
    EXPECT_TRUE(rig.shows(0x1000, 0x1800, bank * 2048));
    EXPECT_TRUE(rig.holdsRam(0x1900, 256, bank % 4));
  }
  rig.read(0x1FE7);
  EXPECT_TRUE(rig.shows(0x1000, 0x1400, 7 * 2048)); // the write port
  // The RAM bank has kept its bytes while seven ROM banks stood in its place.
  EXPECT_TRUE(rig.holdsRam(0x1400, 1024, 9));
  EXPECT_TRUE(rig.shows(0x1A00, 0x1FE0, 7 * 2048 + 0x200));

  rig.bus().reset();
  EXPECT_TRUE(rig.shows(0x1000, 0x1800, 0));
  EXPECT_TRUE(rig.holdsRam(0x1900, 256, 0));
}

TEST(Cartridge3F, WrittenBankNumberWrapsWithinImagesOfAnySize)
{
  const struct
  {
    // A bank that begins inside the image is taken as it is: bank 3 of 8191 bytes starts at 6144.
    // Other numbers wrap by the count of whole banks, so there 4 % 3 gives 1.
    uInt32 size, written, bank, lastBank;
  } cases[] = {
      {8192, 2, 2, 3}, {8192, 5, 1, 3}, {524288, 254, 254, 255},
      {8191, 3, 3, 3}, {8191, 4, 1, 3}, {100, 7, 0, 0},
  };
  for (const char* type : {"3F", "3E"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << type << " case " << &c - cases);
      CartridgeRig rig(type, c.size);
      rig.write(0x3F, c.written);
      EXPECT_TRUE(rig.shows(0x1000, 0x1800, c.bank * 2048));
      EXPECT_TRUE(rig.shows(0x1800, 0x2000, c.lastBank * 2048));
    }
  }
}

TEST(Cartridge3F, TiaStillGetsTheAccessesOfItsFirstPage)
{
  // 3F switches on any write up to 0x3F, so 7 selects bank 7 % 4 = 3; 3E ignores 0x15 and stays on
  // bank 0.
  for (const auto& [type, bankAfterwards] : {std::pair{"3F", 3}, {"3E", 0}}) {
    CartridgeRig rig(type, 8192);
    rig.write(0x15, 7); // AUDC0
    rig.write(0x55, 6); // its mirror, which selects nothing
    EXPECT_EQ(rig.host.sound().writes.size(), 2u);
    // INPT4 drives only the top bit; the 6 is left from the write before.
    EXPECT_EQ(rig.read(0x0C), 0x86); // INPT4 over the last value on the bus
    EXPECT_EQ(rig.cart().bankInUse(), bankAfterwards);
  }
}

TEST(Cartridge3E, RamBanksKeepTheirContentsBehindTheRom)
{
  CartridgeRig rig("3E", 8192);
  for (int bank = 0; bank < 32; ++bank) {
    rig.write(0x3E, bank);
    rig.fillRam(0x1400, 1024, bank);
  }
  rig.write(0x3F, 1);
  // With ROM in view these writes must not reach the RAM bank selected before.
  rig.fillRam(0x1400, 1024, 99);
  EXPECT_TRUE(rig.shows(0x1000, 0x1800, 2048));

  for (int bank = 0; bank < 32; ++bank) {
    // Numbers from 32 on wrap to the same 32 banks. bankInUse adds 256 to tell RAM banks from ROM
    // banks.
    rig.write(0x3E, 32 + bank);
    EXPECT_EQ(rig.cart().bankInUse(), 256 + bank);
    EXPECT_TRUE(rig.holdsRam(0x1000, 1024, bank));
    EXPECT_TRUE(rig.holdsRam(0x1400, 1024, bank));
  }
}

TEST(CartridgeCV, LargerImageAlsoHoldsTheRam)
{
  for (uInt32 size : {2047, 2048, 4094, 4096}) {
    SCOPED_TRACE(size);
    CartridgeRig rig("CV", size);
    // In an image above 2 KB the program is the second 2 KB, and the first bytes are the initial
    // contents of the RAM.
    const uInt32 rom = size > 2048 ? 2048 : 0;
    EXPECT_EQ(bool(rig.shows(0x1000, 0x1400, 0)), size > 2048);
    rig.fillRam(0x1400, 1024, 1);
    EXPECT_TRUE(rig.shows(0x1400, 0x1800, rom + 1024));
    EXPECT_TRUE(rig.shows(0x1800, 0x2000, rom));
    EXPECT_TRUE(rig.holdsRam(0x1000, 1024, 1));
  }
}

TEST(CartridgeMC, LastSegmentIsLockedToTheImagesEndUntilAnotherIsUsed)
{
  CartridgeRig rig("MC", 32768);
  // 0x80 asks for ROM, and 96 % 32 picks block 0 of this 32 KB image, yet the last block stays in
  // view until another segment is accessed.
  rig.write(0x3F, 0x80 + 96);
  EXPECT_TRUE(rig.shows(0x1C00, 0x2000, 31 * 1024));
  rig.read(0x1400);
  EXPECT_TRUE(rig.shows(0x1C00, 0x1FFC, 0));
  // The last four bytes come from the end of the image even after the lock is gone.
  EXPECT_TRUE(rig.shows(0x1FFC, 0x2000, 32764));
}

TEST(CartridgeMC, SegmentsShowAnyRomOrRamBlock)
{
  CartridgeRig rig("MC", 131072);
  for (int block = 0; block < 64; ++block) {
    rig.write(0x3D, block);
    rig.fillRam(0x1400, 512, block);
    // Writes to the upper half, the read port, must change nothing.
    rig.fillRam(0x1600, 512, 99);
  }
  for (int block = 0; block < 128; ++block) {
    rig.write(0x3C, 0x80 + block);
    rig.write(0x3E, block);
    EXPECT_TRUE(rig.shows(0x1000, 0x1400, block * 1024));
    EXPECT_TRUE(rig.holdsRam(0x1A00, 512, block % 64));
  }
  // The write port takes whatever is on the bus even during a read; the same byte is seen 512
  // bytes higher.
  EXPECT_EQ(rig.read(0x1810), 0); // reading the write port stores a zero
  EXPECT_EQ(rig.read(0x1A10), 0);
}

} // namespace
