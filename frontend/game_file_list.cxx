/*
 * Reads a folder once into a map and answers later lookups from it, with both sides putting names
 * into capitals so that case does not matter.
 */
#include "frontend/game_file_list.hxx"

#include "frontend/files.hxx"
#include "frontend/text_helpers.hxx"

game_file_list game_files_scan(const std::string& folder, const std::string& extension,
                               std::string (*game_of)(const std::string& name))
{
  game_file_list list;
  scan_folder(home_path(folder), [&](const std::string& name, bool is_folder) {
    // When two files belong to the same game, emplace keeps the first path.
    if (!is_folder && equal_ignoring_case(extension_of(name), extension))
      list.emplace(upper_case(game_of(without_extension(name))), home_path(folder + "/" + name));
    return true;
  });
  // Names for which game_of had no answer were filed under the empty name.
  list.erase("");
  return list;
}

std::string game_files_find(const game_file_list& list, const std::string& cartridge)
{
  const auto found = list.find(upper_case(without_extension(file_name_of(cartridge))));
  return found == list.end() ? "" : found->second;
}
