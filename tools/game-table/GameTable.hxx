#pragma once

#include <iosfwd>

// Turns a properties file into the C++ source of builtinPropertyTable. Throws std::runtime_error
// for records that the table cannot hold.
void writeGameTable(std::istream& propertiesFile, std::ostream& source);
