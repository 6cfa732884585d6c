/*
 * Feeds writeGameTable record texts built in memory and checks the outcome by the message of the
 * exception it throws. A normal return counts as an empty message, so accepted and refused input
 * go through the same helper.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "tools/game-table/GameTable.hxx"

namespace {

std::string recordOf(const std::string& digest)
{
  return "\"Cartridge.MD5\" \"" + digest + "\"\n\"\"\n";
}

std::string manyRecords(int count)
{
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(i);
    // Pads the number to 32 characters, so that each count gives its own digest: 12 becomes thirty
    // a's and then 12.
    text += recordOf(std::string(32 - number.size(), 'a') + number);
  }
  return text;
}

std::string complaintAbout(const std::string& records)
{
  std::istringstream in(records);
  std::ostringstream source;
  try {
    writeGameTable(in, source);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(GameTable, RefusesRecordsThatTheTableCannotHold)
{
  EXPECT_EQ(complaintAbout(manyRecords(4095)), "");

  const std::pair<std::string, const char*> cases[] = {
      {manyRecords(4096), "too many"},
      {manyRecords(3) + manyRecords(1), "duplicate"},
      {recordOf(std::string(32, 'A')), "malformed"},
      {recordOf(std::string(31, 'a')), "malformed"},
      {"\"Cartridge.MD5\" \"" + std::string(32, 'a') + "\"\n", "no end line"},
  };
  for (const auto& [records, complaint] : cases)
    EXPECT_THAT(complaintAbout(records), testing::HasSubstr(complaint));
}

} // namespace
