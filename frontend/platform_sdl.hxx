#pragma once

// What the handheld and the desktop share: their clock, display and keys all come through SDL.

#include <SDL.h>

#include "frontend/platform.hxx"

// `button_of` answers the button that a key works, or 0.
platform_event platform_translate(const SDL_Event& event, uInt32 (*button_of)(const SDL_keysym&));
