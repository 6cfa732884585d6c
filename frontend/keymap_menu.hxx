#pragma once

// Edits a copy of the three mapping sets, and chooses the on-screen keyboard's skin.
void keymap_menu();

void keymap_menu_draw();
