/*
 * Keeps the front end's record and stores the game's name before looking for slots and a comment,
 * since both searches build on that name.
 */
#include "frontend/front_state.hxx"

#include "frontend/comments.hxx"
#include "frontend/files.hxx"
#include "frontend/save_slots.hxx"
#include "frontend/text_helpers.hxx"
#include "port/CoreBridge.hxx"

front_state frontend;
play_state& frontend_play = frontend;

void game_set_name(const char* name)
{
  std::string game = file_name_of(name);
  // A state file's name is cut back to its game's, if its number is 0 to 5.
  if (const auto slot = slot_parse_name(game); slot && slot->number >= '0' && slot->number <= '5')
    game = slot->game;
  text_store(frontend.game_name, game.empty() ? "default" : game);

  slots_scan();
  frontend.has_comment = file_exists(comment_path());
}

void game_set_default()
{
  game_set_name("");
}

void game_reset()
{
  core_reset();
}
