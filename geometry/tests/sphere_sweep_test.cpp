#include "geometry/sphere3d.h"
#include "geometry/sphere_plane_sweep.h"

#include "sweep_test_support.h"

#include <gtest/gtest.h>

using namespace ns_Geometry;
using namespace sweep_test;

TEST(SphereSphere, OverlapIsStrictAndMotionsAreIgnored)
{
    struct Case {
        Point3D otherCenter;
        double otherRadius;
        bool hit;
    };
    const Case cases[] = {
        {{2, 0, 0}, 1, false},  // touching is not overlap
        {{1.5, 0, 0}, 1, true},
        {{0, 0, 0}, 1, true},
        {{0, 2.9, 0}, 2, true},
        {{0, 0, -3.1}, 2, false},
    };
    for (const Case& c : cases) {
        const Sphere3D own(Point3D(0, 0, 0), 1.0);
        const Sphere3D other(c.otherCenter, c.otherRadius);
        StepMotion ownMotion = Motion(Point3D(9, 9, 9), Point3D(-9, -9, -9));
        StepMotion otherMotion = Motion(Point3D(-9, -9, -9), Point3D(9, 9, 9));
        EXPECT_EQ(own.Collide(other, ownMotion, otherMotion), c.hit) << c.otherCenter.x << c.otherCenter.y;
        EXPECT_EQ(other.Collide(own, otherMotion, ownMotion), c.hit);
        ExpectUnwritten(ownMotion);
        ExpectUnwritten(otherMotion);
    }
}

TEST(SpherePlaneSweep, HitsWriteContactAndResolvedPosition)
{
    struct Case {
        const char* name;
        Point3D start, end;
        double timeOfImpact;
        Point3D contact, resolved;
    };
    const Case cases[] = {
        {"falls through", {0, 5, 0}, {0, -5, 0}, 0.4, {0, 0, 0}, {0, 1.1, 0}},
        {"overlaps at start, in front", {0, 0.5, 0}, {0, 0.5, 0}, 0, {0, 0, 0}, {0, 1.1, 0}},
        {"overlaps at start, behind", {0, -0.5, 0}, {0, 3, 0}, 0, {0, 0, 0}, {0, -1.1, 0}},
        {"centre on the plane", {2, 0, 3}, {2, 0, 3}, 0, {2, 0, 3}, {2, 1.1, 3}},
        {"lands short of the plane", {0, 3, 0}, {0, 0, 0}, 2.0 / 3, {0, 0, 0}, {0, 1.1, 0}},
        // Starts behind, ends in front: the time is when the centre is one
        // radius in front, and the clearance is added on the side it started.
        {"rises through", {0, -5, 0}, {0, 5, 0}, 0.6, {0, 0, 0}, {0, 0.9, 0}},
        {"rises from exactly one radius behind", {0, -1, 0}, {0, 5, 0}, 1.0 / 3, {0, 0, 0}, {0, 0.9, 0}},
    };
    const Plane3D ground(Vector3D(0, 1, 0), Point3D(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepMotion motion = Motion(c.start, c.end);
        ASSERT_TRUE(SweepSphereAgainstPlane(1.0, ground, motion));
        EXPECT_NEAR(motion.timeOfImpact, c.timeOfImpact, 1e-12);
        ExpectNear(motion.contactPoint, c.contact);
        ExpectNear(motion.resolvedPosition, c.resolved);
        EXPECT_EQ(motion.contactNormal, Vector3D(0, 1, 0));
        EXPECT_EQ(motion.resolvedOrientation.w, -77);  // never written by this test
    }
}

TEST(SpherePlaneSweep, MissesWriteNothing)
{
    struct Case {
        const char* name;
        Point3D start, end;
    };
    const Case cases[] = {
        {"stays behind", {0, -5, 0}, {0, -3, 0}},
        {"stays in front", {0, 5, 0}, {0, 2, 0}},
        {"starts exactly one radius in front", {0, 1, 0}, {0, -5, 0}},
        {"slides along the plane", {0, 3, 0}, {9, 3, 0}},
    };
    const Plane3D ground(Vector3D(0, 1, 0), Point3D(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepMotion motion = Motion(c.start, c.end);
        EXPECT_FALSE(SweepSphereAgainstPlane(1.0, ground, motion));
        ExpectUnwritten(motion);
    }
}

TEST(SpherePlaneSweep, TiltedPlaneAndRadius)
{
    // The plane x + y = 2 (unit normal along (1, 1, 0)), a sphere of radius 0.5.
    const Vector3D n = Vector3D(1, 1, 0).Normalized();
    const Plane3D plane(n, Point3D(1, 1, 0));
    StepMotion motion = Motion(Point3D(3, 3, 0), Point3D(0, 0, 0));
    ASSERT_TRUE(SweepSphereAgainstPlane(0.5, plane, motion));
    EXPECT_NEAR(SignedDistance(motion.contactPoint, plane), 0, 1e-12);
    EXPECT_NEAR(SignedDistance(motion.resolvedPosition, plane), 0.6, 1e-12);
    ExpectNear(motion.contactNormal, n);
    // The centre travels sqrt(18) and touches after sqrt(8) - 0.5 of it.
    EXPECT_NEAR(motion.timeOfImpact, (std::sqrt(8.0) - 0.5) / std::sqrt(18.0), 1e-12);
}

TEST(SphereTriangle, ContactMustLieInsideTheTriangle)
{
    // A triangle in the plane y = 0 whose normal points up.
    const PlanarTriangle triangle(Point3D(-10, 0, -10), Point3D(-10, 0, 10), Point3D(10, 0, -10));
    ASSERT_EQ(Normal(triangle.plane), Vector3D(0, 1, 0));
    const Sphere3D sphere;

    StepMotion inside = Motion(Point3D(-2, 5, -2), Point3D(-2, -5, -2));
    EXPECT_TRUE(sphere.CollideTriangle(triangle, inside));
    ExpectNear(inside.contactPoint, Point3D(-2, 0, -2));

    // The plane is hit outside the triangle: no hit, but the plane test's
    // outputs stay.
    StepMotion outside = Motion(Point3D(20, 5, 20), Point3D(20, -5, 20));
    EXPECT_FALSE(sphere.CollideTriangle(triangle, outside));
    EXPECT_NEAR(outside.timeOfImpact, 0.4, 1e-12);
    ExpectNear(outside.contactPoint, Point3D(20, 0, 20));

    StepMotion away = Motion(Point3D(-2, 5, -2), Point3D(-2, 3, -2));
    EXPECT_FALSE(sphere.CollideTriangle(triangle, away));
    ExpectUnwritten(away);
}

TEST(SphereTriangle, LandingOnAFloorAwayFromTheOriginAlwaysHits)
{
    // The contact point of a floor at y = 0.3 carries rounding noise in y;
    // the inside test must not let that noise decide the answer.
    const PlanarTriangle floor(Point3D(-10, 0.3, -10), Point3D(-10, 0.3, 10), Point3D(10, 0.3, -10));
    const Sphere3D sphere;
    int offPlane = 0;
    for (double height = 1.5; height < 9; height += 0.37) {
        StepMotion motion = Motion(Point3D(-2.3, height, -1.7), Point3D(-2.3, -0.77 * height, -1.7));
        EXPECT_TRUE(sphere.CollideTriangle(floor, motion)) << "from height " << height;
        offPlane += motion.contactPoint.y != 0.3;
    }
    ASSERT_GT(offPlane, 0) << "no contact point carried noise; the case shows nothing";
}
