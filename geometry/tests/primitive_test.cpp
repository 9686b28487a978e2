/*
 * Tests the basic primitives: the Plane3D constructors, signed distance, the choice of a point on
 * the plane, projection and a containment test one unit thick; the closest point and parameter on
 * Line3D and Ray3D; the clamped distance and box-shaped InBounds of LineSeg3D; Ray3D and
 * Triangle3D containment; and Zero called through the GeometricObject base. With small-integer
 * inputs most results are exact, so they are compared with EXPECT_EQ.
 */
#include "geometry/line3d.h"
#include "geometry/line_seg3d.h"
#include "geometry/plane3d.h"
#include "geometry/ray3d.h"
#include "geometry/triangle3d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ns_Geometry;

TEST(Plane3D, NormalAndPointConstructorNormalisesAndPlacesD)
{
    // The normal (0,0,2) is scaled to length one, (0,0,1), and d = -n·p = -5. The signed distance
    // of (0,0,7) is then 7 - 5 = 2.
    const Plane3D plane(Vector3D(0, 0, 2), Point3D(0, 0, 5));
    EXPECT_EQ(plane.a, 0);
    EXPECT_EQ(plane.b, 0);
    EXPECT_EQ(plane.c, 1);
    EXPECT_EQ(plane.d, -5);
    EXPECT_EQ(SignedDistance(Point3D(0, 0, 7), plane), 2);
    EXPECT_EQ(SignedDistance(Point3D(9, 9, 4), plane), -1);
    EXPECT_EQ(plane.PointOnPlane(), Point3D(0, 0, 5));
    EXPECT_EQ(Normal(plane), Vector3D(0, 0, 1));
}

TEST(Plane3D, OtherConstructorsAndSubscript)
{
    const Plane3D raw(0, 0, 2, 4);
    EXPECT_EQ(raw.c, 2);  // the four-number form is not normalised
    EXPECT_EQ(raw[3], 4);
    // (0,3,4) has length 5 and becomes (0,0.6,0.8); d is stored exactly as given, not derived from
    // a point.
    const Plane3D normalAndD(Vector3D(0, 3, 4), 7);
    EXPECT_DOUBLE_EQ(normalAndD.b, 0.6);
    EXPECT_DOUBLE_EQ(normalAndD.c, 0.8);
    EXPECT_EQ(normalAndD.d, 7);

    Plane3D plane;
    plane[0] = 1;
    plane[3] = -2;
    EXPECT_EQ(plane.a, 1);
    EXPECT_EQ(plane.d, -2);
    plane.Zero();
    EXPECT_EQ(plane.a, 0);
    EXPECT_EQ(plane.d, 0);
}

TEST(Plane3D, ThreePointsGiveRightHandedNormalAndContainmentIsOneUnitThick)
{
    // (1,0,0) - (0,0,0) crossed with (0,1,0) - (0,0,0) gives (0,0,1). Contains accepts distances
    // up to 1 on either side, -1.0 included, and rejects 1.5.
    const Plane3D plane(Point3D(0, 0, 0), Point3D(1, 0, 0), Point3D(0, 1, 0));
    EXPECT_EQ(Normal(plane), Vector3D(0, 0, 1));
    EXPECT_EQ(plane.d, 0);
    EXPECT_TRUE(plane.Contains(Point3D(3, 3, 0.9)));
    EXPECT_TRUE(plane.Contains(Point3D(3, 3, -1.0)));
    EXPECT_FALSE(plane.Contains(Point3D(3, 3, 1.5)));
    EXPECT_FALSE(plane.Contains(Point3D(3, 3, -1.5)));
}

