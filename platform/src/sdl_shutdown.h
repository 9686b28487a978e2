#pragma once
// SDL is started one subsystem at a time (video with the window, game
// controllers with the input manager) and shut down as a whole once the last
// of them stops: only SDL_Quit closes what SDL opened on its own behalf, such
// as its connection to the session bus.
#include <cstdint>

// SDL_QuitSubSystem(subsystems), then SDL_Quit when no subsystem is left.
void StopSdlSubsystems(uint32_t subsystems);
