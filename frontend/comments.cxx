/*
 * Finds the current game's text file, notes whether it exists, and fetches the first line of other
 * games' files through a list that comment_list_scan() must have filled first.
 */
#include "frontend/comments.hxx"

#include "frontend/files.hxx"
#include "frontend/front_state.hxx"
#include "frontend/game_file_list.hxx"
#include "frontend/text_helpers.hxx"

namespace {

game_file_list comment_list;

} // namespace

std::string comment_path()
{
  return game_file_path("txt");
}

void comment_note_file(const char* path, bool exists)
{
  if (path == comment_path())
    frontend.has_comment = exists;
}

void comment_list_scan()
{
  comment_list = game_files_scan("txt", ".txt", [](const std::string& name) { return name; });
}

const char* comment_first_line(const char* file)
{
  // Static, because the caller gets a pointer into it.
  static char first_line[60];

  const file_handle comment = file_open(game_files_find(comment_list, file));
  std::string line;
  if (!comment || !read_line(comment.get(), line))
    return nullptr;
  text_store(first_line, line);
  return first_line;
}
