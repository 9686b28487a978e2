/*
 * Turns the centre line into lists of light and lamp positions, converted to floats, without any
 * graphics calls. The editor plan puts lights and lamps at the control points and then appends
 * lamps at random length fractions taken from a seeded generator, so one seed always gives one
 * layout. The game plan keeps only a single light at the start.
 */
#include "tube/track_decorations.h"

#include "track/spline.h"

#include <random>

namespace {

Position3f ToFloats(const ns_Geometry::Point3D& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

} // namespace

double ScatteredLampFraction(uint32_t r)
{
    // Single-precision bounds on purpose: the lamp places follow from their
    // rounded values (0.8f - 0.1f is 0.69999999...), in every build alike.
    const float first = 0.1f;
    const float last = 0.8f;
    // Example: r = 12345 leaves 45, giving 0.1 + 0.45 * 0.7, about 0.415.
    return first + static_cast<double>(r % 100) / 100.0 * (last - first);
}

TrackDecorations PlanEditorDecorations(const Spline& centre, uint32_t seed)
{
    TrackDecorations plan;
    const int points = centre.PointCount();
    for (int j = 0; j < points; ++j) {
        const Position3f p = ToFloats(centre.ControlPoint(j));
        plan.lights.push_back(p);
        if (j != 0)
            plan.lamps.push_back(p);
    }
    // The scattered lamps come after the control-point lamps, so for n control points they start
    // at index n - 1.
    std::minstd_rand random(seed);
    for (int i = 0; i < kScatteredLamps; ++i)
        plan.lamps.push_back(ToFloats(centre.GetPoint(ScatteredLampFraction(random()))));
    return plan;
}

TrackDecorations PlanGameDecorations(const Spline& centre)
{
    TrackDecorations plan;
    // An empty centre line gives an empty plan.
    if (centre.PointCount() > 0)
        plan.lights.push_back(ToFloats(centre.ControlPoint(0)));
    return plan;
}
