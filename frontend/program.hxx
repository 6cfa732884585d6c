#pragma once

// The program's beginning and end.

// All that main() does. It ends through program_quit().
int program_run();

// Sets the front end up and hands over to the emulator.
int front_start();
void front_init();

[[noreturn]] void program_quit(int status);
void exit_handler();
