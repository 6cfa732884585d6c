#pragma once

// Opens the display, shows the splash picture and makes the surfaces that the screens need. 1, or 0
// with the reason in SDL_GetError().
int video_init();

void splash_show();
