#pragma once

// A platform for tests and tools, on which the whole program runs against a script. Its clock is
// virtual and moves only when the program waits, so a message costs no time and every run is alike.
//
// The script runs on a thread of its own, but never at the same time as the program: it may look at
// anything the program has, and wait() hands the turn back.

#include <functional>
#include <string>
#include <vector>

#include "frontend/platform.hxx"

namespace ScriptedPlatform {

// Runs the program in the working folder, and asks it to quit when the script is over. An exception
// from the script is printed and ends the process with a failure.
[[noreturn]] void run(const std::function<void()>& script);

bool scriptIsOver();

void wait(uInt32 milliseconds);

// The program takes one event with each read.
void send(platform_event event);
bool hasUnreadEvents();

// True when the program has read everything, and is waiting for more rather than showing a message.
bool isListening();

// The pixels as of the last flip, row after row.
const std::vector<uInt16>& shownPixels();

// Each write, as in "clock 6C 2", "memory 8C 52" or "mixer 4646"; the numbers are hexadecimal.
extern std::vector<std::string> deviceWrites;

} // namespace ScriptedPlatform
