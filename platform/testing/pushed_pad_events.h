#pragma once
// Pad events pushed into the window system's queue as a real pad sends them,
// for tests: the event pump then takes them like any other event. Needs an
// open window (GlWindowOpen). Each returns false when the queue refused it.
#include "platform/game_controller.h"

// The pad id these events carry unless a test names another.
inline constexpr int kTestPad = 0;

bool PushPadButton(PadButton button, bool down, int pad = kTestPad);
// value: the axis's new position (sticks -32768..32767, triggers 0..32767).
bool PushPadAxis(PadAxis axis, int value, int pad = kTestPad);
// A pad plugged in as device `device`, and a pad with id `pad` unplugged.
bool PushPadAdded(int device);
bool PushPadRemoved(int pad = kTestPad);
