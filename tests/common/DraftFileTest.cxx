/*
 * Tests that a save either replaces the whole file or leaves the old one, on real files in a
 * temporary folder. Calls of fsync and rename land in wrappers that log them in the shared record
 * and fail on demand. Most tests save through replaceFile(); the one on failures drives DraftFile
 * itself, to spoil a step before the commit.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/DraftFile.hxx"
#include "harness/TempFolder.hxx"
#include "tests/support/FileSizeLimit.hxx"

namespace fs = std::filesystem;

// The test program is linked with --wrap=fsync and --wrap=rename, so that these calls can be seen
// and made to fail.
namespace {

struct FileCalls
{
  int fsyncError = 0; // errno of every fsync, or 0 to let it through
  bool renameFails = false;
  std::vector<std::string> seen; // "rename", "sync file", "sync folder"
};
FileCalls calls;

} // namespace

extern "C" {
// The linker's --wrap sends calls of fsync to __wrap_fsync and keeps the library's own as
// __real_fsync. C linkage is needed for the names to match.
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_fsync(int file)
{
  struct stat status;
  calls.seen.push_back(fstat(file, &status) == 0 && S_ISDIR(status.st_mode) ? "sync folder"
                                                                            : "sync file");
  if (calls.fsyncError == 0)
    return __real_fsync(file);
  errno = calls.fsyncError;
  return -1;
}

int __wrap_rename(const char* from, const char* to)
{
  calls.seen.push_back("rename");
  if (!calls.renameFails)
    return __real_rename(from, to);
  errno = EIO;
  return -1;
}
}

namespace {

class DraftFileTest : public ::testing::Test
{
protected:
  void SetUp() override { calls = {}; }
  // Clearing here as well keeps a failure set by one test from outlasting it.
  void TearDown() override { calls = {}; }

  // symlink_status() does not follow links, so a link to nothing still counts as left behind.
  bool leftBehind() const { return fs::symlink_status(draft).type() != fs::file_type::not_found; }

  TempFolder folder;
  // The order of these members matters: the folder must exist before the file is written, and the
  // draft's name is made from the file's.
  const std::string name = folder.write("save.sta", "old");
  const std::string draft = name + ".tmp";
};

TEST_F(DraftFileTest, WhateverStandsAtTheDraftsNameIsReplacedAndNeverWrittenThrough)
{
  const std::string victim = folder.write("victim", "mine");
  const std::string nowhere = folder.path("nowhere");
  const struct
  {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"link to a file", [&] { fs::create_symlink(victim, draft); }},
      {"link to nothing", [&] { fs::create_symlink(nowhere, draft); }},
      {"FIFO", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }},
      {"a stale draft", [&] { writeFile(draft, "half a save"); }},
  };
  // The cases share one folder, and planting a link or FIFO needs a free name, so each relies on
  // the one before leaving no draft.
  for (const auto& c : cases) {
    c.plant();
    EXPECT_TRUE(replaceFile(name, "new")) << c.what;
    EXPECT_EQ(fs::symlink_status(name).type(), fs::file_type::regular) << c.what;
    EXPECT_EQ(readFile(name), "new") << c.what;
    EXPECT_FALSE(leftBehind()) << c.what;
    // Writing through a planted link would have changed the victim or created the missing file.
    EXPECT_EQ(readFile(victim), "mine") << c.what;
    EXPECT_FALSE(fs::exists(nowhere)) << c.what;
  }
}

TEST_F(DraftFileTest, ASavedFileIsSyncedAndThenItsFolder)
{
  ASSERT_TRUE(replaceFile(name, "new"));
  // The contents must be on the disk before the rename puts them in the old file's place; syncing
  // the folder then makes the rename itself last.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"sync file", "rename", "sync folder"}));
}

TEST_F(DraftFileTest, AFailureOnTheWayKeepsTheOldFile)
{
  // A megabyte is far more than the stream buffers, so the write meets the limit of 1000 while
  // that is still in force.
  const std::string lots(1 << 20, 'x');
  const struct
  {
    const char* what;
    std::function<void(std::FILE*)> spoil;
  } cases[] = {
      // The limit goes before the commit, so only the stream's error flag tells of the failure.
      {"a write fails part-way",
       [&](std::FILE* stream) {
         const FileSizeLimit fullCard(1000);
         std::fwrite(lots.data(), 1, lots.size(), stream);
       }},
      {"the sync fails", [](std::FILE*) { calls.fsyncError = EIO; }},
      {"the rename fails", [](std::FILE*) { calls.renameFails = true; }},
  };
  for (const auto& c : cases) {
    calls = {};
    {
      // The inner block destroys the draft before the checks below, so what its destructor cleans
      // up counts too.
      DraftFile file(name);
      ASSERT_TRUE(file.stream()) << c.what;
      std::fputs("new", file.stream());
      c.spoil(file.stream());
      EXPECT_FALSE(file.commit()) << c.what;
    }
    EXPECT_EQ(readFile(name), "old") << c.what;
    EXPECT_FALSE(leftBehind()) << c.what;
  }
}

TEST_F(DraftFileTest, AFolderAtTheDraftsNameStaysAndTheSaveFails)
{
  fs::create_directory(draft);
  EXPECT_FALSE(replaceFile(name, "new"));
  EXPECT_EQ(readFile(name), "old");
  // Unlike the links, the FIFO and the stale file above, a folder is not cleared away.
  EXPECT_TRUE(fs::is_directory(draft));
}

} // namespace
