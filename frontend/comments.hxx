#pragma once

// Tells that a file was written or removed. Any path but the game's comment is ignored.
void comment_note_file(const char* path, bool exists);
