/*
 * Keeps the list of open SDL game controllers and a started flag; pads are opened by device index
 * and found again by joystick instance id, the id their events carry. Start must come first:
 * opening returns -1 until it has, and stopping closes every pad before releasing the subsystem.
 */
#include "platform/game_controller.h"

#include "sdl_shutdown.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The open pads; SDL owns what they point to until SDL_GameControllerClose.
std::vector<SDL_GameController*> g_Pads;
bool g_Started = false;

// These checks keep the event pump's direct use of SDL's numbers as PadButton and PadAxis values
// valid; a different SDL layout stops the build.
static_assert(SDL_CONTROLLER_AXIS_MAX == kPadAxisCount);
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(PadAxis::TriggerRight));
static_assert(SDL_CONTROLLER_BUTTON_MAX == kPadButtonCount);
static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(PadButton::A));
static_assert(SDL_CONTROLLER_BUTTON_START == static_cast<int>(PadButton::Start));
static_assert(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER == static_cast<int>(PadButton::RightShoulder));
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(PadButton::DpadRight));
static_assert(SDL_CONTROLLER_BUTTON_TOUCHPAD == static_cast<int>(PadButton::Touchpad));

SDL_JoystickID PadId(SDL_GameController* pad)
{
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

} // namespace

bool GameControllersStart()
{
    if (g_Started)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Game controllers unavailable: %s\n", SDL_GetError());
        return false;
    }
    g_Started = true;
    // Joystick devices that SDL does not map as controllers are skipped; an open failure only
    // prints a line.
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_IsGameController(device))
            GameControllerOpenDevice(device);
    return true;
}

void GameControllersStop()
{
    if (!g_Started)
        return;
    for (SDL_GameController* pad : g_Pads)
        SDL_GameControllerClose(pad);
    g_Pads.clear();
    // Cleared before the subsystem stops, so a later start initialises it again.
    g_Started = false;
    StopSdlSubsystems(SDL_INIT_GAMECONTROLLER);
}

int GameControllerOpenDevice(int device)
{
    if (!g_Started)
        return -1;
    if (device < 0 || device >= SDL_NumJoysticks() || !SDL_IsGameController(device)) {
        std::fprintf(stderr, "Game controller %d cannot be opened: no such pad\n", device);
        return -1;
    }
    // Looked up before opening, so a device that is already open returns its id without being
    // opened twice.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    const auto open = std::find_if(g_Pads.begin(), g_Pads.end(),
                                   [id](SDL_GameController* pad) { return PadId(pad) == id; });
    if (open != g_Pads.end())
        return id;
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    if (!pad) {
        std::fprintf(stderr, "Game controller %d cannot be opened: %s\n", device, SDL_GetError());
        return -1;
    }
    g_Pads.push_back(pad);
    return PadId(pad);
}

void GameControllerClose(int pad)
{
    const auto open = std::find_if(g_Pads.begin(), g_Pads.end(),
                                   [pad](SDL_GameController* p) { return PadId(p) == pad; });
    if (open == g_Pads.end())
        return;
    SDL_GameControllerClose(*open);
    g_Pads.erase(open);
}

// Counts open pads only; pads SDL sees but could not open are not counted.
int GameControllerCount() { return static_cast<int>(g_Pads.size()); }
