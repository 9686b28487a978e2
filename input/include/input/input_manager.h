#pragma once
// InputManager: keyboard, mouse and an optional game controller, read once
// per frame, with the current and the previous frame's keyboard and mouse
// state side by side so callers can ask both "is it down" and "was it
// released in this frame".
//
// The window system's events reach the manager through the platform's
// event pump (platform/event_pump.h): PumpEvents delivers them between
// frames into a live state, and InputUpdate takes a snapshot of that state as
// the frame's current state. A tap shorter than a frame still counts: a key
// or button pressed and released between two updates reads as down in the
// previous update and released in this one. Several taps between two
// updates count once, and a held key let go and pressed again between two
// updates stays down. While the window has the focus the mouse is captured
// (hidden cursor, relative motion only); losing the focus releases it and
// lets go of every key and button.
#include "platform/event_pump.h"
#include "platform/game_controller.h"

#include <cstdint>

// The mouse as the game reads it: motion since the previous update, in mouse
// counts (lZ: the wheel, 120 per notch), and one byte per button (0x80 = down;
// 0 left, 1 right, 2 middle, 3 and 4 the side buttons).
struct MouseState {
    int32_t lX = 0, lY = 0, lZ = 0;
    uint8_t rgbButtons[8] = {};
};

template <typename T>
class SharedInstance;

class InputManager {
public:
    // The single instance: created by the first Acquire, deleted by the
    // Release that balances the last Acquire. Null only if it could not be allocated.
    static InputManager* Acquire();
    static void Release();

    // Starts reading events for the window (GrWindowHandle) and opens the
    // first game controller when one is attached. instance is not used.
    // Returns false when window is null. A missing controller is no failure.
    bool InputInit(void* window, void* instance);

    // Once per frame, before any query of the frame: the current states
    // become the previous ones and the live states the current ones, except
    // that a press or a release since the last update is never lost (see the
    // top of this file).
    void InputUpdate();

    // Key codes are those of key_codes.h; codes outside 0-255 are never down.
    bool KeyDown(int key) const;
    // Down in the previous frame and up in this one.
    bool KeyReleased(int key) const;
    // 1 + the lowest code released in this frame, or 0 when none was
    // (code 255 also gives 0: 256 does not fit the game's byte-sized codes).
    int FirstReleasedKey() const;

    // Relative motion of the current frame.
    void MouseMotion(int* x, int* y) const;
    // Button 0-7: down in this frame / up now and down in the previous frame.
    bool MouseButtonDown(int button) const;
    bool MouseButtonReleased(int button) const;

    // A game controller was opened by InputInit.
    bool JoystickPresent() const;
    // The controller's state as read by the latest InputUpdate.
    const GameControllerState& JoystickState() const { return m_Joystick; }

    // Feeds one event into the live state; PumpEvents calls this for every
    // event, tests may call it directly.
    void HandleEvent(const PlatformEvent& event);

private:
    friend class SharedInstance<InputManager>;
    InputManager() = default;
    ~InputManager();
    static void EventSink(const PlatformEvent& event, void* context);
    void ReleaseEverything();

    uint8_t m_Keys[2][256] = {};   // [m_Current] and [1 - m_Current]
    MouseState m_Mouse[2] = {};
    int m_Current = 0;
    uint8_t m_LiveKeys[256] = {};
    MouseState m_LiveMouse;        // motion accumulates until the next update
    // Went down since the last update, so InputUpdate can tell a tap from a
    // key or button that stayed up.
    bool m_PressedKeys[256] = {};
    bool m_PressedButtons[8] = {};
    GameControllerState m_Joystick;
    bool m_Initialised = false;
};
