#pragma once

// Runs the command of a hot key (a key_id); any other id does nothing. None shows a message.
void hotkey_action(int id);
