/*
 * Unit tests for the 2D, 3D and 4D point and vector types: default and partial construction,
 * subscript access, component-wise arithmetic, Dot, Cross and length, normalisation with its
 * small-length cutoff, exact equality, moving points by vectors, Lerp, and clearing through the
 * GeometricObject base. Most checks use EXPECT_EQ on doubles, so they fix the exact rounding as
 * well as the value. The division test depends on this to tell multiplication by a reciprocal
 * apart from true division.
 */
#include "geometry/point2d.h"
#include "geometry/point3d.h"
#include "geometry/vector2d.h"
#include "geometry/vector3d.h"
#include "geometry/vector4d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace ns_Geometry;

// Missing trailing components become zero in each type tried, points included.
TEST(Vector3D, DefaultsToZeroAndFillsMissingComponentsWithZero)
{
    const Vector3D zero;
    EXPECT_EQ(zero, Vector3D(0, 0, 0));
    EXPECT_EQ(Vector3D(4), Vector3D(4, 0, 0));
    EXPECT_EQ(Vector3D(4, 5), Vector3D(4, 5, 0));
    EXPECT_EQ(Vector4D(1, 2), Vector4D(1, 2, 0, 0));
    EXPECT_EQ(Point3D(7), Point3D(7, 0, 0));
}

// The two-point constructor takes (from, to) and yields to - from: (2,3,4) - (1,1,1) = (1,2,3).
TEST(Vector3D, FromToConstructorIsToMinusFrom)
{
    EXPECT_EQ(Vector3D(Point3D(1, 1, 1), Point3D(2, 3, 4)), Vector3D(1, 2, 3));
}

// operator[] returns a writable reference in each type. Index 3 of a Vector4D is w, so components
// run x, y, z, w.
TEST(Vector3D, SubscriptReachesEachComponentForWriting)
{
    Vector3D v(1, 2, 3);
    v[0] = 10;
    v[2] = 30;
    EXPECT_EQ(v, Vector3D(10, 2, 30));
    EXPECT_EQ(v[1], 2);

    Vector4D u(1, 2, 3, 4);
    u[3] = 40;
    EXPECT_EQ(u.w, 40);
    EXPECT_EQ(u[2], 3);

    Point2D p(1, 2);
    p[1] = 20;
    EXPECT_EQ(p, Point2D(1, 20));
}

// Scalar multiplication works from either side. Compound steps: (5,-3,9) - (1,1,1) = (4,-4,8),
// times 3 = (12,-12,24).
TEST(Vector3D, ArithmeticIsComponentWise)
{
    const Vector3D v(1, 2, 3);
    const Vector3D w(4, -5, 6);
    EXPECT_EQ(v + w, Vector3D(5, -3, 9));
    EXPECT_EQ(v - w, Vector3D(-3, 7, -3));
    EXPECT_EQ(-v, Vector3D(-1, -2, -3));
    EXPECT_EQ(v * 2.0, Vector3D(2, 4, 6));
    EXPECT_EQ(2.0 * v, Vector3D(2, 4, 6));
    Vector3D sum = v;
    sum += w;
    sum -= Vector3D(1, 1, 1);
    sum *= 3.0;
    EXPECT_EQ(sum, Vector3D(12, -12, 24));
}

// The / operator computes v * (1/s) while /= divides each component, so the two can differ in the
// last bit. The test holds each form to its own rounding, for 2D and 4D division as well.
TEST(Vector3D, DivisionOperatorMultipliesByReciprocalButCompoundFormDivides)
{
    // 3 * (1/5) and 3 / 5 differ in the last bit, which shows the two forms apart.
    ASSERT_NE(3.0 * (1.0 / 5.0), 3.0 / 5.0);
    EXPECT_EQ((Vector3D(3, 0, 0) / 5.0).x, 3.0 * (1.0 / 5.0));
    Vector3D v(3, 0, 0);
    v /= 5.0;
    EXPECT_EQ(v.x, 3.0 / 5.0);
    EXPECT_EQ((Vector2D(3, 0) / 5.0).x, 3.0 * (1.0 / 5.0));
    EXPECT_EQ((Vector4D(0, 0, 0, 3) / 5.0).w, 3.0 * (1.0 / 5.0));
}

// Dot of (1,2,3) and (4,-5,6) is 4 - 10 + 18 = 12. Cross follows the right-hand rule cyclically,
// reversed order negates, and (1,2,3)x(4,5,6) = (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3,6,-3).
TEST(Vector3D, DotCrossAndLength)
{
    EXPECT_EQ(Dot(Vector3D(1, 2, 3), Vector3D(4, -5, 6)), 12);
    EXPECT_EQ(Dot(Vector2D(1, 2), Vector2D(3, 4)), 11);
    struct Case {
        Vector3D v, w, cross;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cross(c.v, c.w), c.cross) << c.v.x << " " << c.v.y << " " << c.v.z;
    // (2,3,6) has squared length 4 + 9 + 36 = 49 and length exactly 7, so exact comparison holds.
    EXPECT_EQ(Vector3D(2, 3, 6).Length(), 7);
    EXPECT_EQ(Vector3D(2, 3, 6).LengthSquared(), 49);
}

