#pragma once
// The event pump: who reads the window system's events, and where they go.
//
// Both programs' main loops have this shape:
//
//     while (!quitRequested && PumpEvents())
//         RunOneFrame();          // RunOneFrame starts with InputUpdate
//
// PumpEvents takes every waiting event without blocking, hands each one, in
// arrival order, to the registered sinks (the input manager registers
// itself), and reports whether the program may go on. Nothing else in the
// programs reads SDL events.

// One window-system event, translated to our own terms.
enum class PlatformEventType {
    Quit,            // the window was closed or the system asked the program to end
    KeyDown,         // scancode pressed (key repeats are not reported)
    KeyUp,           // scancode released
    MouseMotion,     // dx, dy: relative motion in mouse counts
    MouseButtonDown, // button: 0 left, 1 right, 2 middle, 3 and 4 the side buttons
    MouseButtonUp,
    MouseWheel,      // dy: wheel notches, away from the user positive
    FocusGained,     // the window got the keyboard focus
    FocusLost,
    PadButtonDown,   // pad, button (a PadButton, game_controller.h)
    PadButtonUp,
    PadAxisMotion,   // pad, axis (a PadAxis), value (the axis's new position)
    PadAdded,        // device: a pad was plugged in (GameControllerOpenDevice opens it)
    PadRemoved,      // pad: the pad was unplugged (GameControllerClose closes it)
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::Quit;
    int scancode = 0; // keys: USB HID usage code, the same numbers as SDL_Scancode
    int dx = 0;       // motion and wheel
    int dy = 0;
    int button = 0;   // mouse buttons; pad buttons
    int pad = 0;      // pads: the pad id (GameControllerOpenDevice's result)
    int device = 0;   // PadAdded: the device index to open the pad by
    int axis = 0;     // PadAxisMotion
    int value = 0;
};

// A sink receives every event PumpEvents takes. context is passed back as given.
using PlatformEventSink = void (*)(const PlatformEvent& event, void* context);

// Registers a sink (a pair already registered is not added twice).
void AddEventSink(PlatformEventSink sink, void* context);
void RemoveEventSink(PlatformEventSink sink, void* context);

// Takes all waiting events without blocking and delivers them to the sinks.
// Returns false when one of them was a quit event (all are still delivered).
// Needs SDL's video subsystem, i.e. an open window.
bool PumpEvents();
