// What all schemes have in common: recognition, the factory, odd images and state records.

#include "emucore/CartE0.hxx"
#include "emucore/CartF8.hxx"
#include "harness/MemoryDevice.hxx"
#include "harness/StreamCapture.hxx"
#include "tests/support/CartridgeRig.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

const struct
{
  const char* type;
  uInt32 size;
  // The length of a saved state in words. RAM takes a word for each byte and one for their count:
  // F8SC has 1 for the bank, 1 for the count and 128 for the bytes.
  int recordWords;
} schemes[] = {
    {"2K", 2048, 0},       {"4K", 4096, 0},     {"F8", 8192, 1},      {"F6", 16384, 1},
    {"F4", 32768, 1},      {"F8SC", 8192, 130}, {"F6SC", 16384, 130}, {"F4SC", 32768, 130},
    {"E0", 8192, 5},       {"E7", 16384, 2053}, {"3F", 8192, 1},      {"3E", 8192, 32770},
    {"FE", 8192, 0},       {"MB", 65536, 1},    {"UA", 8192, 1},      {"FASC", 12288, 258},
    {"MC", 131072, 32774}, {"CV", 2048, 1025},  {"DPC", 10495, 44},   {"AR", 8448, 16909},
};

// Accesses all over the bus, with a liking for the places where schemes have their hot spots.
std::vector<uInt8> randomTraffic(CartridgeRig& rig, int accesses)
{
  // A fixed seed makes the traffic the same in each run, so a failure can be repeated.
  std::mt19937 random(2);
  std::vector<uInt8> values;
  while (accesses-- > 0) {
    const uInt16 places[] = {uInt16(random()), uInt16(0x1FE0 + random() % 32),
                             uInt16(0x1000 + random() % 128), uInt16(0x3C + random() % 4),
                             uInt16(0x0220 + random() % 2 * 32)};
    const uInt16 address = places[random() % 5];
    if (random() % 2)
      rig.write(address, random());
    else
      values.push_back(rig.read(address));
  }
  return values;
}

// Reading the window also touches the hot spots in it and so switches banks. Two cartridges can be
// compared this way only if they begin in the same state, because then they switch alike.
std::vector<uInt8> readWindow(CartridgeRig& rig)
{
  std::vector<uInt8> values;
  for (uInt16 address = 0x1000; address < 0x2000; ++address)
    values.push_back(rig.read(address));
  return values;
}

