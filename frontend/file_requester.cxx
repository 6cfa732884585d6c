/*
 * Lets the player pick a file of one type and loads it. The type selects a remembered folder and
 * is stored in requester_type, which the listing reads, so it must be set before the browser
 * starts. The picked file is then loaded according to its own extension.
 */
#include "frontend/file_requester.hxx"

#include <map>

#include "frontend/buttons.hxx"
#include "frontend/cheats.hxx"
#include "frontend/file_browser.hxx"
#include "frontend/file_types.hxx"
#include "frontend/files.hxx"
#include "frontend/folder_listing.hxx"
#include "frontend/game_loader.hxx"
#include "frontend/game_settings.hxx"
#include "frontend/joystick_options.hxx"
#include "frontend/key_mapping.hxx"

namespace {

// Each folder ends in '/', because the browser appends names to it directly.
std::map<int, std::string> requester_folders = {
    {FILE_TYPE_ROM, "./roms/"}, {FILE_TYPE_KBD, "./kbd/"}, {FILE_TYPE_JOY, "./joy/"},
    {FILE_TYPE_CHT, "./cht/"},  {FILE_TYPE_SET, "./set/"},
};

bool load_file(const char* path)
{
  // The readers of cheats and settings would take an unreadable file for an empty one.
  if (!file_open(path))
    return false;

  // The extension decides, not the requested type, since a request for ROMs also lists .zip files.
  switch (file_type_of(path)) {
  case FILE_TYPE_ROM: return game_load_rom(path, false) == 0;
  case FILE_TYPE_ZIP: return game_load_rom(path, true) == 0;
  case FILE_TYPE_KBD: return keymap_load(path) == 0;
  case FILE_TYPE_JOY: return joystick_load(path) == 0;
  case FILE_TYPE_CHT: return cheats_read_file(path) == 0;
  case FILE_TYPE_SET: return settings_read_file(path) == 0;
  default: return false;
  }
}

} // namespace

int file_requester(int type)
{
  // A type without a folder shares the ROM one; the reference lets file_browser update the
  // remembered folder in place.
  std::string& folder = requester_folders[requester_folders.count(type) ? type : FILE_TYPE_ROM];
  requester_type = type;
  buttons_wait_release();

  request_result result = request_cancelled;
  if (std::string path; file_browser(path, folder))
    result = load_file(path.c_str()) ? request_loaded : request_failed;
  buttons_wait_release();
  return result;
}
