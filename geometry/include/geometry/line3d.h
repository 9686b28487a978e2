#pragma once
// Line3D: the infinite line through `origin` along `direction`.
#include "geometry/geometric_object.h"
#include "geometry/point3d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

struct Line3D : public GeometricObject {
    Point3D origin;
    Vector3D direction;

    // Origin and direction (0, 0, 0).
    Line3D() = default;
    Line3D(const Point3D& origin, const Vector3D& direction) : origin(origin), direction(direction) {}

    void Zero() override
    {
        origin.Zero();
        direction.Zero();
    }
    // (p - origin) / direction on the first axis whose direction component is
    // not within the double epsilon of 0; 0 if there is none. Meaningful for
    // points on the line.
    double Parameter(const Point3D& p) const;
};

// The foot of the perpendicular from p onto the line. If t is given it
// receives the foot's position in units of the direction (origin + t * d).
// A zero direction gives NaN.
Point3D ClosestPoint(const Point3D& p, const Line3D& line, double* t = nullptr);
// |Cross(direction, p - origin)| / |direction|.
double Distance(const Point3D& p, const Line3D& line);

} // namespace ns_Geometry
