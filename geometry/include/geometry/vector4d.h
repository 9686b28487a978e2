#pragma once
// Vector4D: a four-component vector (x, y, z, w), the operand of Matrix4D.
#include "geometry/geometric_object.h"

#include <cmath>

namespace ns_Geometry {

class Vector4D : public GeometricObject {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;

    Vector4D() = default;
    explicit Vector4D(double x) : x(x) {}
    Vector4D(double x, double y, double z = 0.0, double w = 0.0) : x(x), y(y), z(z), w(w) {}

    void Zero() override { x = y = z = w = 0.0; }
    // Component i (0 = x, 1 = y, 2 = z, 3 = w); no range check.
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    Vector4D operator-() const { return {-x, -y, -z, -w}; }
    Vector4D& operator+=(const Vector4D& v) { x += v.x; y += v.y; z += v.z; w += v.w; return *this; }
    Vector4D& operator-=(const Vector4D& v) { x -= v.x; y -= v.y; z -= v.z; w -= v.w; return *this; }
    Vector4D& operator*=(double s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Vector4D& operator/=(double s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    // A unit vector along this one, or the zero vector when the length is
    // below the double epsilon. The receiver is unchanged.
    Vector4D Normalized() const
    {
        const double length = std::sqrt(x * x + y * y + z * z + w * w);
        if (length > -kEpsilon && length < kEpsilon)
            return {};
        const double inverse = 1.0 / length;
        return {x * inverse, y * inverse, z * inverse, w * inverse};
    }
};

inline Vector4D operator+(const Vector4D& v, const Vector4D& u) { return {v.x + u.x, v.y + u.y, v.z + u.z, v.w + u.w}; }
inline Vector4D operator-(const Vector4D& v, const Vector4D& u) { return {v.x - u.x, v.y - u.y, v.z - u.z, v.w - u.w}; }
inline Vector4D operator*(const Vector4D& v, double s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
inline Vector4D operator*(double s, const Vector4D& v) { return v * s; }
// Multiplies by 1 / s (unlike /=, which divides each component).
inline Vector4D operator/(const Vector4D& v, double s) { return v * (1.0 / s); }
// Exact comparison of every component.
inline bool operator==(const Vector4D& v, const Vector4D& u)
{
    return v.x == u.x && v.y == u.y && v.z == u.z && v.w == u.w;
}
inline bool operator!=(const Vector4D& v, const Vector4D& u) { return !(v == u); }

} // namespace ns_Geometry
