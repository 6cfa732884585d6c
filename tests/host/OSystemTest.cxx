#include "tests/support/ProbeHost.hxx"
#include "tests/support/ZipArchive.hxx"

namespace {

TEST(OSystem, ReadsPlainAndArchivedImagesAndRefusesDamagedOnes)
{
  const std::string game(4096, 'g');
  const std::string large(600 * 1024, 'l');
  const ZipEntry entry("game.bin", game);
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
    EXPECT_EQ(activeHost->myFrameMicros, 16666u);

    StreamCapture errors(std::cerr);
    activeHost->myConfig->storeString("height", "290");
    EXPECT_FALSE(activeHost->startGame(""));
    EXPECT_FALSE(activeHost->startGame("missing.bin"));
    activeHost->myRomPath.clear();
    EXPECT_FALSE(activeHost->startGame(""));
    EXPECT_EQ(errors.text(), "ERROR: Couldn't create console for ./default.bin ...\n"
                             "ERROR: Couldn't open missing.bin ...\n"
                             "ERROR: Rom file not specified ...\n");
  });
}

} // namespace
