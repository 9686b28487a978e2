#pragma once
// From a pad's buttons and axes to what the game reads: the key a button
// stands for, and an axis's position beyond its dead zone.
#include "platform/game_controller.h"

// The key code (key_codes.h) a pad button stands for, or 0 for a button
// that stands for none:
//   A Enter, B Escape, X Backspace, Y C (camera view), Start F1 (help),
//   left / right shoulder Z / X, the d-pad the arrow keys.
int KeyCodeFromPadButton(PadButton button);

// Raw axis values inside these count as rest: a stick or trigger never rests
// exactly at 0 on a worn pad.
inline constexpr int kPadStickDeadZone = 8000;
inline constexpr int kPadTriggerDeadZone = 3000;

// An axis's raw value (game_controller.h) as a position: 0 inside the dead
// zone, then rising evenly to 1 at full deflection. Sticks give -1..1 (left
// and up negative), triggers 0..1.
double PadAxisPosition(PadAxis axis, int value);
