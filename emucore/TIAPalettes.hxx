#pragma once

#include <string>

#include "common/Types.hxx"

// The 256 colours, each 0x00RRGGBB, that the setting "palette" selects for an NTSC or PAL picture.
// An unknown name selects the standard ones.
const uInt32* tiaPalette(const std::string& name, bool isPal);
