/*
 * Stops the given SDL subsystems, quitting SDL once none stays initialised.
 */
#include "sdl_shutdown.h"

#include <SDL.h>

void StopSdlSubsystems(uint32_t subsystems)
{
    SDL_QuitSubSystem(subsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}
