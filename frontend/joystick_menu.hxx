#pragma once

// Edits a copy of the joystick options. Answers 1.
int joystick_menu();

void joystick_menu_draw();
