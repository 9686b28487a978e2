/*
 * Keeps a live keyboard, mouse and pad state that platform events write, and once per frame in
 * InputUpdate turns it into a double-buffered pair of snapshots that every query reads.
 * HandleEvent writes only the live arrays and the "pressed since" flags. InputUpdate flips
 * m_Current, folds the pads into a copy of the live keys, rewrites the old frame so taps survive,
 * copies live into current and clears the per-frame accumulators. Queries compare
 * m_Keys[m_Current] with m_Keys[1 - m_Current], so they describe the span between the last two
 * updates. InputInit must run before events can arrive, and the destructor undoes it only after a
 * successful InputInit.
 */
#include "input/input_manager.h"

#include "core/shared_instance.h"
#include "input/key_mapping.h"
#include "input/pad_mapping.h"
#include "platform/gl_window.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint8_t kDown = 0x80;       // bit 7 of a key or button byte
// An event's dy counts notches, so two notches in one frame add 240 to lZ.
constexpr int kWheelNotch = 120;      // mouse counts per wheel notch
constexpr int kMouseButtons = 8;

// Bounds every index into the 256-entry key arrays.
bool ValidKey(int key) { return key >= 0 && key < 256; }
bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

// One key or button at an update: `previous` holds the state of the last
// update, `live` the state now, `pressed` whether it went down since. A tap
// within the frame (up before, pressed and let go since, up now) is written
// back as down in the previous state, so it reads as released now.
void KeepTap(uint8_t& previous, uint8_t live, bool pressed)
{
    // Example: previous 0, pressed true, live 0 turns previous into kDown, so KeyReleased sees
    // down-then-up. If live is still down, nothing is rewritten and the key simply reads as
    // pressed; if previous was already down, a release and a new press leave it down throughout.
    if (!(previous & kDown) && pressed && !(live & kDown))
        previous = kDown;
}

} // namespace

InputManager* InputManager::Acquire() { return SharedInstance<InputManager>::Acquire(); }

void InputManager::Release() { SharedInstance<InputManager>::Release(); }

// Nothing was registered or started unless InputInit succeeded, so there is nothing to undo
// otherwise.
InputManager::~InputManager()
{
    if (!m_Initialised)
        return;
    GameControllersStop();
    GlWindowCaptureMouse(false);
    RemoveEventSink(&InputManager::EventSink, this);
}

bool InputManager::InputInit(void* window, void* /*instance*/)
{
    if (!window)
        return false;
    // From here on, pumped events reach HandleEvent through EventSink with this as context; the
    // destructor removes the same pair.
    AddEventSink(&InputManager::EventSink, this);
    // An unfocused window captures the mouse later, at its FocusGained event.
    if (GlWindowHasFocus())
        GlWindowCaptureMouse(true);
    GameControllersStart();
    m_Initialised = true;
    return true;
}

void InputManager::EventSink(const PlatformEvent& event, void* context)
{
    static_cast<InputManager*>(context)->HandleEvent(event);
}

void InputManager::HandleEvent(const PlatformEvent& event)
{
    switch (event.type) {
    case PlatformEventType::KeyDown:
    case PlatformEventType::KeyUp:
        // Scancodes without a game code map to 0 and are dropped, so key index 0 is never written
        // here.
        if (const int key = KeyCodeFromScancode(event.scancode)) {
            const bool down = event.type == PlatformEventType::KeyDown;
            m_LiveKeys[key] = down ? kDown : 0;
            // OR-ed, so a press followed by a release in the same frame keeps the flag until
            // InputUpdate clears it.
            m_PressedKeys[key] |= down;
        }
        break;
    case PlatformEventType::MouseMotion:
        // Motion adds up over all events of the frame; InputUpdate zeroes it.
        m_LiveMouse.lX += event.dx;
        m_LiveMouse.lY += event.dy;
        break;
    case PlatformEventType::MouseWheel:
        m_LiveMouse.lZ += event.dy * kWheelNotch;
        break;
    case PlatformEventType::MouseButtonDown:
    case PlatformEventType::MouseButtonUp:
        if (ValidButton(event.button)) {
            const bool down = event.type == PlatformEventType::MouseButtonDown;
            m_LiveMouse.rgbButtons[event.button] = down ? kDown : 0;
            m_PressedButtons[event.button] |= down;
        }
        break;
    case PlatformEventType::FocusGained:
        GlWindowCaptureMouse(true);
        break;
    case PlatformEventType::FocusLost:
        // Keys released while another window has the focus never reach us:
        // let go of everything rather than leave a key stuck down.
        ReleaseEverything();
        GlWindowCaptureMouse(false);
        m_LiveFocusLost = true;
        break;
    case PlatformEventType::PadButtonDown:
    case PlatformEventType::PadButtonUp:
    case PlatformEventType::PadAxisMotion:
    case PlatformEventType::PadAdded:
    case PlatformEventType::PadRemoved:
        HandlePadEvent(event);
        break;
    case PlatformEventType::Quit:
        break;
    }
}

