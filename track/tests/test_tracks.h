#pragma once
// Control-point layouts the track tests share.
#include "geometry/geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

// `count` points evenly round a circle of `radius` about the origin in the
// x-y plane (the editor's frame), counter-clockwise from (radius, 0, 0).
inline std::vector<ns_Geometry::Point3D> CirclePoints(double radius, int count)
{
    std::vector<ns_Geometry::Point3D> points;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0);
    }
    return points;
}

// A wavy loop of a few thousand units with hills: an ordinary race track.
inline std::vector<ns_Geometry::Point3D> OrdinaryTrackPoints()
{
    std::vector<ns_Geometry::Point3D> points;
    const int count = 24;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        const double r = 900 + 250 * std::sin(3 * a);
        points.emplace_back(r * std::cos(a) + 40 * (i % 3), 0.6 * r * std::sin(a), 80 * std::sin(2 * a));
    }
    return points;
}
