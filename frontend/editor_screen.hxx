#pragma once

// One visit of the text editor. SELECT saves the text and leaves.
void editor_run(const char* path);

void editor_draw_text();

// Also makes it blink.
void editor_draw_cursor();
