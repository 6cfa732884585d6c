// The schemes that show whole 4 KB banks, or the whole ROM.

#include "tests/support/CartridgeRig.hxx"

namespace {

// Hot spots follow one another from firstHotSpot, one for each bank: F4 has 0xFFF4 to 0xFFFB.
// ramSize is the size of one port; the write port opens the window and the read port comes right
// after it.
const struct
{
  const char* type;
  int banks, startBank;
  uInt16 firstHotSpot, ramSize;
} bankedSchemes[] = {
    {"F8", 2, 1, 0xFFF8, 0},     {"F6", 4, 0, 0xFFF6, 0},     {"F4", 8, 7, 0xFFF4, 0},
    {"F8SC", 2, 1, 0xFFF8, 128}, {"F6SC", 4, 0, 0xFFF6, 128}, {"F4SC", 8, 7, 0xFFF4, 128},
    {"FASC", 3, 2, 0xFFF8, 256},
};

TEST(CartridgeBanked, ReadsAndWritesOfHotSpotsSelectTheirBankAndNothingElseDoes)
{
  for (const auto& s : bankedSchemes) {
    SCOPED_TRACE(s.type);
    CartridgeRig rig(s.type, s.banks * 4096);
    const auto showsBank = [&](int bank) {
      // Comparing a hot spot would switch the bank under test, so the check goes around them, and
      // around both RAM ports. For F4SC it covers 0xF100 to 0xFFF3 and 0xFFFC to 0xFFFF.
      const uInt32 first = 2 * s.ramSize, afterHotSpots = s.firstHotSpot + s.banks;
      return rig.shows(0xF000 + first, s.firstHotSpot, bank * 4096 + first) &&
             rig.shows(afterHotSpots, 0x10000, bank * 4096 + afterHotSpots % 4096) &&
             rig.cart().bankInUse() == bank;
    };

    for (int bank = 0; bank < s.banks; ++bank) {
      const uInt16 hotSpot = s.firstHotSpot + bank;
      // The switch comes before the read: the byte is already that of the new bank.
      EXPECT_EQ(rig.read(hotSpot), rig.image[bank * 4096 + hotSpot % 4096]);
      EXPECT_TRUE(showsBank(bank)) << bank;
      rig.bus().reset();
      EXPECT_TRUE(showsBank(s.startBank));
      // The same hot spot through its mirror in the lowest 8 KB, this time by a write.
      rig.write(hotSpot & 0x1FFF, 0x55);
      // Trying to store the inverted byte would show up in the next check if ROM could be written.
      rig.write(0x1800, ~rig.read(0x1800));
      EXPECT_TRUE(showsBank(bank)) << bank;
    }
  }
}

TEST(CartridgeBanked, RamHasSeparatePortsAndSurvivesSwitchingAndReset)
{
  for (const auto& s : bankedSchemes) {
    SCOPED_TRACE(s.type);
    CartridgeRig rig(s.type, s.banks * 4096);
    const uInt16 readPort = 0x1000 + s.ramSize;
    rig.fillRam(0x1000, s.ramSize, 1);
    // A write to the read port must be lost, so the first pattern is the one expected below.
    rig.fillRam(readPort, s.ramSize, 2);
    rig.bus().reset();
    rig.read(s.firstHotSpot + 1);

    EXPECT_TRUE(rig.shows(0x1000, readPort, 4096));
    EXPECT_TRUE(rig.holdsRam(readPort, s.ramSize, 1));
    // Starts at a value no scheme has, so getRAM must set it even where there is no RAM and it
    // returns null.
    int size = -1;
    EXPECT_EQ(rig.cart().getRAM(size) != nullptr, s.ramSize != 0);
    EXPECT_EQ(size, s.ramSize);
  }
}

TEST(CartridgeUnbanked, RomRepeatsToFillTheWindow)
{
  CartridgeRig small("2K", 2048), large("4K", 4096);
  EXPECT_TRUE(small.shows(0x1000, 0x1800, 0));
  EXPECT_TRUE(small.shows(0x1800, 0x2000, 0));
  EXPECT_TRUE(large.shows(0x1000, 0x2000, 0));
}

TEST(CartridgeFE, BankFollowsAddressBit13)
{
  CartridgeRig rig("FE", 8192);
  // There is no hot spot: 0xF000 has bit 13 set and shows the first bank, 0xD000 has it clear and
  // shows the second.
  EXPECT_TRUE(rig.shows(0xF000, 0x10000, 0));
  EXPECT_TRUE(rig.shows(0xD000, 0xE000, 4096));
}

TEST(CartridgeMB, EachAccessOfTheHotSpotStepsOnFromBankOne)
{
  CartridgeRig rig("MB", 65536);
  // Twenty steps go past the wrap: step 16 expects bank 0 and step 17 bank 1 again. The ranges
  // leave out 0x1FF0, since looking at it would step on.
  for (int step = 1; step <= 20; ++step) {
    EXPECT_TRUE(rig.shows(0x1000, 0x1FF0, step % 16 * 4096)) << step;
    EXPECT_TRUE(rig.shows(0x1FF1, 0x2000, step % 16 * 4096 + 0xFF1)) << step;
    if (step % 2)
      rig.read(0xFFF0);
    else
      rig.write(0x1FF0);
  }
  rig.bus().reset();
  EXPECT_EQ(rig.cart().bankInUse(), 1);
}

TEST(CartridgeUA, SwitchesOnTheTiasMirrorsAndPassesTheAccessesOn)
{
  CartridgeRig rig("UA", 8192);
  EXPECT_TRUE(rig.shows(0x1000, 0x2000, 0));
  rig.write(0x0240);
  // Bit 12 makes this a cartridge address, so it must not act as 0x0220 and bring bank 0 back.
  rig.write(0x1220);
  EXPECT_EQ(rig.read(0x023C) & 0x80, 0x80); // INPT4
  EXPECT_TRUE(rig.shows(0x1000, 0x2000, 4096));
  rig.read(0x2220);
  EXPECT_TRUE(rig.shows(0x1000, 0x2000, 0));

  rig.write(0x0255, 7); // AUDC0
  rig.write(0x1255, 8);
  // Only the first write may arrive, as register 0x55 & 0x3F = 0x15; the second belongs to the
  // cartridge.
  EXPECT_EQ(rig.host.sound().writes, (std::vector<RecordingSound::Write>{{0x15, 7, 0}}));
}

} // namespace
