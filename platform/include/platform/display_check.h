#pragma once
// Whether this machine can show a window at all.
//
// SDL silently falls back to its offscreen driver when no display is
// available, so a program started outside a desktop session would run
// invisibly. The window code asks here first and refuses to start instead.
#include <string>

// "" when a window can be opened: a video driver was chosen explicitly
// through SDL_VIDEODRIVER (tests choose "offscreen"), or DISPLAY or
// WAYLAND_DISPLAY is set. Otherwise the reason, e.g. "DISPLAY is not set".
std::string MissingDisplayReason();

// true when the video driver draws nowhere visible ("offscreen", "dummy"),
// whether chosen through SDL_VIDEODRIVER or already running in SDL.
bool HeadlessVideoDriver();
