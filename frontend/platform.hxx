#pragma once

// The seam between the program and the machine it runs on. The build links one of
// platform_handheld.cxx, platform_desktop.cxx and harness/ScriptedPlatform.cxx, and nothing above
// knows which. The seam's clock (platform_ticks, platform_delay, platform_idle) is declared with
// the rest of what the host layer calls.

#include "host/FrontEnd.hxx"

struct platform_event
{
  enum kind_type
  {
    none,
    button_down,
    button_up,
    quit
  };

  kind_type kind = none;
  uInt32 button = 0; // a BUTTON_ bit, or 0 for a key that is no button
};

// Called before SDL is started.
void platform_prepare();

// Takes at most one button's event, and never waits.
platform_event platform_poll();

void platform_flip(SDL_Surface* screen);

// The left channel's level is in the low byte and the right one's in the next. -1 on failure.
int platform_write_mixer(int levels);

// The system-on-chip's registers, by byte offset. Write only after a mapping that succeeded.
bool platform_map_registers();
void platform_write_clock_block(uInt32 offset, uInt32 value);
void platform_write_memory_controller(uInt32 offset, uInt16 value);

// The program's last step: releases whatever was mapped, and leaves the files safe on the card.
void platform_shut_down();
