// A pad axis's raw value as the position the game reads.
#include "input/pad_mapping.h"

#include <gtest/gtest.h>

namespace {

struct AxisCase {
    PadAxis axis;
    int value;
    double position;
};

TEST(PadMappingTest, AxesReadZeroInsideTheirDeadZoneAndRiseEvenlyToFullBeyondIt)
{
    const double halfStick = 0.5, halfTrigger = 0.5;
    const AxisCase cases[] = {
        {PadAxis::LeftX, 0, 0.0},
        {PadAxis::LeftX, kPadStickDeadZone, 0.0},           // a stick resting off centre
        {PadAxis::LeftX, -kPadStickDeadZone, 0.0},
        {PadAxis::LeftX, kPadStickDeadZone + (32767 - kPadStickDeadZone) / 2, halfStick},
        {PadAxis::LeftX, 32767, 1.0},
        {PadAxis::LeftX, -32767, -1.0},
        {PadAxis::LeftX, -32768, -1.0},                     // one beyond full is still full
        {PadAxis::RightY, -32767, -1.0},
        {PadAxis::TriggerRight, kPadTriggerDeadZone, 0.0},
        {PadAxis::TriggerRight, kPadTriggerDeadZone + (32767 - kPadTriggerDeadZone) / 2, halfTrigger},
        {PadAxis::TriggerLeft, 32767, 1.0},
        {PadAxis::TriggerLeft, -20000, 0.0},                // triggers never push backwards
        {PadAxis::TriggerRight, kPadStickDeadZone, double(kPadStickDeadZone - kPadTriggerDeadZone) /
                                                       (32767 - kPadTriggerDeadZone)}, // a trigger's own dead zone
    };
    for (const AxisCase& c : cases)
        EXPECT_NEAR(PadAxisPosition(c.axis, c.value), c.position, 1e-4)
            << "axis " << static_cast<int>(c.axis) << " at " << c.value;
}

} // namespace
