/*
 * Keeps the state files and thumbnails of the current game's slots in step with frontend.slots.
 * slots_scan() fills that table from the disk; saving and deleting update it once the state file
 * has been dealt with. The state file alone decides whether a slot is used, as its picture may be
 * missing. A separate list serves the file browser and finds pictures by the game part of their
 * names.
 */
#include "frontend/save_slots.hxx"

#include "frontend/files.hxx"
#include "frontend/front_state.hxx"
#include "frontend/game_file_list.hxx"
#include "frontend/pictures.hxx"
#include "frontend/png_file.hxx"
#include "frontend/text_helpers.hxx"
#include "port/CoreBridge.hxx"

namespace {

constexpr std::string_view name_prefix = "sav_";

game_file_list thumb_list;

bool is_slot(int slot)
{
  return slot >= 0 && slot < slot_count;
}

std::string slot_path(int slot, const char* extension)
{
  return home_path("save/" + std::string(name_prefix) + frontend.game_name + "_" +
                   std::to_string(slot) + extension);
}

std::string state_path(int slot)
{
  return slot_path(slot, ".sta");
}

std::string picture_path(int slot)
{
  return slot_path(slot, ".png");
}

} // namespace

int current_slot = 0;

int slot_save(int slot)
{
  // The core's zero is not enough: the state file must also exist before the slot counts as used.
  if (!is_slot(slot) || slot_save_state(state_path(slot).c_str()) != 0 ||
      !file_exists(state_path(slot)))
    return 1;

  save_slot& saved = frontend.slots[slot];
  saved.used = 1;
  saved.thumb_loaded = slot_make_thumbnail(saved.thumbnail, picture_path(slot).c_str());
  if (!saved.thumb_loaded)
    file_delete(picture_path(slot)); // it shows the previous save
  return 0;
}

int slot_load(int slot)
{
  return is_slot(slot) ? core_load_state(state_path(slot).c_str()) : 1;
}

int slot_delete(int slot)
{
  // If the state file stays, so do the table entry and the picture.
  if (!is_slot(slot) || !file_delete(state_path(slot)))
    return 1;
  frontend.slots[slot].used = frontend.slots[slot].thumb_loaded = 0;
  file_delete(picture_path(slot));
  return 0;
}

int slot_save_state(const char* path)
{
  return core_save_state(path);
}

int slot_save_current()
{
  return slot_save(current_slot);
}

int slot_load_current()
{
  return frontend.slots[current_slot].used ? slot_load(current_slot) : -1;
}

void slots_scan()
{
  for (int slot = 0; slot < slot_count; ++slot) {
    save_slot& found = frontend.slots[slot];
    found.used = file_exists(state_path(slot));
    // An empty slot's thumbnail keeps its old pixels, so thumb_loaded tells whether they belong to
    // the slot.
    found.thumb_loaded =
        found.used && png_load_surface(found.thumbnail, picture_path(slot).c_str());
  }
}

std::optional<slot_name> slot_parse_name(const std::string& name)
{
  const std::size_t start = name_prefix.size();
  // In "sav_Maze_Run_3" the last underscore is at 12, so the game is "Maze_Run", 8 characters from
  // 4, and the number is '3'. In "sav_x" it is the prefix's own, at 3, and the name is refused.
  const std::size_t end = name.rfind('_');
  if (!equal_ignoring_case(name.substr(0, start), std::string(name_prefix)) || end < start)
    return std::nullopt;
  return slot_name{name.substr(start, end - start), name[end + 1]};
}

void thumb_list_scan()
{
  thumb_list = game_files_scan("save", ".png", [](const std::string& name) {
    const auto slot = slot_parse_name(name);
    return slot ? slot->game : "";
  });
}

int thumb_load_for(const char* file)
{
  return png_load_surface(browser_thumbnail, game_files_find(thumb_list, file).c_str());
}
