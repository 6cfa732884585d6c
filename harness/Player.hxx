#pragma once

// What a script on the ScriptedPlatform is written in: the things a player does and sees. Whatever
// cannot be done throws.

#include <optional>
#include <string>

#include "frontend/menu.hxx"
#include "harness/ScriptedPlatform.hxx"

namespace Player {

using ScriptedPlatform::wait;

// Each of these buttons goes down or up, lowest bit first, and the program reads that.
void hold(uInt32 buttons);
void release(uInt32 buttons);

// Waits until the program listens, then presses briefly. Whatever message follows is still showing.
void tap(uInt32 button, int times = 1);
void tapWith(uInt32 heldButtons, uInt32 button);

// Waits until messages are over.
void settle();

// Moves the highlight down to the item that has this text; choose() then presses A.
void highlight(const std::string& item);
void choose(const std::string& item);

// From the main menu; the file is in the folder where the browser opens.
void loadRom(const std::string& file);

// On the on-screen keyboard, which is up. The text may hold vkeyboard_codes.
void type(const std::string& text);

// Reads the screen's pixels. sees() also gives the text a few seconds to appear.
std::optional<point> find(const std::string& text, std::optional<rgb> colour = {});
bool sees(const std::string& text, std::optional<rgb> colour = {});
uInt16 pixelAt(int x, int y);

void savePicture(const std::string& path);

} // namespace Player
