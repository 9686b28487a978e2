#pragma once
// Ray3D: the half line from `origin` along `direction`.
#include "geometry/geometric_object.h"
#include "geometry/point3d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

struct Ray3D : public GeometricObject {
    Point3D origin;
    Vector3D direction;

    // Origin and direction (0, 0, 0).
    Ray3D() = default;
    Ray3D(const Point3D& origin, const Vector3D& direction) : origin(origin), direction(direction) {}

    void Zero() override
    {
        origin.Zero();
        direction.Zero();
    }
    // (p - origin) / direction on the first axis whose direction component is
    // not within the double epsilon of 0; 0 if there is none.
    double Parameter(const Point3D& p) const;
    // True if p lies on the ray at or ahead of the origin: the per-axis
    // parameters must not be negative and the non-zero ones must agree within
    // the double epsilon. If t is given it receives the parameter of p.
    bool Contains(const Point3D& p, double* t = nullptr) const;
};

} // namespace ns_Geometry
