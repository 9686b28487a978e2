#pragma once
// From the keys the window system reports to the game's key codes.

// The key code (key_codes.h) of an SDL scancode (USB HID usage), or 0 for a
// key the game's keyboard layout has no code for (and for any number outside
// SDL's scancode range).
int KeyCodeFromScancode(int scancode);

// The SDL scancode of the key that gives `keyCode`, or 0 when no key does:
// for code that writes key events as the window system delivers them
// (tests, replays).
int ScancodeFromKeyCode(int keyCode);
