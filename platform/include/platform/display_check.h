#pragma once
// Whether this machine can show a window at all.
//
// When no display can be reached SDL silently falls back to its offscreen
// driver, so a program started outside a desktop session, or with DISPLAY
// naming a server that is not there, would run for ever with no window.
// Both programs start their video through StartVideoOnDisplay, which refuses
// that fallback and says which display could not be opened.
#include <string>

// "" when a window may be tried: a video driver was chosen explicitly
// through SDL_VIDEODRIVER (tests choose "offscreen"), or DISPLAY or
// WAYLAND_DISPLAY is set. Otherwise the reason, "neither DISPLAY nor
// WAYLAND_DISPLAY is set". Looks at the variables only: whether the display
// they name answers is what StartVideoOnDisplay finds out.
std::string MissingDisplayReason();

// Starts SDL's video. true: it runs on a driver that shows windows, or on the
// driver SDL_VIDEODRIVER asked for (which may be "offscreen" or "dummy").
// false, with SDL's video stopped again: no display was reachable; *whyNot
// (may be null) then names the display that could not be opened, e.g.
// "cannot open the X display \":99\" (DISPLAY)". Balance a true result with
// SDL_QuitSubSystem(SDL_INIT_VIDEO).
bool StartVideoOnDisplay(std::string* whyNot);

// Why running on the video driver `driverName` (as SDL reports it, null when
// none) means the display could not be reached: "" when the driver shows
// windows or was asked for through SDL_VIDEODRIVER, else the message
// StartVideoOnDisplay gives.
std::string UnreachableDisplayReason(const char* driverName);

// true when the video driver draws nowhere visible ("offscreen", "dummy"),
// whether chosen through SDL_VIDEODRIVER or already running in SDL.
bool HeadlessVideoDriver();
