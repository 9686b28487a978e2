#pragma once
// Small tracks for the physics tests.
#include "geometry/geometry.h"
#include "track/spline.h"

#include <cmath>
#include <numbers>

// A horizontal circle of `radius` around the origin in the y = 0 plane,
// through `points` evenly spaced control points, the first at (radius, 0, 0).
inline Spline CircleTrack(double radius = 100.0, int points = 40)
{
    Spline spline;
    for (int i = 0; i < points; ++i) {
        const double a = 2.0 * std::numbers::pi * i / points;
        spline.AddPoint(ns_Geometry::Point3D(radius * std::cos(a), 0.0, radius * std::sin(a)));
    }
    return spline;
}

// Five evenly spaced points straight up the y axis (the loop closes back
// down). Segment 1, from (0, 100, 0) to (0, 200, 0), is a straight climb.
inline Spline VerticalTrack()
{
    Spline spline;
    for (int i = 0; i < 5; ++i)
        spline.AddPoint(ns_Geometry::Point3D(0.0, 100.0 * i, 0.0));
    return spline;
}
