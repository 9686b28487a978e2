#pragma once
// The key codes and mouse buttons the editor answers to (DirectInput key
// codes, as the input manager reports them).

constexpr int kKeyEscape = 1;
constexpr int kKeyMinus = 12;
constexpr int kKeyEquals = 13;
constexpr int kKeyS = 31;
constexpr int kKeyL = 38;
constexpr int kKeyLeftControl = 29;
constexpr int kKeyRightControl = 157;
constexpr int kKeyF1 = 59;
constexpr int kKeyF2 = 60;
constexpr int kKeyF10 = 68;
constexpr int kKeyF12 = 88;

constexpr int kLeftMouseButton = 0;