void InputManager::HandlePadEvent(const PlatformEvent& event)
{
    switch (event.type) {
    case PlatformEventType::PadButtonDown:
    case PlatformEventType::PadButtonUp:
        if (event.button >= 0 && event.button < kPadButtonCount) {
            const bool down = event.type == PlatformEventType::PadButtonDown;
            LivePad(event.pad).buttons[event.button] = down ? kDown : 0;
            const int key = KeyCodeFromPadButton(static_cast<PadButton>(event.button));
            // Only the pressed flag is set here; a held button reaches the key state through
            // TakePadState at the update, and together the two make a tap on A read as an Enter
            // release.
            if (m_PadButtonsAsKeys && key)
                m_PressedKeys[key] |= down;
        }
        break;
    case PlatformEventType::PadAxisMotion:
        if (event.axis >= 0 && event.axis < kPadAxisCount)
            LivePad(event.pad).axes[event.axis] = static_cast<int16_t>(event.value);
        break;
    case PlatformEventType::PadAdded:
        // Opening the device only: the pad's live entry appears at its first button or axis event
        // through LivePad.
        GameControllerOpenDevice(event.device);
        break;
    case PlatformEventType::PadRemoved:
        GameControllerClose(event.pad);
        // With its entry gone, the pad's held buttons and axes stop feeding TakePadState.
        std::erase_if(m_LivePads, [&](const LivePadState& live) { return live.pad == event.pad; });
        break;
    default:
        break;
    }
}

// Linear search by id; an unknown id gets a zeroed entry. The returned reference lasts only until
// m_LivePads next grows or shrinks.
GameControllerState& InputManager::LivePad(int pad)
{
    for (LivePadState& live : m_LivePads)
        if (live.pad == pad)
            return live.state;
    m_LivePads.push_back({pad, {}});
    return m_LivePads.back().state;
}

void InputManager::ReleaseEverything()
{
    // A press that came just before the focus went is dropped, not turned
    // into a release that would act.
    std::memset(m_LiveKeys, 0, sizeof m_LiveKeys);
    std::memset(m_PressedKeys, 0, sizeof m_PressedKeys);
    m_LiveMouse = MouseState{};
    std::memset(m_PressedButtons, 0, sizeof m_PressedButtons);
    // Pad state goes too; the caller sets m_LiveFocusLost.
    m_LivePads.clear();
}

void InputManager::TakePadState(uint8_t* keys)
{
    m_Joystick = GameControllerState{};
    // Buttons are OR-ed across pads; for each axis the larger magnitude wins and ties keep the
    // earlier pad. Example: pad values -20000 and 15000 give -20000.
    for (const LivePadState& live : m_LivePads) {
        for (int button = 0; button < kPadButtonCount; ++button) {
            if (!(live.state.buttons[button] & kDown))
                continue;
            m_Joystick.buttons[button] = kDown;
            if (const int key = KeyCodeFromPadButton(static_cast<PadButton>(button)); key && m_PadButtonsAsKeys)
                keys[key] = kDown;
        }
        for (int axis = 0; axis < kPadAxisCount; ++axis)
            if (std::abs(live.state.axes[axis]) > std::abs(m_Joystick.axes[axis]))
                m_Joystick.axes[axis] = live.state.axes[axis];
    }
}

void InputManager::InputUpdate()
{
    ++m_UpdateCount;
    // The old current frame becomes the previous one, and KeepTap edits it before the new current
    // frame is written.
    const int previous = m_Current;
    m_Current = 1 - m_Current;
    uint8_t liveKeys[256];
    std::memcpy(liveKeys, m_LiveKeys, sizeof liveKeys);
    // Pads are folded into a copy, so m_LiveKeys keeps keyboard state only and a released pad
    // button reads as a key release at the next update.
    TakePadState(liveKeys);
    for (int key = 0; key < 256; ++key)
        KeepTap(m_Keys[previous][key], liveKeys[key], m_PressedKeys[key]);
    std::memcpy(m_Keys[m_Current], liveKeys, sizeof liveKeys);
    // Cleared so the next frame sees only presses made after this update.
    std::memset(m_PressedKeys, 0, sizeof m_PressedKeys);

    for (int button = 0; button < kMouseButtons; ++button)
        KeepTap(m_Mouse[previous].rgbButtons[button], m_LiveMouse.rgbButtons[button], m_PressedButtons[button]);
    m_Mouse[m_Current] = m_LiveMouse;
    std::memset(m_PressedButtons, 0, sizeof m_PressedButtons);
    // Button bytes stay as live state; only motion restarts from zero.
    m_LiveMouse.lX = m_LiveMouse.lY = m_LiveMouse.lZ = 0;
    // FocusLost is true for exactly one frame after the event.
    m_FocusLost = m_LiveFocusLost;
    m_LiveFocusLost = false;
}

bool InputManager::KeyDown(int key) const
{
    return ValidKey(key) && (m_Keys[m_Current][key] & kDown);
}

bool InputManager::KeyReleased(int key) const
{
    return ValidKey(key) && (m_Keys[1 - m_Current][key] & kDown) && !(m_Keys[m_Current][key] & kDown);
}

int InputManager::FirstReleasedKey() const
{
    // Stops before 255 so key + 1 fits a byte; releasing key 30 returns 31.
    for (int key = 0; key < 255; ++key)
        if (KeyReleased(key))
            return key + 1;
    return 0;
}

void InputManager::MouseMotion(int* x, int* y) const
{
    *x = m_Mouse[m_Current].lX;
    *y = m_Mouse[m_Current].lY;
}

bool InputManager::MouseButtonDown(int button) const
{
    return ValidButton(button) && m_Mouse[m_Current].rgbButtons[button] != 0;
}

bool InputManager::MouseButtonReleased(int button) const
{
    return ValidButton(button) && m_Mouse[m_Current].rgbButtons[button] == 0 &&
           (m_Mouse[1 - m_Current].rgbButtons[button] & kDown);
}

// Asks the controller system, so an opened pad counts even before it has sent any event.
bool InputManager::JoystickPresent() const { return GameControllerCount() > 0; }

double InputManager::PadAxisPosition(PadAxis axis) const
{
    // An out-of-range axis returns 0 before m_Joystick.axes is indexed.
    const int index = static_cast<int>(axis);
    if (index < 0 || index >= kPadAxisCount)
        return 0.0;
    return ::PadAxisPosition(axis, m_Joystick.axes[index]);
}
