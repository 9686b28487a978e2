#pragma once
// Plane3D: the plane a*x + b*y + c*z + d = 0. Every constructor except the
// four-number one keeps (a, b, c) unit length; the queries use the stored
// coefficients as they are.
#include "geometry/geometric_object.h"
#include "geometry/point3d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

class Plane3D : public GeometricObject {
public:
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;

    // All four coefficients 0.
    Plane3D() = default;
    // Stored unchanged, not normalised.
    Plane3D(double a, double b, double c, double d) : a(a), b(b), c(c), d(d) {}
    // (a, b, c) = the normalised normal; d as given.
    Plane3D(const Vector3D& normal, double d);
    // The plane through `point` with the normalised normal.
    Plane3D(const Vector3D& normal, const Point3D& point);
    // The plane through p0 with normal Cross(p1 - p0, p2 - p0), normalised.
    Plane3D(const Point3D& p0, const Point3D& p1, const Point3D& p2);

    void Zero() override { a = b = c = d = 0.0; }
    // Coefficient i (0 = a, 1 = b, 2 = c, 3 = d); no range check.
    double& operator[](int i) { return i == 0 ? a : (i == 1 ? b : (i == 2 ? c : d)); }
    double operator[](int i) const { return i == 0 ? a : (i == 1 ? b : (i == 2 ? c : d)); }

    // True if |SignedDistance(p)| <= 1.0: the plane is one unit thick.
    bool Contains(const Point3D& p) const;
    // A point of the plane on the first axis with a non-zero coefficient
    // ((-d/a, 0, 0), else (0, -d/b, 0), else (0, 0, -d/c)); the origin if
    // all three are 0.
    Point3D PointOnPlane() const;
};

// (a, b, c).
inline Vector3D Normal(const Plane3D& plane) { return {plane.a, plane.b, plane.c}; }
// a*x + b*y + c*z + d: the distance from the plane for a unit normal,
// positive on the side the normal points to.
inline double SignedDistance(const Point3D& p, const Plane3D& plane)
{
    return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d;
}
// p moved along the normal onto the plane (exact for a unit normal).
Point3D ProjectPoint(const Point3D& p, const Plane3D& plane);
// v with its normal component removed (exact for a unit normal).
Vector3D ProjectVector(const Vector3D& v, const Plane3D& plane);

} // namespace ns_Geometry
