/*
 * Loads a cartridge image into the core and then brings in the game's mapping, joystick options,
 * cheats and settings. An archive first has its entry extracted to a temporary file, which takes
 * the same path but lends the game the entry's name.
 */
#include "frontend/game_loader.hxx"

#include "frontend/cheats.hxx"
#include "frontend/files.hxx"
#include "frontend/game_settings.hxx"
#include "frontend/joystick_options.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/zip_reader.hxx"
#include "port/CoreBridge.hxx"

namespace {

// The game is named after `name`, which for an archive is not the file that is read.
bool start_game(const std::string& path, const std::string& name)
{
  // This comes first, so that a refused image leaves the name and options alone.
  if (!core_load_rom(path.c_str()))
    return false;

  // The loaders below find their files by this name, so it must be set before them.
  game_set_name(without_extension(file_name_of(name)).c_str());
  core_reset();
  keymap_load_game();
  joystick_load_game();
  cheats_load();
  settings_load();
  return true;
}

bool start_archived_game(const char* path)
{
  zip_archive archive = {path, ".rom.a26.bin"};
  if (zip_list_entries(&archive) != zip_ok)
    return false;

  const zip_entry& entry = archive.entries.front();
  // The dot is dropped, so ".bin" becomes "bin".
  const std::string extension = extension_of(entry.name).substr(1);
  std::string temporary;
  if (zip_extract_entry(path, temporary, entry, extension.c_str()) != zip_ok)
    return false;
  const bool started = start_game(temporary, entry.name);
  file_delete(temporary);
  return started;
}

} // namespace

int game_load_rom(const char* path, int is_zip)
{
  return (is_zip ? start_archived_game(path) : start_game(path, path)) ? 0 : 1;
}
