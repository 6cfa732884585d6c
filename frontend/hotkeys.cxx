/*
 * Turns a hot key's id into a change of the record or a call to the module concerned. The input
 * code calls it on a press, not on a release, and leaves more than a second between two calls.
 */
#include "frontend/hotkeys.hxx"

#include "frontend/front_state.hxx"
#include "frontend/input.hxx"
#include "frontend/joystick_options.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/pictures.hxx"
#include "frontend/save_slots.hxx"
#include "frontend/stepping.hxx"

void hotkey_action(int id)
{
  switch (id) {
  case hotkey_fps:
    toggle(frontend.atari_view_fps);
    screen_fill(0); // nothing else draws beside the game's picture
    break;
  case hotkey_joy: toggle(frontend.psp_reverse_analog); break;
  case hotkey_render:
    screen_clear_pages();
    frontend.atari_render_mode = 0; // the next mode, of the one there is
    break;
  case hotkey_load: slot_load_current(); break;
  case hotkey_save: slot_save_current(); break;
  case hotkey_reset:
    screen_clear_pages();
    game_reset();
    break;
  // A plain toggle would leave auto-fire's fire button held down.
  case hotkey_auto_fire: input_set_auto_fire(!frontend.auto_fire_enable); break;
  case hotkey_faster_fire:
  case hotkey_slower_fire:
    // The number is the toggles a second less one, so faster raises it: 0 gives 1 and 19 gives 20.
    step_within(frontend.atari_auto_fire_period, id == hotkey_faster_fire, 0, max_auto_fire_period);
    break;
  case hotkey_screenshot: screenshot_request(); break;
  }
}
