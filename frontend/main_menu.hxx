#pragma once

// The hub of the front end. The console stands still while it is open. Answers 1.
int main_menu();

void main_menu_draw();

// Ends the program if the player confirms; otherwise answers 0.
int exit_confirm();

// Opens the editor on the current game's comment.
void comment_edit();
