/*
 * Tests loading games, first through the zip functions alone and then through the whole program.
 * Archives are built in memory, with damage where a case needs it, and written out as files.
 * zip_list_entries fills the entries that zip_extract_entry then unpacks to a temporary file named
 * unzip with the given extension. The later tests check which settings follow a game's name, that
 * the temporary file goes, and that a failed load leaves the running game alone.
 */
#include "frontend/game_loader.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/zip_reader.hxx"
#include "tests/support/ProgramTest.hxx"
#include "tests/support/ZipArchive.hxx"

namespace {

using GameLoader = ProgramTest;

TEST_F(GameLoader, ExtractsFromSoundArchivesAndRefusesDamagedOnes)
{
  std::string noise;
  // Pseudo-random bytes barely compress, so the deflated data stays large. The unsigned product
  // may wrap, and the shift takes the upper bits because the low ones repeat quickly.
  for (uInt32 i = 1; noise.size() < 40000; i = i * 1103515245 + 12345)
    noise += char(i >> 16);
  const ZipEntry game("dir/Game.A26", noise);
  const ZipEntry blank("blank.bin", std::string(512 * 1024, 0)); // far more output than input
  // Each directory record takes at least 46 bytes plus a 44-byte name, so 1500 of them need about
  // 135,000 bytes, more than a 16-bit size can hold. The game comes last, behind them.
  std::vector<ZipEntry> many(1500, {std::string(40, 'n') + ".txt", ""});
  many.push_back(game);
  const std::string sound = zipArchive({game});

  // Exactly 512 KB is accepted, and one byte more is too large. The comment of 65535 bytes is the
  // longest its 16-bit length field allows. Taking 9 bytes off the front leaves the end record
  // whole but makes its offset to the directory point to the wrong place.
  const struct
  {
    const char* what;
    std::string archive;
    int result;
    std::string contents = "";
  } cases[] = {
      {"deflated", zipArchive({{"read.me", "x"}, game, blank}), zip_ok, noise},
      {"stored", zipArchive({game.stored()}), zip_ok, noise},
      {"from a pipe", zipArchive({game.streamed()}), zip_ok, noise},
      {"64-bit forms", zip64Archive(game), zip_ok, noise},
      {"tiny", zipArchive({{"a.rom", "a"}}), zip_ok, "a"},
      {"blank", zipArchive({blank}), zip_ok, blank.contents},
      {"comment of 240", zipArchive({game}, 240), zip_ok, noise},
      {"longest comment", zipArchive({game}, 65535), zip_ok, noise},
      {"large directory", zipArchive(many), zip_ok, noise},
      {"empty file", "", zip_no_directory},
      {"no entries", zipArchive({}), zip_no_directory},
      {"cut short", sound.substr(0, sound.size() - 1), zip_no_directory},
      {"front missing", sound.substr(9), zip_no_directory},
      {"no cartridge", zipArchive({{"a.txt", "a"}, {"bin", "b"}}), zip_no_entry},
      {"wrong CRC", zipArchive({game.withWrongCrc()}), zip_cannot_extract},
      {"wrong CRC, stored", zipArchive({game.stored().withWrongCrc()}), zip_cannot_extract},
      {"stream cut", zipArchive({game.cutBy(5)}), zip_cannot_extract},
      {"unknown method", zipArchive({game.withMethod(12)}), zip_cannot_extract},
      {"longer than it claims", zipArchive({blank.claiming(4096)}), zip_cannot_extract},
      {"too large", zipArchive({{"a.bin", blank.contents + "x"}}), zip_cannot_extract},
  };
  play([&] {
    for (const auto& c : cases) {
      writeFile("test.zip", c.archive);
      // The endings match in either case, so Game.A26 counts, while a file named just bin has no
      // ending and does not.
      zip_archive archive = {"test.zip", ".rom.a26.bin"};
      std::string path;
      int result = zip_list_entries(&archive);
      // Listing has to succeed first, since at(0) throws when there is no entry.
      if (result == zip_ok)
        result = zip_extract_entry(archive.path, path, archive.entries.at(0), "bin");
      EXPECT_EQ(result, c.result) << c.what;
      EXPECT_TRUE(readFile("unzip.bin") == c.contents) << c.what;
      // fs::remove returns whether there was a file, so this cleans up for the next case and also
      // checks that a failed extraction leaves nothing behind.
      EXPECT_EQ(fs::remove("unzip.bin"), c.result == zip_ok) << c.what;
    }
    zip_archive missing = {"missing.zip", ".bin"};
    EXPECT_EQ(zip_list_entries(&missing), zip_cannot_open);
  });
}

TEST_F(GameLoader, AnArchivedGameGetsItsOwnFilesAndTheTemporaryFileGoes)
{
  home.write("roms/pack.zip", zipArchive({{"games/Inner.BIN", probe}}));
  home.write("kbd/Inner.kbd", "b=33\n");
  home.write("joy/Inner.joy", "atari_paddle_speed=3\n");
  home.write("cht/Inner.cht", "1,85,5,Lives\n");
  home.write("set/Inner.set", "atari_flicker_mode=2\n");
  // A link waits where the temporary file will go. Extraction must replace it and not write
  // through it into help.txt.
  fs::create_symlink("help.txt", home.path("unzip.BIN"));
  play([] {
    const std::string help = readFile("help.txt");
    loadRom("pack.zip");
    wait(3000);
    EXPECT_STREQ(frontend.game_name, "Inner");
    EXPECT_EQ(Probe::read(Probe::Lives), 5);
    // Asks about the link itself; a plain exists would also be false for a link whose target is
    // missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status("unzip.BIN")));
    EXPECT_EQ(readFile("help.txt"), help);

    openMenu();
    loadRom("demo.bin");
    wait(3000);
    // demo.bin has no files of its own here, so the mapping and options of Inner stay in force.
    EXPECT_EQ(frontend.cheats[0].status, cheat_empty) << "only the cheats are not handed down";
    EXPECT_EQ(mapping_sets[set_plain][map_b], 33);
    EXPECT_EQ(frontend.atari_paddle_speed, 3);
    EXPECT_EQ(frontend.atari_flicker_mode, 2);
  });
}

TEST_F(GameLoader, AFailedLoadKeepsTheGameAndItsName)
{
  home.write("roms/damaged.zip", zipArchive({ZipEntry("other.bin", probe).withWrongCrc()}));
  home.write("roms/empty.bin", "");
  home.write("roms/hollow.zip", zipArchive({{"other.bin", ""}}));
  play([] {
    const int lives = Probe::read(Probe::Lives);
    // Without a running game the read could give -1 both before and after, and the comparison
    // below would prove nothing.
    ASSERT_NE(lives, -1);
    for (const char* file : {"damaged.zip", "empty.bin", "hollow.zip"}) {
      loadRom(file);
      EXPECT_TRUE(sees("Can't load file !", colour_warning)) << file;
      EXPECT_TRUE(find("Game: default")) << file;
      EXPECT_FALSE(fs::exists("unzip.bin")) << file;
    }
    EXPECT_TRUE(activeHost->sound().isOpen()) << "the game plays on";
    EXPECT_EQ(Probe::read(Probe::Lives), lives);
    choose("Save Slot");
    EXPECT_TRUE(sees("File saved !", colour_notice));
    // The slot is named after the game, so default shows that no failed file left its name behind.
    EXPECT_TRUE(fs::exists("save/sav_default_0.sta"));
  });
}

} // namespace
