/*
 * Turns a part's saved state into a string of bytes and back, by way of files in a temporary
 * folder. Tests take a record with savedRecord, read or alter its words with wordOf and withWord,
 * and hand it to loadRecord or refusesUnchanged.
 */
#pragma once

#include <gtest/gtest.h>

#include "emucore/Deserializer.hxx"
#include "emucore/Serializer.hxx"
#include "emucore/System.hxx"
#include "harness/TempFolder.hxx"

// State records as strings of bytes, to compare and to damage.

template <typename Part>
std::string savedRecord(Part& part)
{
  TempFolder folder;
  Serializer out;
  EXPECT_TRUE(out.open(folder.path("record")) && part.save(out) && out.commit());
  return readFile(folder.path("record"));
}

template <typename Part>
bool loadRecord(Part& part, const std::string& bytes)
{
  TempFolder folder;
  Deserializer in;
  return in.open(folder.write("record", bytes)) && part.load(in);
}

// Lets the two functions above work on a whole state file.
struct WholeMachine
{
  System& bus;
  std::string md5 = "0123456789abcdef0123456789abcdef";

  bool save(Serializer& out) { return bus.storeState(md5, out); }
  bool load(Deserializer& in) { return bus.restoreState(md5, in); }
};

// The words after a record's name are numbered from 0.
inline std::size_t wordOffset(const std::string& record, int index)
{
  // A record begins with the length of its name in 4 bytes, of which only the lowest is read here,
  // and then the name. After a name of 5 characters, word 2 starts at 4 + 5 + 8 = 17.
  return 4 + static_cast<uInt8>(record[0]) + 4 * index;
}

inline Int32 wordOf(const std::string& record, int index)
{
  uInt32 word = 0;
  for (int i = 0; i < 4; ++i)
    word |= uInt32(static_cast<uInt8>(record.at(wordOffset(record, index) + i))) << 8 * i;
  return word;
}

inline std::string withWord(std::string record, int index, Int32 value)
{
  for (int i = 0; i < 4; ++i)
    record.at(wordOffset(record, index) + i) = static_cast<char>(uInt32(value) >> 8 * i);
  return record;
}

template <typename Part>
testing::AssertionResult refusesUnchanged(Part& part, const std::string& bytes)
{
  // A load can fail after some fields have been read, so the state is saved before and after and
  // compared.
  const std::string before = savedRecord(part);
  if (loadRecord(part, bytes))
    return testing::AssertionFailure() << "the record was accepted";
  if (savedRecord(part) != before)
    return testing::AssertionFailure() << "the refused record changed the state";
  return testing::AssertionSuccess();
}
