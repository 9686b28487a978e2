#pragma once
// Game controllers (pads) through SDL's game-controller API: every attached
// pad is opened, pads plugged in later are opened when the event pump reports
// them (PadAdded) and closed when they go (PadRemoved). Only the input
// manager calls these; the game reads pads through it.
#include <cstdint>

// A pad's buttons, laid out as on an Xbox pad (A the lower face button).
enum class PadButton : int {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Misc, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad,
};
inline constexpr int kPadButtonCount = 21;

// A pad's axes. Sticks run -32768..32767 (left and up negative); triggers
// 0 (at rest) .. 32767 (pulled fully).
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
inline constexpr int kPadAxisCount = 6;

// One pad's state as its events left it.
struct GameControllerState {
    int16_t axes[kPadAxisCount] = {};         // by PadAxis
    uint8_t buttons[kPadButtonCount] = {};    // by PadButton; 0x80 while down
};

// Starts the game-controller system, so pads plugged in later are reported,
// and opens every pad already attached. False (a stderr line says why) when
// the system cannot start: the programs then run without pads.
bool GameControllersStart();
// Closes every open pad and stops the system. Safe without a start.
void GameControllersStop();

// Opens the pad the system numbers `device` (a PadAdded event's device
// index). Returns its pad id (the id its events carry), or -1 when it cannot
// be opened (a stderr line says why; nothing else happens). A pad already
// open is not opened twice.
int GameControllerOpenDevice(int device);
// Closes the open pad with this pad id (a PadRemoved event's pad); an id of
// no open pad is ignored.
void GameControllerClose(int pad);
// Number of pads open now.
int GameControllerCount();
