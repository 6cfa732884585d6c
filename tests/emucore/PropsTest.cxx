/*
 * Exercises a single property record: setting values, writing it as quoted text and parsing it
 * back. Saving escapes quotes and backslashes and closes the record with an empty quoted key,
 * which loading takes as its end. The malformed-line cases rely on that reader to show where a
 * record stops.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "emucore/Props.hxx"

namespace {

TEST(Properties, OnlyAsciiLettersOfKeywordPropertiesBecomeCapitals)
{
  Properties properties;
  // The brace directly follows z in ASCII and 0xE9 lies outside it, so both probe the limits of
  // the letter range.
  properties.set(PropertyKey::CartridgeType, "f8sc\xE9{");
  properties.set(PropertyKey::CartridgeName, "Mixed case");
  EXPECT_EQ(properties.get(PropertyKey::CartridgeType), "F8SC\xE9{");
  EXPECT_EQ(properties.get(PropertyKey::CartridgeName), "Mixed case");
}

TEST(Properties, KeysOutsideTheTableAreHarmless)
{
  Properties properties;
  EXPECT_EQ(Properties::keyIndex("cartridge.name"), PropertyKeyCount);
  for (PropertyKey key : {PropertyKey(-1), PropertyKeyCount}) {
    properties.set(key, "x");
    EXPECT_EQ(properties.get(key), "");
  }
}

TEST(Properties, QuotesAndBackslashesSurviveSaveAndLoad)
{
  Properties saved, loaded;
  saved.set(CartridgeName, R"(a "b" \c\)");
  std::stringstream file;
  saved.save(file);
  EXPECT_EQ(file.str(), R"("Cartridge.Name" "a \"b\" \\c\\")"
                        "\n\"\"\n\n");

  loaded.set(DisplayHeight, "1");
  loaded.load(file);
  EXPECT_TRUE(file.good());
  EXPECT_EQ(loaded.get(CartridgeName), saved.get(CartridgeName));
  // Loading first restores defaults, so the earlier height of 1 does not linger.
  EXPECT_EQ(loaded.get(DisplayHeight), "210");
}

TEST(Properties, MalformedLinesEndTheRecordAndOthersDoNot)
{
  const std::pair<std::string, bool> endsRecord[] = {
      {"", false},
      {"\t; comment", false},
      {R"("Unknown.Key" "x")", false},
      {R"(junk "Cartridge.Note" junk "x" junk)", false},
      {R"("")", true},
      {"\r", true},
      {R"("Cartridge.Note")", true},
      {R"("Cartridge.Note" "open\")", true},
  };
  for (const auto& [line, ends] : endsRecord) {
    // If the tested line ends the record, the name after it is not read and stays "Untitled". The
    // tab inside the name is dropped, giving "Next".
    std::istringstream file(line + "\n\"Cartridge.Name\" \"Ne\txt\"\n\"\"\n");
    Properties properties;
    properties.load(file);
    EXPECT_EQ(properties.get(CartridgeName), ends ? "Untitled" : "Next") << line;
  }
}

TEST(Properties, QuotedTextIsReadToItsClosingQuoteOrTheEnd)
{
  std::istringstream in("skip \"a\\\"\r\\b\" \"rest");
  // Each call resumes where the last one stopped.
  for (const char* expected : {"a\"\\b", "rest", ""})
    EXPECT_EQ(Properties::getQuoted(in), expected);
}

} // namespace
