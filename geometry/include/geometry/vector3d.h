#pragma once
// Vector3D: a direction or displacement in three dimensions.
#include "geometry/geometric_object.h"

#include <cmath>

namespace ns_Geometry {

class Point3D;

class Vector3D : public GeometricObject {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    Vector3D() = default;
    explicit Vector3D(double x) : x(x) {}
    Vector3D(double x, double y, double z = 0.0) : x(x), y(y), z(z) {}
    // The vector from `from` to `to` (to - from); defined in point3d.h.
    inline Vector3D(const Point3D& from, const Point3D& to);

    void Zero() override { x = y = z = 0.0; }
    // Component i (0 = x, 1 = y, 2 = z); no range check.
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    Vector3D operator-() const { return {-x, -y, -z}; }
    Vector3D& operator+=(const Vector3D& w) { x += w.x; y += w.y; z += w.z; return *this; }
    Vector3D& operator-=(const Vector3D& w) { x -= w.x; y -= w.y; z -= w.z; return *this; }
    Vector3D& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    Vector3D& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }

    double LengthSquared() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(LengthSquared()); }
    // A unit vector along this one, or the zero vector when the length is
    // below the double epsilon. The receiver is unchanged.
    Vector3D Normalized() const
    {
        const double length = Length();
        if (length > -kEpsilon && length < kEpsilon)
            return {};
        const double inverse = 1.0 / length;
        return {x * inverse, y * inverse, z * inverse};
    }
};

inline Vector3D operator+(const Vector3D& v, const Vector3D& w) { return {v.x + w.x, v.y + w.y, v.z + w.z}; }
inline Vector3D operator-(const Vector3D& v, const Vector3D& w) { return {v.x - w.x, v.y - w.y, v.z - w.z}; }
inline Vector3D operator*(const Vector3D& v, double s) { return {v.x * s, v.y * s, v.z * s}; }
inline Vector3D operator*(double s, const Vector3D& v) { return v * s; }
// Multiplies by 1 / s (unlike /=, which divides each component).
inline Vector3D operator/(const Vector3D& v, double s) { return v * (1.0 / s); }
// Exact comparison of every component.
inline bool operator==(const Vector3D& v, const Vector3D& w) { return v.x == w.x && v.y == w.y && v.z == w.z; }
inline bool operator!=(const Vector3D& v, const Vector3D& w) { return !(v == w); }

inline double Dot(const Vector3D& v, const Vector3D& w) { return v.x * w.x + v.y * w.y + v.z * w.z; }
inline Vector3D Cross(const Vector3D& v, const Vector3D& w)
{
    return {v.y * w.z - v.z * w.y, v.z * w.x - v.x * w.z, v.x * w.y - v.y * w.x};
}

} // namespace ns_Geometry

// Points and vectors are used together everywhere; this also supplies the
// body of the (from, to) constructor.
#include "geometry/point3d.h"
