#pragma once

#include <string>

class MediaSource;

// Writes the current frame in its palette's colours, each pixel twice as wide, as on a television.
bool writeFramePng(const MediaSource& source, const std::string& fileName);
