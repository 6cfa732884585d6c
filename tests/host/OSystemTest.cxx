/*
 * Checks how an image gets from a file or archive into a running console, and what a failed start
 * leaves behind. loadRomImage fills the image and reports whether it has one; startGame takes a
 * path, or falls back on the remembered one, and returns false with a line on stderr when it
 * fails. Failures are provoked by bad files or by settings, so the loop over failed starts has to
 * put the settings back.
 */
#include "tests/support/ProbeHost.hxx"
#include "tests/support/ZipArchive.hxx"

namespace {

TEST(OSystem, ReadsPlainAndArchivedImagesAndRefusesDamagedOnes)
{
  const std::string game(4096, 'g');
  const std::string large(600 * 1024, 'l');
  const ZipEntry entry("game.bin", game);
  // Plain files are cut at 512 KB. An archive gives the entry with a known extension in either
  // case, here GAME.A26 before b.bin, and b.dat when nothing matches. A wrong CRC, a size claimed
  // as 5000 for 4096 bytes, or an unknown method refuses the image.
  const struct
  {
    const char* what;
    std::string file;
    std::string image; // empty: refused
  } cases[] = {
      {"plain", game, game},
      {"plain, too large", large, large.substr(0, 512 * 1024)},
      {"plain, empty", "", ""},
      {"first match", zipArchive({{"a.txt", "a"}, {"GAME.A26", game}, {"b.bin", "b"}}), game},
      {"no match", zipArchive({{"a.txt", "a"}, {"b.dat", game}}), game},
      {"stored", zipArchive({entry.stored()}), game},
      {"empty entry", zipArchive({{"game.bin", ""}}), ""},
      {"wrong CRC", zipArchive({entry.withWrongCrc()}), ""},
      {"comes short", zipArchive({entry.claiming(5000)}), ""},
      {"claims 4 GB", zipArchive({entry.claiming(0xFFFFFFF0)}), ""},
      {"unknown method", zipArchive({entry.withMethod(99)}), ""},
  };
  withProbe([&] {
    std::string md5;
    for (const auto& c : cases) {
      writeFile("file", c.file);
      Image image;
      EXPECT_EQ(activeHost->loadRomImage("file", md5, image), !c.image.empty()) << c.what;
      EXPECT_TRUE(std::string(image.begin(), image.end()) == c.image) << c.what;
    }
    Image image;
    EXPECT_FALSE(activeHost->loadRomImage(".", md5, image));
  });
}

TEST(OSystem, NamesAnUnknownGameAfterItsFileAndReportsFailedStarts)
{
  withProbe([] {
    EXPECT_EQ(activeHost->myMachine->properties().get(CartridgeName), "default.bin");
    // A million microseconds over 60 is 16666, the fraction dropped.
    EXPECT_EQ(activeHost->myFrameMicros, 16666u);

    StreamCapture errors(std::cerr);
    activeHost->myConfig->storeString("height", "290");
    EXPECT_FALSE(activeHost->startGame(""));
    EXPECT_FALSE(activeHost->startGame("missing.bin"));
    // With the remembered path gone too, there is nothing to fall back on.
    activeHost->myRomPath.clear();
    EXPECT_FALSE(activeHost->startGame(""));
    EXPECT_EQ(errors.text(), "ERROR: Couldn't create console for ./default.bin ...\n"
                             "ERROR: Couldn't open missing.bin ...\n"
                             "ERROR: Rom file not specified ...\n");
  });
}

TEST(OSystem, AFailedStartLeavesTheRunningGameAsItWas)
{
  using SettingValues = std::vector<std::pair<std::string, std::string>>;
  const struct
  {
    const char* what;
    const char* path;
    SettingValues settings;
  } cases[] = {
      {"missing", "missing.bin", {}},
      {"empty", "empty.bin", {}},
      {"unknown scheme", "game.bin", {{"type", "no such scheme"}}},
      {"too tall, as a restart", "", {{"format", "PAL"}, {"height", "290"}}},
  };
  withProbe([&] {
    writeFile("empty.bin", "");
    writeFile("game.bin", readFile("default.bin"));
    Console* const running = activeHost->runningConsole();
    ASSERT_EQ(core_save_state("before"), 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      for (const auto& [key, value] : c.settings)
        activeHost->myConfig->storeString(key, value);
      {
        StreamCapture errors(std::cerr);
        EXPECT_FALSE(activeHost->startGame(c.path));
        EXPECT_THAT(errors.text(), testing::StartsWith("ERROR: "));
      }
      // Without this the next case could fail for this one's reason.
      for (const auto& [key, value] : c.settings)
        activeHost->myConfig->storeString(key, "");

      EXPECT_EQ(activeHost->runningConsole(), running);
      EXPECT_EQ(activeHost->myRomPath, "./default.bin");
      EXPECT_EQ(activeHost->myFrameMicros, 16666u);
      EXPECT_TRUE(activeHost->sound().isOpen());
      // The pointer alone would miss a console changed in place, so the saved bytes must also
      // match those from before the first case.
      ASSERT_EQ(core_save_state("after"), 0);
      EXPECT_TRUE(readFile("after") == readFile("before"));
    }

    // The remembered game starts afresh, and the sound goes on with the new console.
    core_poke(Probe::Lives, 1);
    EXPECT_TRUE(activeHost->startGame(""));
    ASSERT_NE(activeHost->runningConsole(), nullptr);
    EXPECT_TRUE(activeHost->sound().isOpen());
    // The probe gets a few frames to set its lives; 9 in place of the poked 1 shows a fresh start.
    stepFrames(3);
    EXPECT_EQ(Probe::read(Probe::Lives), 9);
  });
}

} // namespace
