/*
 * Turns the platform's single events into a word of held buttons, and builds the waiting calls on
 * it. Every read goes through buttons_read, which takes at most one event, updates held_buttons
 * and steps the volume, so a held volume key repeats only while something keeps reading. The waits
 * loop in read_until until their condition holds. The repeat calls compare each state with the
 * caller's `previous`, which has to be kept from one call to the next.
 */
#include "frontend/buttons.hxx"

#include "frontend/audio.hxx"
#include "frontend/platform.hxx"
#include "frontend/program.hxx"

namespace {

constexpr uInt32 slow_poll_ms = 100;
constexpr uInt32 first_volume_repeat_us = 300000;
constexpr uInt32 volume_repeat_us = 100000;

uInt32 held_buttons = 0;

struct
{
  uInt32 button = 0; // the one that is repeating
  uInt32 last_step_us = 0;
  bool has_repeated = false;
} volume_key;

button_state read_now()
{
  button_state state;
  buttons_read(&state);
  return state;
}

button_state read_after_slow_wait()
{
  button_state state;
  buttons_wait_press(&state);
  return state;
}

template <typename Accept>
button_state read_until(Accept accept, button_state (*read)() = read_now)
{
  for (;; platform_idle()) {
    const button_state state = read();
    if (accept(state))
      return state;
  }
}

bool is_due(const button_state& state, const button_state& previous, uInt32 delay_us)
{
  // The unsigned difference survives the wrap of the clock: from 4294967000 to 704 it is 1000.
  return state.buttons != previous.buttons || state.time_us - previous.time_us >= delay_us;
}

uInt32 next_press(button_state& previous, button_state (*read)())
{
  const auto accept = [&](const button_state& state) {
    return state.buttons != 0 && is_due(state, previous, repeat_delay_us);
  };
  // A release leaves `previous` alone, so a second tap of the same button counts only once the
  // delay has passed since the last accepted press. A fresh `previous` of 0 accepts any press at
  // once.
  previous = read_until(accept, read);
  return previous.buttons;
}

} // namespace

int buttons_read(button_state* out)
{
  const uInt32 now_us = platform_ticks() * 1000;
  const platform_event event = platform_poll();
  switch (event.kind) {
  case platform_event::button_down: held_buttons |= event.button; break;
  case platform_event::button_up: held_buttons &= ~event.button; break;
  case platform_event::quit: program_quit(0);
  case platform_event::none: break;
  }

  *out = {held_buttons, now_us};
  buttons_volume_repeat(out);
  return out->buttons != 0;
}

int buttons_wait_press(button_state* out)
{
  while (!buttons_read(out))
    platform_delay(slow_poll_ms);
  return 1;
}

int buttons_wait_release()
{
  read_until([](const button_state& state) { return state.buttons == 0; });
  return 0;
}

uInt32 buttons_wait_any()
{
  return read_after_slow_wait().buttons;
}

int buttons_wait_start()
{
  read_until([](const button_state& state) { return state.buttons & BUTTON_START; });
  return buttons_wait_release();
}

void buttons_volume_repeat(button_state* state)
{
  // With both volume keys held, down wins. A newly pressed key steps at once, again after more
  // than 300000 us, and from then on after more than 100000 us each time. Having no key held is
  // tracked as button 0, so the next press always counts as new.
  const uInt32 button =
      state->buttons & BUTTON_VOLUME_DOWN ? BUTTON_VOLUME_DOWN : state->buttons & BUTTON_VOLUME_UP;
  const bool is_repeat = button == volume_key.button;
  const uInt32 delay_us = volume_key.has_repeated ? volume_repeat_us : first_volume_repeat_us;
  if (is_repeat && state->time_us - volume_key.last_step_us <= delay_us)
    return;

  volume_key = {button, state->time_us, is_repeat};
  if (button == BUTTON_VOLUME_DOWN)
    mixer_volume_down();
  else if (button == BUTTON_VOLUME_UP)
    mixer_volume_up();
}

uInt32 buttons_next_word(button_state& previous, uInt32 delay_us)
{
  previous = read_until([&](const button_state& now) { return is_due(now, previous, delay_us); });
  return previous.buttons;
}

uInt32 buttons_next_press(button_state& previous)
{
  return next_press(previous, read_now);
}

uInt32 buttons_next_press_slowly(button_state& previous)
{
  return next_press(previous, read_after_slow_wait);
}

void buttons_check_quit_chord(uInt32 buttons)
{
  constexpr uInt32 chord = BUTTON_START | buttons_shoulders;
  if ((buttons & chord) == chord)
    program_quit(0);
}

uInt32 buttons_wait_release_or_quit()
{
  // Starts from the buttons already held, because the first read may take the release itself and
  // would then never show them.
  uInt32 seen = held_buttons;
  read_until([&](const button_state& state) {
    buttons_check_quit_chord(state.buttons);
    seen |= state.buttons;
    return state.buttons == 0;
  });
  return seen;
}