TEST(Cartridge, SchemeIsGuessedFromSizeRepetitionFillerAndStores)
{
  struct Case
  {
    const char* type;
    uInt32 size;
    uInt32 repeatsAfter = 0;
    bool filler = false;
    // Three stores are enough to suggest a scheme and two are not: 3E needs three of both kinds,
    // while 3 and 2 still give 3F.
    int storesTo3F = 0, storesTo3E = 0;
  };
  // clang-format off
  const Case cases[] = {
    {"AR", 0}, {"AR", 16896, 2048}, {"F6", 1}, {"F6", 2047}, {"2K", 2048}, {"F6", 4094, 2048},
    {"4K", 4096}, {"2K", 4096, 2048}, {"2K", 16384, 2048}, {"4K", 8192, 4096}, {"F6", 8191},
    {"F8", 8192, 0, true}, {"F8", 16384, 8192}, {"F8", 8192, 0, false, 2, 3},
    {"3F", 8192, 0, false, 3, 2}, {"3E", 8192, 0, false, 3, 3}, {"DPC", 10240, 0, false, 3},
    {"DPC", 10495}, {"FASC", 12288}, {"F6", 16383}, {"F6", 16384}, {"F6SC", 16384, 0, true},
    {"F6SC", 20000, 0, true, 3}, {"F4", 32768}, {"F4SC", 32768, 0, true, 9},
    {"3F", 32768, 0, false, 3}, {"MB", 65536}, {"3F", 65536, 0, false, 3}, {"MC", 131072},
    {"3E", 131072, 0, false, 3, 3}, {"F6", 524288}, {"3F", 524288, 0, false, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    Image image = noiseImage(c.size);
    // Removes the opcode of STA zero page from the noise, so that the only stores to 0x3F and 0x3E
    // are those planted below.
    std::replace(image.begin(), image.end(), 0x85, 0x84);
    if (c.filler)
      std::fill_n(image.begin(), 256, 0xFF);
    for (int i = 0; i < c.storesTo3F + c.storesTo3E; ++i) {
      // Pairs of opcode and operand go in from the end backwards, those to 0x3F first, clear of
      // the filler at the start.
      image[c.size - 2 * i - 2] = 0x85;
      image[c.size - 2 * i - 1] = i < c.storesTo3F ? 0x3F : 0x3E;
    }
    // Copies from the bytes just made, so a single pass repeats the first block through the whole
    // image.
    for (uInt32 i = c.repeatsAfter; c.repeatsAfter != 0 && i < c.size; ++i)
      image[i] = image[i - c.repeatsAfter];

    CartridgeRig rig("AUTO-DETECT", image);
    EXPECT_EQ(rig.cart().name(), "Cartridge" + std::string(c.type)) << "case " << &c - cases;
  }
}

// The sanitizers are the judges here.
TEST(Cartridge, EverySchemeStaysInsideAnImageOfAnySize)
{
  StreamCapture errors(std::cerr);
  for (uInt32 size :
       {0, 1, 2047, 2048, 3073, 4094, 4096, 8191, 8192, 16383, 16384, 32768, 524288}) {
    const Image image = noiseImage(size);
    for (const auto& scheme : schemes) {
      SCOPED_TRACE(testing::Message() << scheme.type << ", " << size << " bytes");
      CartridgeRig rig(scheme.type, image);
      // MC alone refuses an image, and only above 128 KB; without a cartridge there is nothing
      // further to drive.
      ASSERT_EQ(rig.console.isAssembled(), scheme.type != std::string("MC") || size <= 131072);
      if (rig.console.isAssembled()) {
        readWindow(rig);
        randomTraffic(rig, 2000);
        // A number far beyond the banks of these images must still end up inside them.
        rig.cart().selectBank(0xFFFF);
        readWindow(rig);
        rig.runFrames(1);
      }
    }
  }
}

TEST(Cartridge, ShortImageIsFollowedByZeros)
{
  CartridgeRig rig("F8", 8000);
  // F8 starts in its second bank, so offsets 8000 to 8183 of this range lie beyond the image. The
  // end stops short of the hot spots.
  EXPECT_TRUE(rig.shows(0x1000, 0x1FF8, 4096));
}

TEST(Cartridge, RecordOfEverySchemeRoundTripsAndRestoresWhatTheWindowShows)
{
  StreamCapture errors(std::cerr);
  for (const auto& scheme : schemes) {
    SCOPED_TRACE(scheme.type);
    CartridgeRig source(scheme.type, noiseImage(scheme.size), 1);
    CartridgeRig target(scheme.type, noiseImage(scheme.size), 2);
    randomTraffic(source, 3000);
    // One bank past the target's own, so that where there are banks to choose from, the two differ
    // before the record is loaded.
    source.cart().selectBank(target.cart().bankInUse() + 1);

    const std::string record = savedRecord(source.cart());
    // The record must end right after its last word, with nothing left over.
    EXPECT_EQ(record.size(), wordOffset(record, scheme.recordWords));
    ASSERT_TRUE(loadRecord(target.cart(), record));
    // Comes before the window is read, since that reading can change the state. The plain
    // comparison keeps a failure from printing thousands of bytes.
    EXPECT_TRUE(savedRecord(target.cart()) == record);
    EXPECT_TRUE(readWindow(target) == readWindow(source));
  }
}

TEST(Cartridge, RecordWithAnIndexOrCountOutOfRangeIsRefused)
{
  // Pairs of a word's number and a value that it must not have.
  const std::map<std::string, std::vector<std::pair<int, Int32>>> damage = {
      {"F8", {{0, 2}, {0, -1}, {0, 0x10000}}},
      {"F6", {{0, 4}}},
      {"F4SC", {{0, 8}, {1, 129}}},
      {"FASC", {{0, 3}, {1, 257}}},
      {"MB", {{0, 16}}},
      {"UA", {{0, 2}}},
      {"E0", {{0, 5}, {3, 8}, {4, 6}}},
      {"E7", {{0, 3}, {1, 8}, {2, 8}, {3, 4}, {4, 2049}}},
      {"3F", {{0, 4}}},
      {"3E", {{0, 4}, {0, 288}, {1, 32769}}},
      {"MC", {{0, 5}, {4, 256}, {5, 32769}}},
      {"CV", {{0, 1025}}},
      {"DPC", {{0, 2}, {1, 9}, {27, 2048}, {37, 4}, {43, -1}}},
      {"AR", {{1, 8192}, {2, 1}, {3, 8193}, {8453, 8449}, {16902, 2}}},
  };
  StreamCapture errors(std::cerr);
  for (const auto& scheme : schemes) {
    // The table lists just the schemes with words to damage. Its values mostly lie one past the
    // limit: F8 has banks 0 and 1, so 2 is refused, and 0x10000 would pass for bank 0 if it were
    // cut to 16 bits.
    if (!damage.count(scheme.type))
      continue;
    CartridgeRig source(scheme.type, scheme.size), target(scheme.type, scheme.size);
    // Traffic goes to the source alone, so a record that was applied in part before being refused
    // could show in the target.
    randomTraffic(source, 3000);
    const std::string good = savedRecord(source.cart());
    // One target serves all the damaged records of a scheme, because a refusal has to leave it as
    // it was.
    for (const auto& [word, value] : damage.at(scheme.type))
      EXPECT_TRUE(refusesUnchanged(target.cart(), withWord(good, word, value)))
          << scheme.type << ", word " << word;
  }
}

TEST(Cartridge, PatchShowsInTheWindowAndInTheDumpedImage)
{
  for (const auto& scheme : schemes) {
    SCOPED_TRACE(scheme.type);
    CartridgeRig rig(scheme.type, scheme.size);
    // The inverted byte is sure to differ from the one there, so both the window and the dump must
    // show a change.
    const uInt8 value = ~rig.read(0xFB00);
    const bool patchable = scheme.type != std::string("AR") && scheme.type != std::string("MC");
    EXPECT_EQ(rig.cart().patch(0xFB00, value), patchable);
    EXPECT_EQ(rig.read(0xFB00) == value, patchable);

    std::ostringstream dump;
    ASSERT_TRUE(rig.cart().dumpImage(dump));
    const std::string bytes = dump.str();
    ASSERT_EQ(bytes.size(), scheme.size);
    int changed = 0;
    for (uInt32 i = 0; i < scheme.size; ++i)
      changed += uInt8(bytes[i]) != rig.image[i];
    // True counts as 1: one byte of the image differs after a patch, and none where patching is
    // refused.
    EXPECT_EQ(changed, patchable);
  }
}

// Both schemes start with offset 4096 at 0x1000, and the hot spots given would put offset 0 there.
// An unchanged first byte therefore shows that the access was ignored.
template <typename Scheme>
void expectFrozenSchemeStaysPut(uInt16 hotSpot)
{
  // The using declarations make the flag reachable from the test and take over the scheme's
  // constructors.
  struct Freezable : Scheme
  {
    using Scheme::myBankingFrozen;
    using Scheme::Scheme;
  };
  System bus(13, 6);
  const Image image = noiseImage(8192);
  attachNew<Freezable>(bus, image.data()).myBankingFrozen = true;
  bus.peek(hotSpot);
  EXPECT_EQ(bus.peek(0x1000), image[4096]);
}

TEST(Cartridge, FrozenBankingIgnoresHotSpots)
{
  expectFrozenSchemeStaysPut<CartridgeF8>(0x1FF8);
  expectFrozenSchemeStaysPut<CartridgeE0>(0x1FE0);
}

} // namespace
