/*
 * Ties the memory search and the cheat slots together in one table of menu items. The items'
 * callbacks work on shared state: the scan values, the matches, the selected slot and
 * frontend.cheats. Changing a value reruns cheat_search, so the matches shown stay in step with
 * it; Add Cheat turns matches into cheats, and the slot items act on cheat_menu_slot. cheat_menu
 * prepares the snapshot and the matches before it runs the menu.
 */
#include "frontend/cheat_menu.hxx"

#include "frontend/cheat_list.hxx"
#include "frontend/cheat_search.hxx"
#include "frontend/cheats.hxx"
#include "frontend/editor_screen.hxx"
#include "frontend/file_types.hxx"
#include "frontend/keymap_menu.hxx"
#include "frontend/menu.hxx"
#include "frontend/pictures.hxx"
#include "frontend/stepping.hxx"
#include "frontend/text_helpers.hxx"

namespace {

constexpr int matches_per_line = 5;
// The index of "Add Cheat" in items. It has to follow when items are inserted or moved, as does
// the starting item below.
constexpr int add_item = 3;

// Declared ahead because the actions name the menu, while the menu is built from the items that
// hold those actions.
extern const menu_screen menu;
int cheat_menu_item = 11; // "Load cheat"
int cheat_menu_slot = 0;
uInt8 cheat_poke_value = 3;

void notice(const char* text)
{
  menu_message(menu, text, colour_notice);
}

// The search

menu_text show_byte(const uInt8& value)
{
  // Holds a reference, so the text follows later changes. The argument therefore has to outlive
  // the menu, as the globals used here do; a temporary would dangle.
  return [&value] { return text_hex(value, 2); };
}

menu_action steps_and_searches(uInt8& value)
{
  return [&value](uInt32 button) {
    // RIGHT adds 1, LEFT takes 1 away, and other buttons only search again. The byte wraps, so FF
    // is followed by 00.
    value += (button == BUTTON_RIGHT) - (button == BUTTON_LEFT);
    cheat_search();
    return menu_stay;
  };
}

void save_ram()
{
  // Right after a snapshot old and current bytes are equal, so the search finds something only if
  // both scan values are the same. Changed numbers turn up once the game has run on.
  cheat_take_snapshot();
  cheat_search();
  notice("Ram saved !");
}

std::string match_line(std::size_t first)
{
  // A start beyond the last match gives an empty text: with three matches, the line that starts at
  // 5 has no turns to make.
  std::string text;
  for (std::size_t i = first; i < std::min(first + matches_per_line, cheat_matches.size()); ++i)
    text += (i == first ? "" : ",") + text_hex(cheat_matches[i], 4);
  return text;
}

std::string first_matches()
{
  return cheat_matches.empty() ? "No match" : match_line(0);
}

std::string further_matches()
{
  // cheat_match_count goes on counting past the matches that are kept, so the total shown can
  // exceed the addresses listed.
  const bool more = cheat_match_count >= max_kept_matches;
  return match_line(matches_per_line) +
         (more ? " ... (" + std::to_string(cheat_match_count) + ")" : "");
}

// The slots

std::optional<int> first_empty_slot()
{
  for (int slot = 0; slot < cheat_count; ++slot) {
    if (frontend.cheats[slot].status == cheat_empty)
      return slot;
  }
  return std::nullopt;
}

int slot_for_new_cheat()
{
  return first_empty_slot().value_or(cheat_menu_slot);
}

// Fills the empty slots; with none empty, the first match replaces the selected cheat.
void add_matches()
{
  if (cheat_matches.empty())
    notice("No address to add !");
  for (const uInt16 address : cheat_matches) {
    frontend.cheats[slot_for_new_cheat()] =
        cheat_make(cheat_enabled, address, cheat_poke_value, "Cheat " + text_hex(address, 4));
    // Tested after the write, so that at least one match goes in. With two empty slots and six
    // matches, two are added, and the loop ends before a third would replace the selected cheat.
    if (!first_empty_slot())
      break;
  }
  buttons_wait_release(); // a repeat would find the slots full, and replace a cheat
}

// LEFT and RIGHT choose the slot, and A and B carry the command out.
menu_action on_slot(std::function<void(uInt32 button)> command)
{
  return [command](uInt32 button) {
    if (button & buttons_dpad)
      step_around(cheat_menu_slot, button == BUTTON_RIGHT, 0, cheat_count - 1);
    else
      command(button);
    return menu_stay;
  };
}

menu_action on_cheat(void (*command)(cheat_entry& cheat, uInt32 button))
{
  // The commands passed here can rely on a filled slot, since an empty one is answered with a
  // notice. toggled_status needs this, as it would turn an empty slot into an enabled one.
  return on_slot([command](uInt32 button) {
    cheat_entry& cheat = frontend.cheats[cheat_menu_slot];
    if (cheat.status == cheat_empty)
      notice("Cheat is empty !");
    else
      command(cheat, button);
  });
}

uInt8 toggled_status(const cheat_entry& cheat)
{
  return cheat.status == cheat_enabled ? cheat_disabled : cheat_enabled;
}

void toggle_cheat(cheat_entry& cheat, uInt32)
{
  cheat.status = toggled_status(cheat);
}

void step_cheat_value(cheat_entry& cheat, uInt32 button)
{
  cheat.value += button == BUTTON_A ? 1 : -1;
}

void delete_cheat(cheat_entry& cheat, uInt32)
{
  cheat = {};
}

// All follow the first.
void toggle_all()
{
  // cheat_empty stands for "no cheat met yet". With slots empty, enabled, disabled, the second
  // decides on disabled and the third gets the same; if the value is still cheat_empty at the end,
  // there was nothing to toggle.
  uInt8 status = cheat_empty;
  for (cheat_entry& cheat : frontend.cheats) {
    if (cheat.status == cheat_empty)
      continue;
    if (status == cheat_empty)
      status = toggled_status(cheat);
    cheat.status = status;
  }
  if (status == cheat_empty)
    notice("Cheats are empty !");
}

void import_cheat(uInt32)
{
  cheat_list_import(slot_for_new_cheat());
}

void load()
{
  menu_request_file(menu, FILE_TYPE_CHT);
}

void reset()
{
  notice("Reset cheat !");
  cheats_clear();
}

std::string slot_text(const cheat_entry& cheat)
{
  if (cheat.status == cheat_empty)
    return "[ ]     -   Empty";
  return (cheat.status == cheat_enabled ? "[X] " : "[ ] ") + text_hex(cheat.address, 4) + "-" +
         text_hex(cheat.value, 2) + " " + cheat.comment;
}

// L and R may be the beginning of START + L + R, so each acts only when it is let go without
// another button having joined it.
std::optional<menu_next> shortcut(uInt32 buttons)
{
  buttons_check_quit_chord(buttons);
  if (!(buttons & buttons_shoulders))
    return std::nullopt;

  // Collects every button held until all are up, so the comparisons below succeed only for L or R
  // alone. L followed by a direction, for example, does nothing.
  const uInt32 held = buttons_wait_release_or_quit();
  if (held == BUTTON_LTRIGGER) {
    keymap_menu();
    return menu_leave;
  }
  if (held == BUTTON_RTRIGGER)
    reset();
  return menu_stay_ready;
}

// clang-format off
const std::vector<menu_item> items = {
  {"Scan Old   :",  15, show_byte(cheat_scan_old),   steps_and_searches(cheat_scan_old)},
  {"Scan New   :",  25, show_byte(cheat_scan_new),   steps_and_searches(cheat_scan_new)},
  {"Poke Value :",  35, show_byte(cheat_poke_value), steps_and_searches(cheat_poke_value)},
  {"Add Cheat  :",  45, first_matches,               runs(add_matches)},
  {"Save RAM",      55, {}, runs(save_ram)},

  {"Enable : ",     75, {}, on_cheat(toggle_cheat)},
  {"All    : ",     85, {}, runs(toggle_all)},
  {"Value  : ",     95, {}, on_cheat(step_cheat_value)},
  {"Import : ",    105, {}, on_slot(import_cheat)},
  {"Edit   : ",    115, {}, runs(cheat_menu_edit_list)},

  {"Delete : ",    135, {}, on_cheat(delete_cheat), colour_notice},

  {"Load cheat",   185, {}, runs(load, menu_stay_ready)},
  {"Save cheat",   195, {}, runs(cheat_menu_save, menu_stay_ready)},
  {"Reset cheat",  205, {}, runs(reset)},

  {"Back to Menu", 225, {}, runs([] {}, menu_leave)},
};

const menu_screen menu = {items, cheat_menu_item, 130, {190, 180},
                          cheat_menu_draw, buttons_next_press, shortcut};
// clang-format on

// A second line of matches pushes the later items down, except the last, which has no room.
void draw_items()
{
  const bool two_lines = cheat_match_count >= matches_per_line;
  for (int index = 0; index < int(items.size()); ++index) {
    const int push = two_lines && index > add_item ? line_height : 0;
    // The limit keeps pushed items from going below the last one, and the last one where it is.
    menu_draw_item(menu, index, std::min(items[index].y + push, items.back().y));
  }
  menu_draw_text(menu.value_x, items[add_item].y + line_height, further_matches(),
                 cheat_menu_item == add_item ? colour_highlight : colour_item);
}

} // namespace

int cheat_menu()
{
  // Only the first visit takes a snapshot by itself. Later visits keep the old one, so that the
  // game can be played between snapshot and search; the search is still repeated, because memory
  // has changed since.
  if (!cheat_has_snapshot())
    cheat_take_snapshot();
  cheat_search();
  return menu_run(menu);
}

void cheat_menu_draw()
{
  help_picture_show();
  draw_items();
  for (int slot = 0; slot < cheat_count; ++slot) {
    menu_draw_text(menu.value_x, 65 + line_height * slot,
                   text_pad(slot_text(frontend.cheats[slot]), 36),
                   slot == cheat_menu_slot ? colour_chosen_slot : colour_item);
  }
  menu_draw_footer();
}

void cheat_menu_edit_list()
{
  editor_run(cheat_list_path().c_str());
  // The list in memory is now out of date. Dropping it makes the next import read the edited file.
  cheat_list_forget();
}

void cheat_menu_save()
{
  menu_report_save(menu, cheats_save() == 0);
}