// Normalized returns a new vector and leaves the receiver unchanged. For Vector3D a length of
// 1e-17 or zero gives the zero vector while 3e-16 is still scaled to 1, so the cutoff lies between
// them; 1e-17 also gives zero in 2D and 4D.
TEST(Vector3D, NormalizedGivesUnitVectorOrZeroBelowEpsilonAndLeavesReceiver)
{
    const Vector3D v(3, 0, 4);
    const Vector3D unit = v.Normalized();
    EXPECT_DOUBLE_EQ(unit.x, 0.6);
    EXPECT_EQ(unit.y, 0);
    EXPECT_DOUBLE_EQ(unit.z, 0.8);
    EXPECT_EQ(v, Vector3D(3, 0, 4));

    EXPECT_EQ(Vector3D(1e-17, 0, 0).Normalized(), Vector3D());
    EXPECT_EQ(Vector3D(0, 0, 0).Normalized(), Vector3D());
    // Just above the epsilon the vector is still scaled up to unit length.
    EXPECT_DOUBLE_EQ(Vector3D(0, 3e-16, 0).Normalized().y, 1.0);

    EXPECT_EQ(Vector2D(1e-17, 0).Normalized(), Vector2D());
    const Vector2D unit2 = Vector2D(3, 4).Normalized();
    EXPECT_DOUBLE_EQ(unit2.x, 0.6);
    EXPECT_DOUBLE_EQ(unit2.y, 0.8);
    EXPECT_EQ(Vector4D(0, 0, 0, 1e-17).Normalized(), Vector4D());
    EXPECT_EQ(Vector4D(0, 0, 0, -2).Normalized(), Vector4D(0, 0, 0, -1));
}

// Equality compares components exactly, with no tolerance: 0.1 + 0.2 differs from 0.3 in the last
// bit. Under IEEE comparison a NaN component makes two points built from the same values compare
// unequal.
TEST(Point3D, EqualityIsExactAndFalseForNaN)
{
    EXPECT_FALSE(Vector3D(0.1 + 0.2, 0, 0) == Vector3D(0.3, 0, 0));
    EXPECT_TRUE(Vector3D(0.1 + 0.2, 0, 0) != Vector3D(0.3, 0, 0));
    EXPECT_FALSE(Point3D(0.1 + 0.2, 0, 0) == Point3D(0.3, 0, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Point3D(nan, 0, 0) == Point3D(nan, 0, 0));
    EXPECT_FALSE(Point2D(0, nan) == Point2D(0, nan));
    EXPECT_TRUE(Point3D(1, 2, 3) == Point3D(1, 2, 3));
}

// Points move by vectors with += and -=, and the difference of two points is a Vector3D: (5,5,5) -
// (1,2,3) = (4,3,2). Unary minus is defined on points too.
TEST(Point3D, PointsMoveByVectorsAndDifferenceIsVector)
{
    Point3D p(1, 2, 3);
    p += Vector3D(1, 1, 1);
    EXPECT_EQ(p, Point3D(2, 3, 4));
    p -= Vector3D(2, 0, 0);
    EXPECT_EQ(p, Point3D(0, 3, 4));
    EXPECT_EQ(p + Vector3D(1, 0, 0), Point3D(1, 3, 4));
    EXPECT_EQ(p - Vector3D(1, 0, 0), Point3D(-1, 3, 4));
    EXPECT_EQ(-p, Point3D(0, -3, -4));
    const Vector3D difference = Point3D(5, 5, 5) - Point3D(1, 2, 3);
    EXPECT_EQ(difference, Vector3D(4, 3, 2));

    EXPECT_EQ(Point2D(5, 5) - Point2D(1, 2), Vector2D(4, 3));
    EXPECT_EQ(Point2D(1, 1) + Vector2D(1, 2), Point2D(2, 3));
}

// Lerp does not clamp t: t = 2 runs past the end, (1,2,3) + 2*(2,4,-4) = (5,10,-5).
TEST(Point3D, LerpRunsFromStartToEnd)
{
    const Point3D from(1, 2, 3);
    const Point3D to(3, 6, -1);
    EXPECT_EQ(Lerp(from, to, 0.0), from);
    EXPECT_EQ(Lerp(from, to, 1.0), to);
    EXPECT_EQ(Lerp(from, to, 0.5), Point3D(2, 4, 1));
    EXPECT_EQ(Lerp(from, to, 2.0), Point3D(5, 10, -5));
}

// Zero is called through a base-class pointer and must still clear every component of each
// concrete type, checked by casting back to the type that was made.
TEST(GeometricObject, ZeroThroughTheRootClearsEveryComponent)
{
    std::unique_ptr<GeometricObject> objects[] = {
        std::make_unique<Point2D>(1, 2), std::make_unique<Point3D>(1, 2, 3), std::make_unique<Vector2D>(1, 2),
        std::make_unique<Vector3D>(1, 2, 3), std::make_unique<Vector4D>(1, 2, 3, 4)};
    for (auto& object : objects)
        object->Zero();
    EXPECT_EQ(static_cast<Point2D&>(*objects[0]), Point2D());
    EXPECT_EQ(static_cast<Point3D&>(*objects[1]), Point3D());
    EXPECT_EQ(static_cast<Vector2D&>(*objects[2]), Vector2D());
    EXPECT_EQ(static_cast<Vector3D&>(*objects[3]), Vector3D());
    EXPECT_EQ(static_cast<Vector4D&>(*objects[4]), Vector4D());
}
