#pragma once

// The front end's one way into the emulator. Whatever needs a console fails, or does nothing, while
// there is none.

#include "common/Types.hxx"

// Starts "./default.bin" and runs frame after frame, calling back through host/FrontEnd.hxx.
int emulator_main();

// Draws the current frame into the top left corner of the back surface.
void core_render_frame();

void core_reset();

// The events are the codes of Event.
void core_set_event(int event, int value);
void core_set_analog_event(int event, int value);

// 1 when the address is plain memory, RAM or ROM; otherwise 0, and a peek reads 0.
int core_peek(uInt16 address, uInt8* value);
int core_poke(uInt16 address, uInt8 value);
int core_address_space_size();

// 1 when the game runs. A failed load leaves the running game, if there is one, as it was.
int core_load_rom(const char* path);

// 0 for success. A failed load leaves the machine as it was, and a failed save the file.
int core_load_state(const char* path);
int core_save_state(const char* path);
