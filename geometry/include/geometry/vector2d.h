#pragma once
// Vector2D: a direction or displacement in two dimensions.
#include "geometry/geometric_object.h"

#include <cmath>

namespace ns_Geometry {

class Vector2D : public GeometricObject {
public:
    double x = 0.0;
    double y = 0.0;

    Vector2D() = default;
    explicit Vector2D(double x) : x(x) {}
    Vector2D(double x, double y) : x(x), y(y) {}

    void Zero() override { x = y = 0.0; }
    // Component i (0 = x, 1 = y); no range check.
    double& operator[](int i) { return i == 0 ? x : y; }
    double operator[](int i) const { return i == 0 ? x : y; }

    Vector2D operator-() const { return {-x, -y}; }
    Vector2D& operator+=(const Vector2D& w) { x += w.x; y += w.y; return *this; }
    Vector2D& operator-=(const Vector2D& w) { x -= w.x; y -= w.y; return *this; }
    Vector2D& operator*=(double s) { x *= s; y *= s; return *this; }
    Vector2D& operator/=(double s) { x /= s; y /= s; return *this; }

    // A unit vector along this one, or the zero vector when the length is
    // below the double epsilon. The receiver is unchanged.
    Vector2D Normalized() const
    {
        const double length = std::sqrt(x * x + y * y);
        if (length > -kEpsilon && length < kEpsilon)
            return {};
        const double inverse = 1.0 / length;
        return {x * inverse, y * inverse};
    }
};

inline Vector2D operator+(const Vector2D& v, const Vector2D& w) { return {v.x + w.x, v.y + w.y}; }
inline Vector2D operator-(const Vector2D& v, const Vector2D& w) { return {v.x - w.x, v.y - w.y}; }
inline Vector2D operator*(const Vector2D& v, double s) { return {v.x * s, v.y * s}; }
inline Vector2D operator*(double s, const Vector2D& v) { return v * s; }
// Multiplies by 1 / s (unlike /=, which divides each component).
inline Vector2D operator/(const Vector2D& v, double s) { return v * (1.0 / s); }
// Exact comparison of every component.
inline bool operator==(const Vector2D& v, const Vector2D& w) { return v.x == w.x && v.y == w.y; }
inline bool operator!=(const Vector2D& v, const Vector2D& w) { return !(v == w); }

inline double Dot(const Vector2D& v, const Vector2D& w) { return v.x * w.x + v.y * w.y; }

} // namespace ns_Geometry
