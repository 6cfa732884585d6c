#pragma once

// Shows ./help.txt until SELECT is pressed. Answers 1.
int help_view();

// Reads the text, unless it is in memory already.
void help_load();

void help_draw();
