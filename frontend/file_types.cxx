/*
 * Finds a file's type by looking its extension up in a small table.
 */
#include "frontend/file_types.hxx"

#include "frontend/files.hxx"
#include "frontend/text_helpers.hxx"

int file_type_of(const char* name)
{
  constexpr std::pair<const char*, file_type> extensions[] = {
      {".rom", FILE_TYPE_ROM}, {".a26", FILE_TYPE_ROM}, {".bin", FILE_TYPE_ROM},
      {".kbd", FILE_TYPE_KBD}, {".joy", FILE_TYPE_JOY}, {".cht", FILE_TYPE_CHT},
      {".zip", FILE_TYPE_ZIP}, {".set", FILE_TYPE_SET},
  };
  // The last dot counts: "game.rom.zip" is FILE_TYPE_ZIP, and a name without a dot gives
  // FILE_TYPE_NONE.
  const std::string ending = extension_of(name);
  for (const auto& [extension, type] : extensions) {
    if (equal_ignoring_case(ending, extension))
      return type;
  }
  return FILE_TYPE_NONE;
}
