/*
 * Tests the settings store: typed lookups, range checks, the settings file and command-line
 * parsing. Values are kept as text, with known keys in a fixed list and others in an extra one,
 * and converted on lookup. Each test gets a fresh host, whose settings object is shared with the
 * fixture, and a capture of standard output. File tests must set the host's path before loading or
 * saving.
 */
#include <gmock/gmock.h>

#include "harness/StandInHost.hxx"
#include "harness/StreamCapture.hxx"
#include "harness/TempFolder.hxx"
#include "tests/support/FileSizeLimit.hxx"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class SettingsTest : public testing::Test
{
protected:
  bool parse(std::vector<std::string> arguments)
  {
    // The first slot stands for the program name, so the count passed is one more than the number
    // of arguments.
    std::vector<char*> argv = {nullptr};
    for (std::string& argument : arguments)
      argv.push_back(argument.data());
    return settings.parseArguments(argv.size(), argv.data());
  }

  StandInHost host;
  Settings& settings = *host.myConfig;
  TempFolder folder;
  // Being the last member, the capture starts only after the host is built, so output from that
  // construction is not in its text.
  StreamCapture output{std::cout};
};

TEST_F(SettingsTest, DefaultsAndMissingKeysAnswerInEveryType)
{
  EXPECT_EQ(settings.lookupString("video"), "soft");
  EXPECT_EQ(settings.lookupInt("fragsize"), 512);
  EXPECT_TRUE(settings.lookupBool("dirtyrects"));
  EXPECT_EQ(settings.lookupFloat("gl_aspect"), 2.0f);
  EXPECT_EQ(settings.indexOfKnown("tiadefaults"), 40);

  // Keys are matched with their case, so these count as missing and give the fallback of each
  // type.
  EXPECT_EQ(settings.lookupString("Video"), "");
  EXPECT_EQ(settings.lookupInt("ZOOM"), 0);
  EXPECT_EQ(settings.lookupFloat("missing"), -1.0f);
}

TEST_F(SettingsTest, ValuesAreKeptAsTextInTheirOwnList)
{
  settings.storeString("extra", " 12abc");
  // Conversion reads the leading number and ignores the rest.
  EXPECT_EQ(settings.lookupInt("extra"), 12);
  settings.storeString("extra", "True");
  EXPECT_FALSE(settings.lookupBool("extra"));
  settings.storeFloat("extra", 1e6f);
  EXPECT_EQ(settings.lookupString("extra"), "1e+06");
  EXPECT_EQ(settings.indexOfExtra("extra"), 0);

  settings.storeBool("sound", true);
  EXPECT_EQ(settings.lookupString("sound"), "1");
  EXPECT_TRUE(settings.lookupBool("sound"));
  EXPECT_EQ(settings.indexOfExtra("sound"), -1);
  // The hint only suggests a position; a wrong or out-of-range one still ends at index 7.
  for (int wrongHint : {0, 1000})
    EXPECT_EQ(settings.setKnownValue("zoom", "3", wrongHint), 7);
}

TEST_F(SettingsTest, RangeCheckReplacesOnlyBadValues)
{
  // Each row gives key, stored value and the value after the check. Some keys fall back to a
  // default, as 48001 Hz becomes 31400, while pthresh moves to the nearer limit: 300 becomes 400
  // and 900 becomes 800.
  const std::array<const char*, 3> cases[] = {
      {"video", "x", "soft"},     {"video", "gl", "gl"},
      {"fragsize", "300", "512"}, {"fragsize", "4096", "4096"},
      {"volume", "-5", "100"},    {"freq", "48000", "48000"},
      {"freq", "48001", "31400"}, {"tiafreq", "-1", "31400"},
      {"zoom", "0", "2"},         {"zoom", "6", "6"},
      {"paddle", "4", "0"},       {"pthresh", "300", "400"},
      {"pthresh", "900", "800"},  {"palette", "Standard", "standard"},
      {"ppblend", "101", "100"},  {"ssname", "x", "romname"},
  };
  for (const auto& [key, value, expected] : cases) {
    settings.storeString(key, value);
    settings.checkRanges();
    EXPECT_EQ(settings.lookupString(key), expected) << key << " " << value;
  }
}

