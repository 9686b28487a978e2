#pragma once
// LineSeg3D: the segment from `start` to `end`.
#include "geometry/geometric_object.h"
#include "geometry/point3d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

struct LineSeg3D : public GeometricObject {
    Point3D start;
    Point3D end;

    // Both ends (0, 0, 0).
    LineSeg3D() = default;
    LineSeg3D(const Point3D& start, const Point3D& end) : start(start), end(end) {}

    void Zero() override
    {
        start.Zero();
        end.Zero();
    }
    // True if on each axis p lies between the two ends' coordinates (inclusive).
    bool InBounds(const Point3D& p) const;
};

// The distance from p to the nearest point of the segment. If closest is
// given it receives that nearest point's coordinates. A segment whose ends
// coincide is treated as that single point.
double Distance(const Point3D& p, const LineSeg3D& seg, Vector3D* closest = nullptr);

} // namespace ns_Geometry
