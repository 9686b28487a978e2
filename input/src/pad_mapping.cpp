/*
 * Maps pad buttons to the key codes they stand for and raw axis values to dead-zoned positions, as
 * stateless functions.
 */
#include "input/pad_mapping.h"

#include "input/key_codes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The largest raw axis value: full deflection.
constexpr int kAxisFull = 32767;

} // namespace

int KeyCodeFromPadButton(PadButton button)
{
    switch (button) {
    case PadButton::A: return Key::Return;
    case PadButton::B: return Key::Escape;
    case PadButton::X: return Key::Backspace;
    case PadButton::Y: return Key::C;
    case PadButton::Start: return Key::F1;
    case PadButton::LeftShoulder: return Key::Z;
    case PadButton::RightShoulder: return Key::X;
    case PadButton::DpadUp: return Key::Up;
    case PadButton::DpadDown: return Key::Down;
    case PadButton::DpadLeft: return Key::Left;
    case PadButton::DpadRight: return Key::Right;
    default: return 0;
    }
}

double PadAxisPosition(PadAxis axis, int value)
{
    const bool trigger = axis == PadAxis::TriggerLeft || axis == PadAxis::TriggerRight;
    const int deadZone = trigger ? kPadTriggerDeadZone : kPadStickDeadZone;
    const int magnitude = std::abs(value);
    // A trigger never goes negative as a position. Example stick value 20000: (20000 − 8000) /
    // (32767 − 8000) = 12000 / 24767 ≈ 0.48.
    if (magnitude <= deadZone || (trigger && value < 0))
        return 0.0;
    // -32768 reaches a little beyond full: held at 1.
    const double position = std::min(1.0, double(magnitude - deadZone) / (kAxisFull - deadZone));
    return value < 0 ? -position : position;
}
