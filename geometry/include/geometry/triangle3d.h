#pragma once
// Triangle3D: the triangle with corners P1, P2, P3.
#include "geometry/geometric_object.h"
#include "geometry/point3d.h"

namespace ns_Geometry {

struct Triangle3D : public GeometricObject {
    Point3D P1;
    Point3D P2;
    Point3D P3;

    // All three corners (0, 0, 0).
    Triangle3D() = default;
    Triangle3D(const Point3D& P1, const Point3D& P2, const Point3D& P3) : P1(P1), P2(P2), P3(P3) {}

    void Zero() override
    {
        P1.Zero();
        P2.Zero();
        P3.Zero();
    }
    // True if p lies strictly inside the triangle: within one unit of its
    // plane, and with the normals of the three edges towards p agreeing in
    // direction (dot products above 0.9999). That agreement fails for points
    // on an edge or corner, for points near an edge and a little off the
    // plane, and for every point of a zero-area triangle.
    bool Contains(const Point3D& p) const;
};

} // namespace ns_Geometry
