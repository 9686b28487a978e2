#include "editor/fly_through.h"

#include <gtest/gtest.h>

TEST(FlyThrough, StepsFiveUnitsAndWrapsRoundTheLoop)
{
    const struct {
        double u;
        int direction;
        double length;
        double expected;
    } cases[] = {
        {0.0, 1, 100.0, 0.05},
        {0.5, -1, 100.0, 0.45},
        {0.5, 0, 100.0, 0.5},
        {0.0, -1, 100.0, 0.95},  // backwards from the start continues at the end
        {0.98, 1, 100.0, 0.03},  // forwards past the end starts again
        {0.3, 1, 0.0, 0.3},      // a centre line without length stays put
        {0.3, 1, -1.0, 0.3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AdvanceFlyFraction(c.u, c.direction, c.length), c.expected, 1e-12)
            << "u " << c.u << " direction " << c.direction << " length " << c.length;
}
