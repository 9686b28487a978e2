#pragma once
// InputManager: keyboard, mouse and any game pads, read once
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
//
// Pads (game controllers) come the same way: InputInit opens every attached
// pad, a pad plugged in during play is opened and one unplugged is closed
// and its buttons and axes let go. The state of the frame combines all pads.
// A pad button can stand for a key (pad_mapping.h: A Enter, B Escape, the
// d-pad the arrows, ...) once SetPadButtonsAsKeys is on: the key queries
// then see the button as that key, taps within a frame included, so every
// screen that reads Enter also reads A.
#include "platform/event_pump.h"
#include "platform/game_controller.h"

#include <cstdint>
#include <vector>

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

    // Starts reading events for the window (GrWindowHandle) and opens every
    // attached pad. instance is not used. Returns false when window is null.
    // A missing pad, or a pad system that cannot start, is no failure.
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

    // Off at start: pad buttons stand for no key. The game turns it on; the
    // editor, which reads no pad, leaves it off. Takes effect at the next
    // InputUpdate (a tap counts only when it came after the change).
    void SetPadButtonsAsKeys(bool on) { m_PadButtonsAsKeys = on; }

    // A pad is open now.
    bool JoystickPresent() const;
    // The pads as the latest InputUpdate found them: a button is down
    // (0x80) when it is down on any pad; each axis is the raw value of the
    // pad that pushes it furthest from rest.
    const GameControllerState& JoystickState() const { return m_Joystick; }
    // An axis of JoystickState as a position beyond its dead zone
    // (PadAxisPosition): 0 for a resting stick or trigger, sticks -1..1,
    // triggers 0..1.
    double PadAxisPosition(PadAxis axis) const;

    // The window lost the keyboard focus between the previous update and
    // this one (true for that one frame).
    bool FocusLost() const { return m_FocusLost; }

    // InputUpdate calls so far: the number of the current frame.
    unsigned UpdateCount() const { return m_UpdateCount; }

    // Feeds one event into the live state; PumpEvents calls this for every
    // event, tests may call it directly.
    void HandleEvent(const PlatformEvent& event);

private:
    friend class SharedInstance<InputManager>;
    InputManager() = default;
    ~InputManager();
    static void EventSink(const PlatformEvent& event, void* context);
    void ReleaseEverything();
    void HandlePadEvent(const PlatformEvent& event);
    // The live state of the pad with this id, made at its first event.
    GameControllerState& LivePad(int pad);
    // Sets `keys` (a 256-byte key state) down for each held pad button that
    // stands for a key, and the frame's combined pad state.
    void TakePadState(uint8_t* keys);

    uint8_t m_Keys[2][256] = {};   // [m_Current] and [1 - m_Current]
    MouseState m_Mouse[2] = {};
    int m_Current = 0;
    uint8_t m_LiveKeys[256] = {};
    MouseState m_LiveMouse;        // motion accumulates until the next update
    // Went down since the last update, so InputUpdate can tell a tap from a
    // key or button that stayed up.
    bool m_PressedKeys[256] = {};
    bool m_PressedButtons[8] = {};
    // Each pad's state as its events left it, by pad id. A pad's entry goes
    // when the pad is removed, so its held buttons and axes are let go.
    struct LivePadState {
        int pad = 0;
        GameControllerState state;
    };
    std::vector<LivePadState> m_LivePads;
    GameControllerState m_Joystick; // the frame's combined state
    bool m_PadButtonsAsKeys = false;
    bool m_LiveFocusLost = false; // since the last update
    bool m_FocusLost = false;     // the current frame's
    unsigned m_UpdateCount = 0;
    bool m_Initialised = false;
};
