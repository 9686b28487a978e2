/*
 * Plane3D stores a*x + b*y + c*z + d = 0, and every constructor normalises (a, b, c). The point
 * constructors derive d from that unit normal.
 */
#include "geometry/plane3d.h"

#include <cmath>

namespace ns_Geometry {

Plane3D::Plane3D(const Vector3D& normal, double d) : d(d)
{
    const Vector3D n = normal.Normalized();
    a = n.x;
    b = n.y;
    c = n.z;
}

Plane3D::Plane3D(const Vector3D& normal, const Point3D& point) : Plane3D(normal, 0.0)
{
    // Setting d = -n·point puts the point on the plane. For example, normal (0,0,1) through
    // (0,0,5) gives d = -5.
    d = -Dot(Normal(*this), Vector3D(point.x, point.y, point.z));
}

Plane3D::Plane3D(const Point3D& p0, const Point3D& p1, const Point3D& p2)
    : Plane3D(Cross(p1 - p0, p2 - p0), p0)
{
}

bool Plane3D::Contains(const Point3D& p) const { return std::fabs(SignedDistance(p, *this)) <= 1.0; }

Point3D Plane3D::PointOnPlane() const
{
    // Returns where the plane crosses the first axis it is not parallel to. For example, a = 1 and
    // d = -5 give (5,0,0). A zero normal returns the origin.
    if (a != 0)
        return {-d / a, 0, 0};
    if (b != 0)
        return {0, -d / b, 0};
    if (c != 0)
        return {0, 0, -d / c};
    return {};
}

Point3D ProjectPoint(const Point3D& p, const Plane3D& plane)
{
    return p - SignedDistance(p, plane) * Normal(plane);
}

Vector3D ProjectVector(const Vector3D& v, const Plane3D& plane)
{
    // Treats v as an offset from a point on the plane and removes its component along the normal.
    return v - SignedDistance(plane.PointOnPlane() + v, plane) * Normal(plane);
}

} // namespace ns_Geometry
