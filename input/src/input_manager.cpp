#include "input/input_manager.h"

#include "core/shared_instance.h"
#include "input/key_mapping.h"
#include "platform/gl_window.h"

#include <cstring>

namespace {

constexpr uint8_t kDown = 0x80;       // bit 7 of a key or button byte
constexpr int kWheelNotch = 120;      // mouse counts per wheel notch
constexpr int kMouseButtons = 8;

bool ValidKey(int key) { return key >= 0 && key < 256; }
bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

// One key or button at an update: `previous` holds the state of the last
// update, `live` the state now, `pressed` whether it went down since. A tap
// within the frame (up before, pressed and let go since, up now) is written
// back as down in the previous state, so it reads as released now.
void KeepTap(uint8_t& previous, uint8_t live, bool pressed)
{
    if (!(previous & kDown) && pressed && !(live & kDown))
        previous = kDown;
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
            m_PressedKeys[key] |= down;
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
    std::memset(m_PressedKeys, 0, sizeof m_PressedKeys);
    m_LiveMouse = MouseState{};
    std::memset(m_PressedButtons, 0, sizeof m_PressedButtons);
}

void InputManager::InputUpdate()
{
    const int previous = m_Current;
    m_Current = 1 - m_Current;
    for (int key = 0; key < 256; ++key)
        KeepTap(m_Keys[previous][key], m_LiveKeys[key], m_PressedKeys[key]);
    std::memcpy(m_Keys[m_Current], m_LiveKeys, sizeof m_LiveKeys);
    std::memset(m_PressedKeys, 0, sizeof m_PressedKeys);

    for (int button = 0; button < kMouseButtons; ++button)
        KeepTap(m_Mouse[previous].rgbButtons[button], m_LiveMouse.rgbButtons[button], m_PressedButtons[button]);
    m_Mouse[m_Current] = m_LiveMouse;
    std::memset(m_PressedButtons, 0, sizeof m_PressedButtons);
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
