#pragma once

enum file_type
{
  FILE_TYPE_NONE = 0,
  FILE_TYPE_ROM = 1,
  FILE_TYPE_KBD = 3,
  FILE_TYPE_JOY = 4,
  FILE_TYPE_CHT = 5,
  FILE_TYPE_ZIP = 6,
  FILE_TYPE_SET = 7
};

// By the name's extension, in any letter case.
int file_type_of(const char* name);
