#pragma once
// PlanarTriangle: a triangle together with its supporting plane, the
// argument of BoundVol::CollideTriangle.
#include "geometry/plane3d.h"
#include "geometry/point3d.h"

namespace ns_Geometry {

struct PlanarTriangle {
    Plane3D plane;
    Point3D P1;
    Point3D P2;
    Point3D P3;

    PlanarTriangle() = default;
    // The plane is the one through P1 with normal Cross(P2 - P1, P3 - P1)
    // (unit length; zero for a zero-area triangle).
    PlanarTriangle(const Point3D& P1, const Point3D& P2, const Point3D& P3)
        : plane(P1, P2, P3), P1(P1), P2(P2), P3(P3)
    {
    }
};

} // namespace ns_Geometry
