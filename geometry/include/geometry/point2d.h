#pragma once
// Point2D: a position in two dimensions.
#include "geometry/geometric_object.h"
#include "geometry/vector2d.h"

namespace ns_Geometry {

class Point2D : public GeometricObject {
public:
    double x = 0.0;
    double y = 0.0;

    Point2D() = default;
    explicit Point2D(double x) : x(x) {}
    Point2D(double x, double y) : x(x), y(y) {}

    void Zero() override { x = y = 0.0; }
    // Component i (0 = x, 1 = y); no range check.
    double& operator[](int i) { return i == 0 ? x : y; }
    double operator[](int i) const { return i == 0 ? x : y; }

    Point2D operator-() const { return {-x, -y}; }
    Point2D& operator+=(const Vector2D& v) { x += v.x; y += v.y; return *this; }
    Point2D& operator-=(const Vector2D& v) { x -= v.x; y -= v.y; return *this; }
};

inline Point2D operator+(const Point2D& p, const Vector2D& v) { return {p.x + v.x, p.y + v.y}; }
inline Point2D operator-(const Point2D& p, const Vector2D& v) { return {p.x - v.x, p.y - v.y}; }
// The vector from q to p.
inline Vector2D operator-(const Point2D& p, const Point2D& q) { return {p.x - q.x, p.y - q.y}; }
// Exact comparison of every component (a NaN component makes == false).
inline bool operator==(const Point2D& p, const Point2D& q) { return p.x == q.x && p.y == q.y; }
inline bool operator!=(const Point2D& p, const Point2D& q) { return !(p == q); }

} // namespace ns_Geometry
