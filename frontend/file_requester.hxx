#pragma once

enum request_result
{
  request_failed = -1,
  request_cancelled = 0,
  request_loaded = 1
};

// Opens the browser for a file_type, where it was last left for that type, and loads what the
// player picks.
int file_requester(int type);
