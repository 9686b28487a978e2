#pragma once
// Point3D: a position in three dimensions.
#include "geometry/geometric_object.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

class Point3D : public GeometricObject {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    Point3D() = default;
    explicit Point3D(double x) : x(x) {}
    Point3D(double x, double y, double z = 0.0) : x(x), y(y), z(z) {}

    void Zero() override { x = y = z = 0.0; }
    // Component i (0 = x, 1 = y, 2 = z); no range check.
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    Point3D operator-() const { return {-x, -y, -z}; }
    Point3D& operator+=(const Vector3D& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Point3D& operator-=(const Vector3D& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
};

inline Point3D operator+(const Point3D& p, const Vector3D& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
inline Point3D operator-(const Point3D& p, const Vector3D& v) { return {p.x - v.x, p.y - v.y, p.z - v.z}; }
// The vector from q to p.
inline Vector3D operator-(const Point3D& p, const Point3D& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
// Exact comparison of every component (a NaN component makes == false).
inline bool operator==(const Point3D& p, const Point3D& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }
inline bool operator!=(const Point3D& p, const Point3D& q) { return !(p == q); }

inline Vector3D::Vector3D(const Point3D& from, const Point3D& to)
    : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z)
{
}

// The point at fraction t of the way from `from` to `to`: from + t * (to - from).
inline Point3D Lerp(const Point3D& from, const Point3D& to, double t) { return from + t * (to - from); }

} // namespace ns_Geometry
