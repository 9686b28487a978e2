/*
 * Translates between SDL scancodes and the game's key codes, both directions taken from the single
 * kKeys list. The forward direction is a compile-time array indexed by scancode, one lookup per
 * key event; the reverse walks the pairs. A key added to kKeys is therefore known in both
 * directions, and any scancode not in kKeys maps to 0.
 */
#include "input/key_mapping.h"

#include "input/key_codes.h"

#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <utility>

namespace {

// Every physical key of a full 105-key keyboard plus the common media keys.
constexpr std::pair<SDL_Scancode, int> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_1, Key::Digit1}, {SDL_SCANCODE_2, Key::Digit2}, {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4}, {SDL_SCANCODE_5, Key::Digit5}, {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7}, {SDL_SCANCODE_8, Key::Digit8}, {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_T, Key::T}, {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_D, Key::D}, {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_GRAVE, Key::Grave}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_Z, Key::Z}, {SDL_SCANCODE_X, Key::X}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12}, {SDL_SCANCODE_F13, Key::F13}, {SDL_SCANCODE_F14, Key::F14},
    {SDL_SCANCODE_F15, Key::F15},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock}, {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_KP_7, Key::Numpad7}, {SDL_SCANCODE_KP_8, Key::Numpad8}, {SDL_SCANCODE_KP_9, Key::Numpad9},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_4, Key::Numpad4}, {SDL_SCANCODE_KP_5, Key::Numpad5}, {SDL_SCANCODE_KP_6, Key::Numpad6},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_1, Key::Numpad1}, {SDL_SCANCODE_KP_2, Key::Numpad2}, {SDL_SCANCODE_KP_3, Key::Numpad3},
    {SDL_SCANCODE_KP_0, Key::Numpad0}, {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod},
    {SDL_SCANCODE_NONUSBACKSLASH, Key::NonUsBackslash},
    {SDL_SCANCODE_KP_EQUALS, Key::NumpadEquals}, {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_RCTRL, Key::RightControl}, {SDL_SCANCODE_MUTE, Key::Mute},
    {SDL_SCANCODE_VOLUMEDOWN, Key::VolumeDown}, {SDL_SCANCODE_VOLUMEUP, Key::VolumeUp},
    {SDL_SCANCODE_KP_COMMA, Key::NumpadComma}, {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LGUI, Key::LeftSuper}, {SDL_SCANCODE_RGUI, Key::RightSuper},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
};

// The zero-filled table gives 0 to every unlisted scancode. Codes are narrowed to uint8_t, so a
// key code must stay below 256, which also matches the 256-byte key arrays of InputManager. If a
// scancode were listed twice, the later pair would win.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> BuildTable()
{
    std::array<uint8_t, SDL_NUM_SCANCODES> table{};
    for (const auto& [scancode, code] : kKeys)
        table[scancode] = static_cast<uint8_t>(code);
    return table;
}

// Evaluated during compilation, so lookups need no startup work and no locking.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kTable = BuildTable();

} // namespace

int KeyCodeFromScancode(int scancode)
{
    // Negative and too-large scancodes return 0 before the table is indexed.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES)
        return 0;
    return kTable[scancode];
}

int ScancodeFromKeyCode(int keyCode)
{
    // Linear over kKeys; the first pair with the code wins. keyCode 0 never matches, so it returns
    // 0, which is also what SDL_SCANCODE_UNKNOWN is.
    for (const auto& [scancode, code] : kKeys)
        if (code == keyCode && keyCode != 0)
            return scancode;
    return 0;
}
