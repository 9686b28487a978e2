/*
 * Checks the lamp and light plans against a four-point spline built in place.
 * ScatteredLampFraction is compared with the same float arithmetic it uses. The editor plan is
 * checked point by point for lights and lamps, each scattered lamp is matched against all 100
 * possible fractions, and plans from two seeds are compared for repeatability. The game plan is
 * checked for its single light and for an empty spline.
 */
#include "tube/track_decorations.h"

#include "track/spline.h"

#include <gtest/gtest.h>

using ns_Geometry::Point3D;

namespace {

Spline FourPoints()
{
    Spline spline;
    spline.AddPoint(Point3D(0, 0, 0));
    spline.AddPoint(Point3D(100, 0, 5));
    spline.AddPoint(Point3D(100, 100, 0));
    spline.AddPoint(Point3D(0, 100, 0));
    return spline;
}

} // namespace

TEST(TrackDecorations, ScatteredLampFractionSpansTenToSeventyNinePercent)
{
    // r = 100 wraps to 0 and gives 0.1f, as r = 0 does; 12345 reduces to 45.
    const struct {
        uint32_t r;
        double u;
    } cases[] = {
        {0, 0.1f},
        {100, 0.1f},
        {50, 0.1f + 0.5 * (0.8f - 0.1f)},
        {99, 0.1f + 0.99 * (0.8f - 0.1f)},
        {12345, 0.1f + 0.45 * (0.8f - 0.1f)},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScatteredLampFraction(c.r), c.u) << "r = " << c.r;
}

TEST(TrackDecorations, EditorLightsEveryPointAndLampsAllButTheStart)
{
    const Spline spline = FourPoints();
    const TrackDecorations plan = PlanEditorDecorations(spline, 1234);
    ASSERT_EQ(plan.lights.size(), 4u);
    // Four control points give four lights and three control-point lamps, followed by the
    // scattered lamps.
    ASSERT_EQ(plan.lamps.size(), 3u + kScatteredLamps);
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(plan.lights[j].x, static_cast<float>(spline.ControlPoint(j).x));
        EXPECT_FLOAT_EQ(plan.lights[j].z, static_cast<float>(spline.ControlPoint(j).z));
    }
    // Lamp j - 1 belongs to control point j, because the first point gets no lamp.
    for (int j = 1; j < 4; ++j)
        EXPECT_FLOAT_EQ(plan.lamps[j - 1].y, static_cast<float>(spline.ControlPoint(j).y));

    // Every scattered lamp stands on the curve at one of the hundred
    // fractions between 10 % and 79 %.
    for (size_t i = 3; i < plan.lamps.size(); ++i) {
        bool onCurve = false;
        for (uint32_t r = 0; r < 100 && !onCurve; ++r) {
            const Point3D p = spline.GetPoint(ScatteredLampFraction(r));
            // The comparison is made in float because the plan stores its positions as floats.
            onCurve = plan.lamps[i].x == static_cast<float>(p.x) && plan.lamps[i].y == static_cast<float>(p.y) &&
                      plan.lamps[i].z == static_cast<float>(p.z);
        }
        EXPECT_TRUE(onCurve) << "lamp " << i;
    }
}

TEST(TrackDecorations, SameSeedSameLampsDifferentSeedOthers)
{
    const Spline spline = FourPoints();
    const TrackDecorations a = PlanEditorDecorations(spline, 7);
    const TrackDecorations b = PlanEditorDecorations(spline, 7);
    const TrackDecorations c = PlanEditorDecorations(spline, 8);
    int differing = 0;
    for (size_t i = 0; i < a.lamps.size(); ++i) {
        EXPECT_EQ(a.lamps[i].x, b.lamps[i].x);
        // The control-point lamps are the same for every seed, so only the scattered lamps can
        // differ, and at least one of them must.
        differing += a.lamps[i].x != c.lamps[i].x || a.lamps[i].y != c.lamps[i].y;
    }
    EXPECT_GT(differing, 0);
}

TEST(TrackDecorations, GameHasOneLightAtTheStartAndNoLamps)
{
    const TrackDecorations plan = PlanGameDecorations(FourPoints());
    ASSERT_EQ(plan.lights.size(), 1u);
    // The first control point is (0, 0, 0), and a spline without points gives no light at all.
    EXPECT_EQ(plan.lights[0].x, 0.0f);
    EXPECT_TRUE(plan.lamps.empty());
    EXPECT_TRUE(PlanGameDecorations(Spline()).lights.empty());
}