TEST_F(SettingsTest, FileRoundTripsAndIsRewrittenOnlyAfterAChange)
{
  host.mySettingsFile = folder.path("settings");
  settings.storeString("romdir", "a = b");
  settings.storeString("cpu", "low");
  settings.saveToFile();
  const std::string text = readFile(host.mySettingsFile);
  EXPECT_THAT(text, StartsWith(";  Velmar configuration file\n;\n"));
  EXPECT_THAT(text, HasSubstr("(or false)\n;\nvideo = soft\ndirtyrects = true\n"));
  EXPECT_THAT(text, EndsWith("modtime = \ntiadefaults = false\n"));

  StandInHost second;
  second.mySettingsFile = host.mySettingsFile;
  second.settings.loadFromFile();
  // Only the first equals sign separates key and value.
  EXPECT_EQ(second.settings.lookupString("romdir"), "a = b");

  folder.write("settings", "untouched");
  // Loading does not count as a change, so this save must leave the replaced text alone; the zoom
  // change below makes the next one write.
  second.settings.saveToFile();
  EXPECT_EQ(readFile(host.mySettingsFile), "untouched");
  second.settings.storeInt("zoom", 5);
  second.settings.saveToFile();
  EXPECT_THAT(readFile(host.mySettingsFile), HasSubstr("\nzoom = 5\n"));
}

TEST_F(SettingsTest, ReaderTrimsValuesAndSkipsUselessLines)
{
  // Blanks inside a key are removed, so "zo\tom" sets zoom. Comments, empty values, and lines
  // lacking a key or an equals sign change nothing, and the cpu line is not taken over. A carriage
  // return is kept as part of the value.
  host.mySettingsFile = folder.write(
      "settings", " zo\tom  =  3  \n;volume = 1\nvideo =  \n= 4\npalette\ncpu = low\nsa1 = x\r\n");
  settings.loadFromFile();
  EXPECT_EQ(settings.lookupString("zoom"), "3");
  EXPECT_EQ(settings.lookupString("volume"), "100");
  EXPECT_EQ(settings.lookupString("video"), "soft");
  EXPECT_EQ(settings.lookupString("cpu"), "");
  EXPECT_EQ(settings.lookupString("sa1"), "x\r");
}

TEST_F(SettingsTest, UnusableFileIsReported)
{
  host.mySettingsFile = folder.path("missing/settings");
  settings.loadFromFile();
  settings.saveToFile();
  EXPECT_EQ(output.text(),
            "Error: Couldn't load settings file\nError: Couldn't save settings file\n");
}

TEST_F(SettingsTest, FullCardIsReportedAndKeepsTheEarlierFile)
{
  host.mySettingsFile = folder.write("settings", "zoom = 3\n");
  settings.storeInt("zoom", 5);
  {
    // The limit covers just the save and is lifted before the file is read back.
    FileSizeLimit limit(100);
    settings.saveToFile();
  }
  EXPECT_EQ(output.text(), "Error: Couldn't save settings file\n");
  EXPECT_EQ(readFile(host.mySettingsFile), "zoom = 3\n");
}

TEST_F(SettingsTest, ParserStopsAtTheImageNameAtAFlagOrAtAMissingValue)
{
  // Parsing ends at the image name, so the later zoom of 4 is ignored. In the next call the debug
  // flag ends it too, so zoom stays 3.
  EXPECT_TRUE(parse({"-zoom", "3", "-cpu", "low", "game.bin", "-zoom", "4"}));
  EXPECT_TRUE(parse({"-debug", "-zoom", "5"}));
  EXPECT_EQ(settings.lookupString("zoom"), "3");
  EXPECT_EQ(settings.lookupString("cpu"), "low");
  EXPECT_EQ(settings.lookupString("debug"), "true");

  StreamCapture errors(std::cerr);
  EXPECT_FALSE(parse({"-zoom"}));
  EXPECT_EQ(errors.text(), "Missing argument for 'zoom'\n");
}

TEST_F(SettingsTest, HelpPrintsTheUsageAndStopsTheProgram)
{
  // Help returns false just as a missing argument does, so the caller cannot tell them apart by
  // the result.
  EXPECT_FALSE(parse({"-help"}));
  EXPECT_THAT(output.text(), StartsWith("\nVelmar version 2.2\n\nUsage: velmar [options ...]"));
  EXPECT_THAT(output.text(), EndsWith("\n  -help                        Show the text you're now "
                                      "reading\n\n"));
}

} // namespace
