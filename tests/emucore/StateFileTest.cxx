/*
 * Saves and loads whole machine states through files and checks the byte encoding, the refusal of
 * damaged input and the survival of an earlier save. A serializer is opened on a path, receives
 * the state, and is closed before the file is read. A small machine marked with one number lets
 * the tests see whose state it holds. Failure tests compare the old file's text and count the
 * files in the folder, so leftovers show up.
 */
#include "emucore/M6502High.hxx"
#include "emucore/StateStream.hxx"
#include "harness/MemoryDevice.hxx"
#include "harness/StandInMachine.hxx"
#include "harness/StreamCapture.hxx"
#include "tests/support/FileSizeLimit.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

using namespace std::string_literals;

// Puts one mark in the cycle count, register A and the last memory byte, so a load that changed
// only some of them would be noticed. The bus comes first because the other members are
// initialised from it.
struct SmallMachine
{
  explicit SmallMachine(uInt8 mark)
  {
    bus.addCycles(mark);
    cpu.A = mark;
    memory.bytes.back() = mark;
  }

  System bus{13, 6};
  M6502& cpu = attachNew<M6502High>(bus, 1);
  MemoryDevice& memory = attachNew<MemoryDevice>(bus, 0x2000);
  WholeMachine state{bus};
};

TEST(StateFile, ValuesHaveTheirFixedEncoding)
{
  TempFolder folder;
  {
    Serializer out;
    ASSERT_TRUE(out.open(folder.path("values")));
    out.writeInt(-2);
    out.writeBool(true);
    out.writeBool(false);
    out.writeString("");
    out.writeString("ab");
  }
  // Integers take four bytes, lowest first; a string is its length and then its characters, so
  // "ab" is 2, 0, 0, 0, a, b. The s suffix keeps the zero bytes that would end a plain literal.
  EXPECT_EQ(readFile(folder.path("values")),
            "\xFE\xFF\xFF\xFF\xB2\xFA\xB1\xFA\xD2\xBA\xD1\xBA\0\0\0\0\2\0\0\0ab"s);
}

TEST(StateFile, BeginsWithDigestAndSystemRecordAndRoundTrips)
{
  SmallMachine source(7), target(9);
  const std::string bytes = savedRecord(source.state);
  // The first 7 is the cycle count and the last is register A, both from the mark.
  const std::string start =
      "\x20\0\0\0"s + source.state.md5 + "\6\0\0\0System\7\0\0\0\x09\0\0\0M6502High\7\0\0\0"s;
  EXPECT_EQ(bytes.substr(0, start.size()), start);

  ASSERT_TRUE(loadRecord(target.state, bytes));
  EXPECT_EQ(target.memory.bytes.back(), 7);
  EXPECT_EQ(savedRecord(target.state), bytes);
}

TEST(StateFile, DamagedFilesAreRefusedWithTheMachineUnchanged)
{
  SmallMachine source(7), target(9);
  const std::string good = savedRecord(source.state);
  // Replacing as many bytes as are given keeps the file length, so later offsets stay valid.
  const auto overwritten = [&](std::size_t at, const std::string& bytes) {
    return std::string(good).replace(at, bytes.size(), bytes);
  };
  const std::size_t memoryName = good.find("Memory");

  // Unreadable data is reported under the name of the record being read, while readable data that
  // does not fit this machine is refused silently, marked by nullptr. The offsets rely on the
  // format: the name's length lies four bytes before it and the next word six bytes after its
  // start.
  const struct
  {
    const char* damage;
    std::string bytes;
    const char* blamed;
  } cases[] = {
      {"empty", "", "'System'"},
      {"last byte missing", good.substr(0, good.size() - 1), "Memory"},
      {"bad flag", overwritten(good.find("\xD2\xBA\xD1\xBA"), "\1\0\0\0"s), "M6502High"},
      {"huge string", overwritten(memoryName - 4, "\xFF\xFF\xFF\x7F"), "Memory"},
      {"negative string", overwritten(0, "\xFF\xFF\xFF\xFF"), "'System'"},
      {"another image", overwritten(4, "f"), nullptr},
      {"another device", overwritten(memoryName, "X"), nullptr},
      {"oversized table", overwritten(memoryName + 6, "\1"), nullptr},
  };
  for (const auto& c : cases) {
    StreamCapture errors(std::cerr);
    EXPECT_TRUE(refusesUnchanged(target.state, c.bytes)) << c.damage;
    EXPECT_EQ(errors.text(), c.blamed ? "Unknown error in load state for "s + c.blamed + "\n" : "")
        << c.damage;
  }
}

