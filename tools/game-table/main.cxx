// Generates the built-in game database: game-table RECORDS.pro TABLE.cxx

#include <fstream>
#include <iostream>

#include "tools/game-table/GameTable.hxx"

int main(int argc, char** argv)
{
  try {
    if (argc != 3)
      throw std::runtime_error("usage: game-table RECORDS.pro TABLE.cxx");
    std::ifstream records(argv[1]);
    if (!records)
      throw std::runtime_error(std::string("cannot read ") + argv[1]);

    // Opening truncates an existing table, so this waits until the records file has proved
    // readable.
    std::ofstream source(argv[2]);
    writeGameTable(records, source);
    // Catches a failed open too. The destructor would swallow an error on the last buffered text.
    if (!source.flush())
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "game-table: " << error.what() << '\n';
    return 1;
  }
}
