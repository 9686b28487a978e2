#include "input/input_manager.h"

#include "core/shared_instance.h"
#include "input/key_mapping.h"
#include "platform/gl_window.h"

#include <cstring>

namespace {

constexpr uint8_t kDown = 0x80;       // bit 7 of a key or button byte
constexpr int kWheelNotch = 120;      // mouse counts per wheel notch
constexpr int kMouseButtons = 8;

// Bits of m_KeyChanges and m_ButtonChanges.
constexpr uint8_t kPressed = 1;
constexpr uint8_t kLifted = 2;

bool ValidKey(int key) { return key >= 0 && key < 256; }
bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

// One key or button at an update. `previous` holds the state of the last
// update, `live` the state now, `changes` what happened in between.
// A tap within the frame (up before, pressed and lifted since, up now) is
// written back as down in the previous state, so it is released now. A key
// lifted and pressed again since a frame in which it was down is up now and
// comes back down at the next update, so the release is not lost either.
uint8_t Settle(uint8_t& previous, uint8_t live, uint8_t changes)
{
    const bool wasDown = previous & kDown;
    if (!wasDown && (changes & kPressed) && !(live & kDown))
        previous = kDown;
    return wasDown && (changes & kLifted) ? 0 : live;
}

} // namespace

InputManager* InputManager::Acquire() { return SharedInstance<InputManager>::Acquire(); }

void InputManager::Release() { SharedInstance<InputManager>::Release(); }

InputManager::~InputManager()
{
    if (!m_Initialised)
        return;
    GameControllerClose();
    GlWindowCaptureMouse(false);
    RemoveEventSink(&InputManager::EventSink, this);
}

bool InputManager::InputInit(void* window, void* /*instance*/)
{
    if (!window)
        return false;
    AddEventSink(&InputManager::EventSink, this);
    if (GlWindowHasFocus())
        GlWindowCaptureMouse(true);
    GameControllerOpen();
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
        if (const int key = KeyCodeFromScancode(event.scancode)) {
            const bool down = event.type == PlatformEventType::KeyDown;
            m_LiveKeys[key] = down ? kDown : 0;
            m_KeyChanges[key] |= down ? kPressed : kLifted;
        }
        break;
    case PlatformEventType::MouseMotion:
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
            m_ButtonChanges[event.button] |= down ? kPressed : kLifted;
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
        break;
    case PlatformEventType::Quit:
        break;
    }
}

void InputManager::ReleaseEverything()
{
    // A press that came just before the focus went is dropped, not turned
    // into a release that would act.
    std::memset(m_LiveKeys, 0, sizeof m_LiveKeys);
    std::memset(m_KeyChanges, 0, sizeof m_KeyChanges);
    m_LiveMouse = MouseState{};
    std::memset(m_ButtonChanges, 0, sizeof m_ButtonChanges);
}

void InputManager::InputUpdate()
{
    const int previous = m_Current;
    m_Current = 1 - m_Current;
    for (int key = 0; key < 256; ++key)
        m_Keys[m_Current][key] = Settle(m_Keys[previous][key], m_LiveKeys[key], m_KeyChanges[key]);
    std::memset(m_KeyChanges, 0, sizeof m_KeyChanges);

    MouseState& mouse = m_Mouse[m_Current];
    mouse = m_LiveMouse;
    for (int button = 0; button < kMouseButtons; ++button)
        mouse.rgbButtons[button] = Settle(m_Mouse[previous].rgbButtons[button], m_LiveMouse.rgbButtons[button],
                                          m_ButtonChanges[button]);
    std::memset(m_ButtonChanges, 0, sizeof m_ButtonChanges);
    m_LiveMouse.lX = m_LiveMouse.lY = m_LiveMouse.lZ = 0;
    GameControllerRead(&m_Joystick);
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

bool InputManager::JoystickPresent() const { return GameControllerIsOpen(); }