TEST(StateFile, LargestStatesLoadAndALargerFileIsNotOpened)
{
  for (const char* type : {"AR", "3E"}) {
    StandInMachine machine(Image(512 * 1024), {{"type", type}});
    WholeMachine state{machine.bus()};
    // States of these machines with 512 KB images must stay within the size limit for opening
    // files.
    EXPECT_TRUE(loadRecord(state, savedRecord(state))) << type;
  }

  TempFolder folder;
  const std::string slot = folder.write("slot", "");
  std::filesystem::resize_file(slot, StateStream::maxFileSize + 1);
  EXPECT_FALSE(Deserializer().open(slot));
}

TEST(StateFile, FullCardFailsTheSaveAndKeepsTheEarlierOne)
{
  SmallMachine machine(7);
  const std::size_t fullSize = savedRecord(machine.state).size();

  // The first limit strikes in the middle of a record, the second only at the final flush.
  for (std::size_t room : {std::size_t(100), fullSize - 1}) {
    TempFolder folder;
    const std::string slot = folder.write("slot", "earlier save");
    bool stored;
    {
      StreamCapture errors(std::cerr);
      FileSizeLimit limit(room);
      Serializer out;
      // A failed open sets stored to true and so fails the test, which keeps it from passing
      // without a write. The serializer is declared after the limit and thus destroyed first,
      // while the limit still holds.
      stored = !out.open(slot) || machine.state.save(out);
    }
    EXPECT_FALSE(stored) << room;
    EXPECT_EQ(readFile(slot), "earlier save");
    EXPECT_EQ(folder.fileCount(), 1);
  }
}

TEST(StateFile, AbandonedOrRefusedSaveKeepsTheEarlierOne)
{
  TempFolder folder;
  const std::string slot = folder.write("slot", "earlier save");
  Serializer out;

  ASSERT_TRUE(out.open(slot));
  out.close();
  // The same serializer opens again after an abandoned save.
  ASSERT_TRUE(out.open(slot));
  EXPECT_FALSE(
      StateRecord::save(out, "Broken", [](StateRecord& record) { record.require(false); }));
  out.close();

  EXPECT_EQ(readFile(slot), "earlier save");
  EXPECT_EQ(folder.fileCount(), 1);
}

TEST(StateFile, WhatIsWrittenAfterTheStateFollowsItInTheFile)
{
  TempFolder folder;
  SmallMachine machine(7);
  Serializer out;
  ASSERT_TRUE(out.open(folder.path("slot")) && machine.state.save(out));
  out.writeInt(42);
  out.close();

  Deserializer in;
  ASSERT_TRUE(in.open(folder.path("slot")) && machine.state.load(in));
  // Reading 42 shows that loading consumed exactly the bytes that saving produced.
  EXPECT_EQ(in.readInt(), 42);
}

TEST(StateFile, UnusablePathsFailWithoutTouchingAnything)
{
  TempFolder folder;
  SmallMachine machine(7);
  for (const std::string& path : {folder.path("missing/slot"), folder.path(".")}) {
    Serializer out;
    Deserializer in;
    // When open fails, saving through the unopened stream is tried as well and must also fail.
    EXPECT_FALSE(out.open(path) || machine.state.save(out)) << path;
    EXPECT_FALSE(in.open(path) || machine.state.load(in)) << path;
  }
  EXPECT_EQ(folder.fileCount(), 0);
}

} // namespace
