#pragma once

#include "emucore/Props.hxx"

constexpr int builtinPropertyRows = 4095;

// The built-in game database, which the build generates from data/gamedb.pro. It is an implicit
// search tree on the digest in column 0: row 2i+1 heads the smaller keys below row i and row 2i+2
// the greater ones. An empty text means that the row does not give that property.
extern const char* const builtinPropertyTable[builtinPropertyRows][PropertyKeyCount];
