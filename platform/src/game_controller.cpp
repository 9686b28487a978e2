#include "platform/game_controller.h"

#include "sdl_shutdown.h"

#include <SDL.h>

#include <cstdio>

namespace {

SDL_GameController* g_Controller = nullptr;

static_assert(SDL_CONTROLLER_AXIS_MAX == 6, "axes[] holds one entry per SDL axis");
static_assert(SDL_CONTROLLER_BUTTON_MAX == 21, "buttons[] holds one entry per SDL button");

} // namespace

bool GameControllerOpen()
{
    if (g_Controller)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Game controllers unavailable: %s\n", SDL_GetError());
        return false;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !g_Controller; ++i) {
        if (SDL_IsGameController(i))
            g_Controller = SDL_GameControllerOpen(i); // on failure try the next one
    }
    if (!g_Controller)
        StopSdlSubsystems(SDL_INIT_GAMECONTROLLER);
    return g_Controller != nullptr;
}

void GameControllerClose()
{
    if (!g_Controller)
        return;
    SDL_GameControllerClose(g_Controller);
    g_Controller = nullptr;
    StopSdlSubsystems(SDL_INIT_GAMECONTROLLER);
}

bool GameControllerIsOpen() { return g_Controller != nullptr; }

bool GameControllerRead(GameControllerState* state)
{
    if (!g_Controller || !SDL_GameControllerGetAttached(g_Controller))
        return false;
    SDL_GameControllerUpdate();
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        state->axes[axis] = SDL_GameControllerGetAxis(g_Controller, static_cast<SDL_GameControllerAxis>(axis));
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        state->buttons[button] =
            SDL_GameControllerGetButton(g_Controller, static_cast<SDL_GameControllerButton>(button)) ? 0x80 : 0;
    return true;
}
