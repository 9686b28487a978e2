/*
 * Builds SDL game-controller events field by field and pushes them onto SDL's event queue. Push
 * reports success only when SDL_PushEvent returned 1, so a filtered or failed push gives false.
 */
#include "pushed_pad_events.h"

#include <SDL.h>

namespace {

bool Push(SDL_Event event) { return SDL_PushEvent(&event) == 1; }

} // namespace

bool PushPadButton(PadButton button, bool down, int pad)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return Push(event);
}

bool PushPadAxis(PadAxis axis, int value, int pad)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<Uint8>(axis);
    // This cast does not clamp values outside -32768..32767.
    event.caxis.value = static_cast<Sint16>(value);
    return Push(event);
}

bool PushPadAdded(int device)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEADDED;
    // A plugged-in pad is named by its device index, not by the pad id that PushPadRemoved takes.
    event.cdevice.which = device;
    return Push(event);
}

bool PushPadRemoved(int pad)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = pad;
    return Push(event);
}
