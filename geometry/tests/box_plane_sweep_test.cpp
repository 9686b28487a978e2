#include "geometry/box3d.h"
#include "geometry/box_plane_sweep.h"
#include "geometry/box_pose.h"
#include "geometry/collision_constants.h"

#include "sweep_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ns_Geometry;
using namespace sweep_test;

namespace {

// A cube of side 1 (half extents 0.5).
Box3D UnitCube() { return Box3D(Point3D(-0.5, -0.5, -0.5), Point3D(0.5, 0.5, 0.5)); }

Quaternion TurnZ(double angle) { return Quaternion(std::cos(angle / 2), Vector3D(0, 0, std::sin(angle / 2))); }

const Plane3D kGround(Vector3D(0, 1, 0), Point3D(0, 0, 0));

double LowestCorner(const Box3D& box, const StepMotion& motion, double t)
{
    double lowest = kInitialMinimum;
    for (const Point3D& corner : BoxCornersAt(box, motion, t))
        lowest = std::min(lowest, SignedDistance(corner, kGround));
    return lowest;
}

} // namespace

TEST(BoxPose, CornersAndFacesFollowTheBoxFrame)
{
    const Box3D box(Point3D(-1, -2, -3), Point3D(1, 2, 3));
    const StepMotion motion = Motion(Point3D(10, 0, 0), Point3D(10, 0, 0), TurnZ(std::numbers::pi / 2),
                                     TurnZ(std::numbers::pi / 2));
    const BoxCorners corners = BoxCornersAt(box, motion, 0.5);
    // Corner 0 is (+1, +2, +3) in the box frame; a quarter turn about z takes
    // it to (-2, +1, +3).
    ExpectNear(corners[0], Point3D(8, 1, 3));
    ExpectNear(corners[6], Point3D(12, -1, -3));

    const BoxFaces faces = BoxFacePlanes(corners);
    // +z, +y, +x, -y, -x, -z of the box frame, turned a quarter about z.
    const Vector3D expected[6] = {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    const double offsets[6] = {3, 2, 1, 2, 1, 3};  // distance of each face from the centre
    for (int i = 0; i < 6; ++i) {
        ExpectNear(Normal(faces[i]), expected[i]);
        EXPECT_NEAR(SignedDistance(Point3D(10, 0, 0), faces[i]), -offsets[i], 1e-12) << "face " << i;
    }
}

TEST(BoxPlaneSweep, FallingOntoThePlaneHitsWhenALowCornerTouches)
{
    struct Case {
        const char* name;
        Point3D start, end;
        double timeOfImpact;  // exact when the contact moment is a dyadic fraction
    };
    const Case cases[] = {
        {"stops half inside", {3, 2, 1}, {3, 0, 1}, 0.75},
        {"stops a little inside", {0, 1.5, 0}, {0, 0.25, 0}, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box3D box = UnitCube();
        StepMotion motion = Motion(c.start, c.end);
        ASSERT_TRUE(SweepBoxAgainstPlane(box, kGround, motion));
        EXPECT_EQ(motion.contactNormal, Vector3D(0, 1, 0));
        // The moment found lies in the contact band: just before the touch.
        EXPECT_LE(motion.timeOfImpact, c.timeOfImpact);
        EXPECT_NEAR(motion.timeOfImpact, c.timeOfImpact, kContactBand);
        const double lowest = LowestCorner(box, motion, motion.timeOfImpact);
        EXPECT_GE(lowest, 0);
        EXPECT_LT(lowest, kContactBand);
        ExpectNear(motion.resolvedPosition, motion.PositionAt(motion.timeOfImpact));
        ExpectNear(motion.resolvedOrientation, Quaternion());
        // The four bottom corners touch; their average is under the centre.
        ExpectNear(motion.contactPoint, Point3D(c.start.x, lowest, c.start.z));
    }
}

TEST(BoxPlaneSweep, TurningIntoThePlaneHits)
{
    const Box3D box = UnitCube();
    // Resting 0.05 above the plane, turning by 45 degrees about z.
    StepMotion motion = Motion(Point3D(0, 0.55, 0), Point3D(0, 0.55, 0), Quaternion(), TurnZ(std::numbers::pi / 4));
    ASSERT_TRUE(SweepBoxAgainstPlane(box, kGround, motion));
    EXPECT_GT(motion.timeOfImpact, 0);
    EXPECT_LT(motion.timeOfImpact, 1);
    const double lowest = LowestCorner(box, motion, motion.timeOfImpact);
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, kContactBand);
    ExpectNear(motion.resolvedOrientation, motion.OrientationAt(motion.timeOfImpact));
    // The edge at x = -0.5, y = -0.5 goes down first.
    EXPECT_LT(motion.contactPoint.x, 0);
    EXPECT_NEAR(motion.contactPoint.z, 0, 1e-12);
}

TEST(BoxPlaneSweep, StraddlingAtTheStartIsPushedOut)
{
    struct Case {
        const char* name;
        Quaternion turn;
        double centreHeight;
        double deepest;  // signed distance of the deepest corner
    };
    const Case cases[] = {
        {"upright", Quaternion(), 0.3, -0.2},
        // A corner exactly on the plane counts as not in front of it.
        {"resting exactly on the plane", Quaternion(), 0.5, 0},
        {"on an edge", TurnZ(std::numbers::pi / 4), 0.5, 0.5 - std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepMotion motion = Motion(Point3D(1, c.centreHeight, 2), Point3D(5, 5, 5), c.turn, Quaternion());
        ASSERT_TRUE(SweepBoxAgainstPlane(UnitCube(), kGround, motion));
        EXPECT_EQ(motion.timeOfImpact, 0);
        EXPECT_EQ(motion.contactNormal, Vector3D(0, 1, 0));
        ExpectNear(motion.resolvedPosition, Point3D(1, c.centreHeight + kClearance - c.deepest, 2));
        ExpectNear(motion.resolvedOrientation, c.turn);
        // The deepest corners meet the plane under the centre.
        ExpectNear(motion.contactPoint, Point3D(1, 0, 2));
    }
}

TEST(BoxPlaneSweep, PassingWhollyThroughRecordsTheMomentButIsNoHit)
{
    StepMotion motion = Motion(Point3D(0, 2, 0), Point3D(0, -2, 0));
    EXPECT_FALSE(SweepBoxAgainstPlane(UnitCube(), kGround, motion));
    // The bottom touches when the centre is 0.5 up: 3/8 of the way.
    EXPECT_EQ(motion.timeOfImpact, 0.375);
    ExpectNear(motion.resolvedPosition, Point3D(0, 0.5, 0));
    ExpectNear(motion.contactPoint, Point3D(0, 0, 0));
}

TEST(BoxPlaneSweep, MissesWriteOnlyTheNormal)
{
    struct Case {
        const char* name;
        Point3D start, end;
    };
    const Case cases[] = {
        {"in front all the way", {0, 3, 0}, {0, 1, 0}},
        {"behind all the way", {0, -3, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepMotion motion = Motion(c.start, c.end);
        EXPECT_FALSE(SweepBoxAgainstPlane(UnitCube(), kGround, motion));
        EXPECT_EQ(motion.contactNormal, Vector3D(0, 1, 0));
        EXPECT_EQ(motion.timeOfImpact, kUnwrittenTime);
        EXPECT_EQ(motion.contactPoint, kUnwrittenPoint);
        EXPECT_EQ(motion.resolvedPosition, kUnwrittenPoint);
    }
}

TEST(BoxPlaneSweep, RisingFromBehindEndsAfterBoundedHalvingsWithNoHit)
{
    // Wholly behind at the start and straddling at the end: every midpoint
    // still has a corner behind the plane, so the search only ever shrinks
    // towards 0 and must give up.
    StepMotion motion = Motion(Point3D(0, -2, 0), Point3D(0, 0, 0));
    EXPECT_FALSE(SweepBoxAgainstPlane(UnitCube(), kGround, motion));
    EXPECT_EQ(motion.contactNormal, Vector3D(0, 1, 0));
    EXPECT_EQ(motion.timeOfImpact, kUnwrittenTime);
}

TEST(BoxTriangle, ProjectedContactMustLieInsideTheTriangle)
{
    const PlanarTriangle triangle(Point3D(-10, 0, -10), Point3D(-10, 0, 10), Point3D(10, 0, -10));
    Box3D box = UnitCube();

    StepMotion inside = Motion(Point3D(-3, 2, -3), Point3D(-3, 0, -3));
    EXPECT_TRUE(box.CollideTriangle(triangle, inside));

    StepMotion straddling = Motion(Point3D(-3, 0.3, -3), Point3D(-3, 0.3, -3));
    EXPECT_TRUE(box.CollideTriangle(triangle, straddling));

    StepMotion outside = Motion(Point3D(8, 2, 8), Point3D(8, 0, 8));
    EXPECT_FALSE(box.CollideTriangle(triangle, outside));
    EXPECT_NEAR(outside.timeOfImpact, 0.75, kContactBand);

    StepMotion above = Motion(Point3D(-3, 3, -3), Point3D(-3, 2, -3));
    EXPECT_FALSE(box.CollideTriangle(triangle, above));
}