TEST(Plane3D, PointOnPlaneUsesFirstNonZeroCoefficient)
{
    struct Case {
        Plane3D plane;
        Point3D expected;
    };
    // The point is -d divided by the first non-zero coefficient, placed on that axis: 2x - 4 = 0
    // gives (2,0,0). An all-zero normal gives the origin.
    const Case cases[] = {
        {Plane3D(2, 1, 1, -4), Point3D(2, 0, 0)},
        {Plane3D(0, 2, 1, -4), Point3D(0, 2, 0)},
        {Plane3D(0, 0, 2, -4), Point3D(0, 0, 2)},
        {Plane3D(0, 0, 0, -4), Point3D(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.plane.PointOnPlane(), c.expected) << c.plane.a << " " << c.plane.b << " " << c.plane.c;
}

TEST(Plane3D, ProjectionRemovesTheNormalPart)
{
    // The plane is y = 2. Points on either side drop onto it, and a vector loses its y part
    // altogether.
    const Plane3D plane(Vector3D(0, 1, 0), Point3D(0, 2, 0));
    EXPECT_EQ(ProjectPoint(Point3D(3, 7, -1), plane), Point3D(3, 2, -1));
    EXPECT_EQ(ProjectPoint(Point3D(3, -1, -1), plane), Point3D(3, 2, -1));
    EXPECT_EQ(ProjectVector(Vector3D(3, 7, -1), plane), Vector3D(3, 0, -1));
}

TEST(Line3D, ClosestPointAndParameterAlongTheDirection)
{
    // The direction has length 2, so t counts direction lengths rather than distance: x = 1 gives
    // t = 0.5, and points behind the origin give negative t.
    const Line3D line(Point3D(0, 0, 0), Vector3D(2, 0, 0));
    double t = 0;
    EXPECT_EQ(ClosestPoint(Point3D(1, 5, 0), line, &t), Point3D(1, 0, 0));
    EXPECT_EQ(t, 0.5);
    EXPECT_EQ(ClosestPoint(Point3D(-4, 1, 0), line, &t), Point3D(-4, 0, 0));
    EXPECT_EQ(t, -2);
    EXPECT_EQ(ClosestPoint(Point3D(6, 1, 1), line), Point3D(6, 0, 0));
    EXPECT_EQ(Distance(Point3D(1, 5, 0), line), 5);
    EXPECT_EQ(Distance(Point3D(-7, 3, 4), line), 5);
}

TEST(Line3D, ParameterUsesFirstUsableAxis)
{
    struct Case {
        Vector3D direction;
        Point3D p;
        double expected;
    };
    // Parameter is (p - origin) / direction on the first axis whose direction component passes an
    // epsilon. For example (5 - 1) / 2 = 2, (9 - 1) / 4 = 2 once x at 1e-17 is skipped, and (-2 -
    // 1) / -1 = 3. A zero direction gives 0.
    const Case cases[] = {
        {{2, 4, 0}, {5, 9, 1}, 2},        // x first
        {{0, 2, 0}, {1, 5, 1}, 2},        // x unusable, y used
        {{1e-17, 0, 4}, {9, 9, 9}, 2},    // x within epsilon: skipped
        {{0, 0, -1}, {1, 1, -2}, 3},      // z, negative direction
        {{0, 0, 0}, {9, 9, 9}, 0},        // no usable axis
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Line3D(Point3D(1, 1, 1), c.direction).Parameter(c.p), c.expected) << c.direction.x;
        EXPECT_EQ(Ray3D(Point3D(1, 1, 1), c.direction).Parameter(c.p), c.expected) << c.direction.x;
    }
}

TEST(LineSeg3D, DistanceClampsToTheEnds)
{
    struct Case {
        Point3D p;
        double distance;
        Vector3D closest;
    };
    const LineSeg3D seg(Point3D(0, 0, 0), Point3D(10, 0, 0));
    // Points before the start clamp to it, at 3-4-5 distance 5, and points past the end clamp to
    // it: (13,0,4) is 5 from (10,0,0).
    const Case cases[] = {
        {{-3, 4, 0}, 5, {0, 0, 0}},
        {{5, 2, 0}, 2, {5, 0, 0}},
        {{13, 0, 4}, 5, {10, 0, 0}},
        {{10, 3, 0}, 3, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        // The 99s show that Distance writes the closest point.
        Vector3D closest(99, 99, 99);
        EXPECT_EQ(Distance(c.p, seg, &closest), c.distance) << c.p.x;
        EXPECT_EQ(closest, c.closest) << c.p.x;
        EXPECT_EQ(Distance(c.p, seg), c.distance);
    }
}

TEST(LineSeg3D, ZeroLengthSegmentIsItsPoint)
{
    // With both ends at (1,1,1), the distance to (1,4,5) is sqrt(0 + 9 + 16) = 5.
    const LineSeg3D point(Point3D(1, 1, 1), Point3D(1, 1, 1));
    Vector3D closest;
    EXPECT_EQ(Distance(Point3D(1, 4, 5), point, &closest), 5);
    EXPECT_EQ(closest, Vector3D(1, 1, 1));
}

TEST(LineSeg3D, InBoundsIsInclusiveOnEveryAxis)
{
    // InBounds checks the box spanned by the two ends on every axis, whatever their order, with
    // inclusive limits. (2,1,5) is a corner of that box and not on the segment, yet it passes. The
    // z range is just 5, so 5.01 fails.
    const LineSeg3D seg(Point3D(2, 0, 5), Point3D(0, 1, 5));
    EXPECT_TRUE(seg.InBounds(Point3D(1, 0.5, 5)));
    EXPECT_TRUE(seg.InBounds(Point3D(2, 1, 5)));
    EXPECT_FALSE(seg.InBounds(Point3D(2.1, 0.5, 5)));
    EXPECT_FALSE(seg.InBounds(Point3D(1, 0.5, 5.01)));
}

TEST(Ray3D, ContainsPointsAheadOnTheRay)
{
    struct Case {
        Vector3D direction;
        Point3D p;
        bool contained;
        double t;  // checked when contained
    };
    // Each axis the ray moves along must give the same t, and t must not be negative: (2,3,0)
    // gives 2 against 3, and (-1,-1,0) gives -1.
    const Case cases[] = {
        {{1, 1, 0}, {2, 2, 0}, true, 2},
        {{1, 1, 0}, {2, 3, 0}, false, 0},
        {{1, 1, 0}, {-1, -1, 0}, false, 0},
        {{1, 1, 0}, {0, 0, 0}, true, 0},
        {{0, 2, 0}, {0, 3, 0}, true, 1.5},  // t from y when x gives 0
        {{0, 0, 1}, {0, 0, 4}, true, 4},
        // An axis the ray does not move along takes no part in the test.
        {{1, 1, 0}, {2, 2, 7}, true, 2},
    };
    for (const Case& c : cases) {
        const Ray3D ray(Point3D(0, 0, 0), c.direction);
        // Presetting -99 shows that t is written only when the point is contained.
        double t = -99;
        EXPECT_EQ(ray.Contains(c.p, &t), c.contained) << c.p.x << " " << c.p.y << " " << c.p.z;
        if (c.contained)
            EXPECT_EQ(t, c.t) << c.p.x << " " << c.p.y << " " << c.p.z;
        else
            EXPECT_EQ(t, -99);
        EXPECT_EQ(ray.Contains(c.p), c.contained);
    }
}

TEST(Triangle3D, ContainsStrictlyInsidePointsNearItsPlane)
{
    const Triangle3D triangle(Point3D(0, 0, 0), Point3D(1, 0, 0), Point3D(0, 1, 0));
    struct Case {
        Point3D p;
        bool contained;
    };
    // Containment first needs the point within the plane's one-unit band, then the three edge
    // normals must agree beyond 0.9999. Points on an edge or at a corner are rejected, so only
    // strictly inside points count.
    const Case cases[] = {
        {{0.2, 0.2, 0}, true},
        {{1.0 / 3, 1.0 / 3, 0.001}, true},  // barely off the plane
        {{1.0 / 3, 1.0 / 3, -0.001}, true},
        // Within the plane's one-unit tolerance, but the edge normals tilt
        // apart by more than the 0.9999 agreement allows.
        {{1.0 / 3, 1.0 / 3, 0.05}, false},
        {{0.2, 0.2, 1.5}, false},
        {{-0.5, 0.5, 0}, false},
        {{0.6, 0.6, 0}, false},
        {{0.5, 0, 0}, false},       // on an edge
        {{0.5, 0.5, 0}, false},     // on the long edge
        {{0, 0, 0}, false},         // a corner
        {{0.5, 0.00001, 0}, true},  // very near an edge, in the plane
        {{0.5, 0.00001, 0.1}, false}, // very near an edge, off the plane
        {{0.3, 0.3, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(triangle.Contains(c.p), c.contained) << c.p.x << " " << c.p.y << " " << c.p.z;

    // The winding does not matter.
    EXPECT_TRUE(Triangle3D(Point3D(0, 0, 0), Point3D(0, 1, 0), Point3D(1, 0, 0)).Contains(Point3D(0.2, 0.2, 0)));
    // A triangle in another plane.
    EXPECT_TRUE(Triangle3D(Point3D(0, 5, 0), Point3D(0, 5, 4), Point3D(4, 5, 0)).Contains(Point3D(1, 5, 1)));
    // (3,5,3) lies past the long edge, where x + z = 4.
    EXPECT_FALSE(Triangle3D(Point3D(0, 5, 0), Point3D(0, 5, 4), Point3D(4, 5, 0)).Contains(Point3D(3, 5, 3)));
}

TEST(Triangle3D, ZeroAreaTriangleContainsNothing)
{
    // The three points are collinear, so the triangle has no area and no point counts as inside
    // it.
    const Triangle3D flat(Point3D(0, 0, 0), Point3D(1, 0, 0), Point3D(2, 0, 0));
    EXPECT_FALSE(flat.Contains(Point3D(0.5, 0, 0)));
    EXPECT_FALSE(flat.Contains(Point3D(0.5, 0.1, 0)));
}

TEST(Primitives, ZeroClearsEveryMember)
{
    Line3D line(Point3D(1, 2, 3), Vector3D(1, 0, 0));
    LineSeg3D seg(Point3D(1, 2, 3), Point3D(4, 5, 6));
    Ray3D ray(Point3D(1, 2, 3), Vector3D(1, 0, 0));
    Triangle3D triangle(Point3D(1, 0, 0), Point3D(0, 1, 0), Point3D(0, 0, 1));
    // Zero is called through the GeometricObject base, and each type clears its own members.
    for (GeometricObject* object : std::initializer_list<GeometricObject*>{&line, &seg, &ray, &triangle})
        object->Zero();
    EXPECT_EQ(line.origin, Point3D());
    EXPECT_EQ(line.direction, Vector3D());
    EXPECT_EQ(seg.start, Point3D());
    EXPECT_EQ(seg.end, Point3D());
    EXPECT_EQ(ray.direction, Vector3D());
    EXPECT_EQ(triangle.P1, Point3D());
    EXPECT_EQ(triangle.P3, Point3D());
}
