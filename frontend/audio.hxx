#pragma once

// The master volume, and the pause of the sound while the menus are open. The host layer calls
// mixer_get_volume and mixer_apply_volume.

#include "host/FrontEnd.hxx"

void mixer_volume_up();
void mixer_volume_down();

void audio_pause();
void audio_resume();
