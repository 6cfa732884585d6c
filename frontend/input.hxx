#pragma once

// The buttons during play. input_update_frame and vkeyboard_is_shown, which the frame driver calls,
// are declared in host/FrontEnd.hxx.

#include "host/FrontEnd.hxx"

// Either way, the fire button that auto-fire was holding is released.
void input_set_auto_fire(int enable);

// Centres the paddles and forgets presses and releases that were not yet acted on.
void input_reset_edges();

// The same, and ends the L and R sets.
void input_reset();

// Moves the paddle, if any, that a held button (the number of its bit) turns.
void input_paddle_for_button(int button);
