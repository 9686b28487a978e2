/*
 * Drains SDL's queue, turns each event the game uses into a PlatformEvent and passes it to every
 * registered sink in registration order; events with no translation, such as key repeats or other
 * window events, are dropped. Sinks live in one function-local list of (function, context) pairs
 * compared as pairs, so one function may be registered with several contexts. A quit event clears
 * the return value, but draining goes on, so sinks still see everything queued.
 */
#include "platform/event_pump.h"

#include "platform/game_controller.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Function-local so the list exists before any sink registers, whatever the order of static
// initialisation.
std::vector<std::pair<PlatformEventSink, void*>>& Sinks()
{
    static std::vector<std::pair<PlatformEventSink, void*>> sinks;
    return sinks;
}

// SDL numbers mouse buttons left 1, middle 2, right 3, X1 4, X2 5; the input
// layout the game reads has left 0, right 1, middle 2, then the extra ones.
int ButtonIndex(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // X1 (4) and X2 (5) become 3 and 4.
    default: return sdlButton - 1;
    }
}

std::optional<PlatformEvent> Translate(const SDL_Event& sdl)
{
    PlatformEvent event;
    switch (sdl.type) {
    case SDL_QUIT:
        event.type = PlatformEventType::Quit;
        return event;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats held keys; only the first press and the release pass, so a sink sees each
        // key go down once.
        if (sdl.key.repeat)
            return std::nullopt;
        event.type = sdl.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
        event.scancode = sdl.key.keysym.scancode;
        return event;
    case SDL_MOUSEMOTION:
        event.type = PlatformEventType::MouseMotion;
        event.dx = sdl.motion.xrel;
        event.dy = sdl.motion.yrel;
        return event;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.type = sdl.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::MouseButtonDown
                                                     : PlatformEventType::MouseButtonUp;
        event.button = ButtonIndex(sdl.button.button);
        return event;
    case SDL_MOUSEWHEEL:
        event.type = PlatformEventType::MouseWheel;
        // Flipped wheels report inverted y; negating it keeps away from the user positive, e.g. a
        // flipped notch of -1 gives dy 1.
        event.dy = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        return event;
    case SDL_WINDOWEVENT:
        switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event.type = PlatformEventType::Quit;
            return event;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.type = PlatformEventType::FocusGained;
            return event;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.type = PlatformEventType::FocusLost;
            return event;
        default:
            return std::nullopt;
        }
    // SDL numbers pad buttons and axes as PadButton and PadAxis do.
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Buttons and axes beyond the shared numbering are dropped, so sinks can index arrays of
        // kPadButtonCount and kPadAxisCount with them.
        if (sdl.cbutton.button >= kPadButtonCount)
            return std::nullopt;
        event.type = sdl.type == SDL_CONTROLLERBUTTONDOWN ? PlatformEventType::PadButtonDown
                                                          : PlatformEventType::PadButtonUp;
        event.pad = sdl.cbutton.which;
        event.button = sdl.cbutton.button;
        return event;
    case SDL_CONTROLLERAXISMOTION:
        if (sdl.caxis.axis >= kPadAxisCount)
            return std::nullopt;
        event.type = PlatformEventType::PadAxisMotion;
        event.pad = sdl.caxis.which;
        event.axis = sdl.caxis.axis;
        event.value = sdl.caxis.value;
        return event;
    case SDL_CONTROLLERDEVICEADDED:
        event.type = PlatformEventType::PadAdded;
        // Added events carry a device index, removed ones a joystick instance id, hence device
        // here and pad below.
        event.device = sdl.cdevice.which;
        return event;
    case SDL_CONTROLLERDEVICEREMOVED:
        event.type = PlatformEventType::PadRemoved;
        event.pad = sdl.cdevice.which;
        return event;
    default:
        return std::nullopt;
    }
}

} // namespace

void AddEventSink(PlatformEventSink sink, void* context)
{
    auto& sinks = Sinks();
    // Adding a pair that is already present does nothing, so a sink is called once per event
    // however often it registers.
    if (std::find(sinks.begin(), sinks.end(), std::pair{sink, context}) == sinks.end())
        sinks.emplace_back(sink, context);
}

void RemoveEventSink(PlatformEventSink sink, void* context)
{
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), std::pair{sink, context}), sinks.end());
}

bool PumpEvents()
{
    bool keepRunning = true;
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
        const std::optional<PlatformEvent> event = Translate(sdl);
        if (!event)
            continue;
        if (event->type == PlatformEventType::Quit)
            keepRunning = false;
        // A copy: a sink may register or remove sinks while we deliver.
        const auto sinks = Sinks();
        for (const auto& [sink, context] : sinks)
            sink(*event, context);
    }
    return keepRunning;
}
