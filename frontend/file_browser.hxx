#pragma once

#include <string>

// Lets the player walk through the folders from `folder` on, and pick or delete files of
// requester_type. Answers 1 with the picked file in out_path, or 0. A pick or a deletion also moves
// `folder` to where it happened.
int file_browser(std::string& out_path, std::string& folder);
