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
    // True if p lies strictly inside the triangle and within one unit of its
    // plane. Points on or very near an edge (the edge normals must agree to
    // better than 0.9999) count as outside; so does every point of a
    // zero-area triangle.
    bool Contains(const Point3D& p) const;
};

} // namespace ns_Geometry
