#include <gtest/gtest.h>

#include "emucore/BuiltinProps.hxx"
#include "harness/StandInHost.hxx"
#include "harness/StreamCapture.hxx"
#include "harness/TempFolder.hxx"
#include "tests/support/FileSizeLimit.hxx"

namespace {

const char knownPalImage[] = "0060a89b4c956b9c703a59b181cb3018";

Properties record(const std::string& md5, const std::string& name)
{
  Properties properties;
  properties.set(CartridgeMD5, md5);
  properties.set(CartridgeName, name);
  return properties;
}

std::string textOf(const Properties& properties)
{
  std::ostringstream text;
  properties.save(text);
  return text.str();
}

class PropertiesSetTest : public testing::Test
{
protected:
  Properties lookup(const std::string& md5)
  {
    // Starting from stale values shows that a lookup replaces whatever the caller's object held.
    Properties result = record("stale", "stale");
    set.lookup(md5, result);
    return result;
  }

  StandInHost host;
  PropertiesSet& set = host.gameProps;
  TempFolder folder;
};

TEST_F(PropertiesSetTest, EveryRecordOfTheDataFileIsBuiltIn)
{
  std::ifstream file(GAME_RECORDS_FILE);
  int count = 0;
  Properties expected;
  // The load that runs out of input leaves the stream false and ends the loop, so a partial record
  // is not compared. A file that cannot be opened gives no rounds, which the count check catches.
  for (expected.load(file); file; expected.load(file), ++count)
    ASSERT_EQ(textOf(lookup(expected.get(CartridgeMD5))), textOf(expected));
  EXPECT_GT(count, 0);
}

// Checks that the subtree's keys lie between the bounds, and answers how many it holds.
int checkSubtree(int row, const std::string& above, const std::string& below)
{
  // The table stores a tree by position: the children of row r are rows 2r + 1 and 2r + 2, so row
  // 0 leads to 1 and 2.
  if (row >= builtinPropertyRows)
    return 0;
  const std::string key = builtinPropertyTable[row][CartridgeMD5];
  const int smaller = checkSubtree(2 * row + 1, above, key);
  const int greater = checkSubtree(2 * row + 2, key, below);
  // An empty row pads the layout; a key beneath it would be out of reach of a search that stops
  // there.
  if (key.empty()) {
    EXPECT_EQ(smaller + greater, 0) << "below empty row " << row;
    return 0;
  }
  EXPECT_TRUE(above < key && key < below) << "row " << row;
  // An odd key out must lie on the greater side, which fixes one shape for a given number of keys.
  EXPECT_TRUE(greater == smaller || greater == smaller + 1) << "row " << row;
  return smaller + 1 + greater;
}

TEST(BuiltinProperties, TableIsABalancedSearchTree)
{
  // The bound "g" sorts after every lower-case hexadecimal digest.
  EXPECT_GT(checkSubtree(0, "", "g"), 0);
}

TEST_F(PropertiesSetTest, UnknownDigestsYieldTheDefaults)
{
  for (const std::string& md5 : {std::string(32, '0'), std::string(32, 'f'), std::string(),
                                 std::string("0060A89B4C956B9C703A59B181CB3018")})
    EXPECT_EQ(textOf(lookup(md5)), textOf(Properties())) << md5;
}

TEST_F(PropertiesSetTest, DatabaseOverlaysTheUserRecordAndTiaDefaultsOverlaysBoth)
{
  Properties user = record(knownPalImage, "My name");
  user.set(CartridgeType, "F8");
  user.set(DisplayYStart, "64");
  set.insert(user, false);

  EXPECT_EQ(lookup(knownPalImage).get(CartridgeName), "Cakewalk (Europe)");
  EXPECT_EQ(lookup(knownPalImage).get(DisplayFormat), "PAL");
  EXPECT_EQ(lookup(knownPalImage).get(DisplayYStart), "64");

  host.settings.storeBool("tiadefaults", true);
  EXPECT_EQ(lookup(knownPalImage).get(DisplayYStart), "34");
  EXPECT_EQ(lookup(knownPalImage).get(CartridgeType), "F8");
}

TEST_F(PropertiesSetTest, LoadKeepsTheLaterOfTwoRecordsAndDropsACutOffOne)
{
  const std::string text = textOf(record("b", "First")) + textOf(record("c", "Right")) +
                           textOf(record("a", "Left")) + textOf(record("b", "Second")) +
                           "\"Cartridge.MD5\" \"d\"\n";
  set.load(folder.write("user.pro", text), false);
  set.load(folder.path("missing.pro"), false);

  StreamCapture output(std::cout);
  set.print();
  // The printed order is root, smaller side, greater side: b came first and stays the root, with
  // its text replaced by the second record.
  EXPECT_EQ(output.text(), "3\nb|Second|||\na|Left|||\nc|Right|||\n");
}

TEST_F(PropertiesSetTest, SaveWritesTheMarkedRecordsAndReportsFailure)
{
  set.insert(record("b", "Marked"), true);
  set.insert(record("c", "Unmarked again"), true);
  set.insert(record("c", "Unmarked again"), false);

  EXPECT_FALSE(set.save(record("z", "Lost"), folder.path("missing/user.pro")));
  EXPECT_TRUE(set.save(record("a", "New"), folder.path("user.pro")));
  // Record z must be absent here, so a failed save leaves nothing behind for the next one.
  EXPECT_EQ(readFile(folder.path("user.pro")),
            textOf(record("b", "Marked")) + textOf(record("a", "New")));
}

TEST_F(PropertiesSetTest, FullCardFailsTheSaveAndKeepsTheEarlierFile)
{
  const std::string file = folder.write("user.pro", "earlier records");
  bool saved;
  {
    FileSizeLimit limit(10);
    saved = set.save(record("a", "New"), file);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(readFile(file), "earlier records");
}

} // namespace
