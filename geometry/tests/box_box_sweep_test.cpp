#include "geometry/box3d.h"
#include "geometry/box_box_sweep.h"
#include "geometry/box_pose.h"
#include "geometry/collision_constants.h"

#include "sweep_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

using namespace ns_Geometry;
using namespace sweep_test;

namespace {

Box3D BoxAt(const Point3D& center, const Vector3D& halfExtents)
{
    return Box3D(center - halfExtents, center + halfExtents);
}

Quaternion TurnZ(double angle) { return Quaternion(std::cos(angle / 2), Vector3D(0, 0, std::sin(angle / 2))); }

StepMotion Still(const Point3D& position, const Quaternion& turn = Quaternion())
{
    return Motion(position, position, turn, turn);
}

// The separating-axis test done the long way, in world space: project all
// corners of both boxes on each of the 15 candidate axes.
bool OverlapByProjection(const Box3D& a, const StepMotion& motionA, const Box3D& b, const StepMotion& motionB)
{
    const BoxCorners cornersA = BoxCornersAt(a, motionA, 0);
    const BoxCorners cornersB = BoxCornersAt(b, motionB, 0);
    std::vector<Vector3D> axes;
    const Vector3D unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Vector3D& u : unit) {
        axes.push_back(Rotate(motionA.startOrientation, u));
        axes.push_back(Rotate(motionB.startOrientation, u));
    }
    for (const Vector3D& u : unit)
        for (const Vector3D& v : unit)
            axes.push_back(Cross(Rotate(motionA.startOrientation, u), Rotate(motionB.startOrientation, v)));
    for (const Vector3D& axis : axes) {
        if (axis.Length() < 1e-9)
            continue;
        double lowA = kInitialMinimum, highA = -kInitialMinimum;
        double lowB = kInitialMinimum, highB = -kInitialMinimum;
        for (const Point3D& corner : cornersA) {
            lowA = std::min(lowA, Dot(corner - Point3D(), axis));
            highA = std::max(highA, Dot(corner - Point3D(), axis));
        }
        for (const Point3D& corner : cornersB) {
            lowB = std::min(lowB, Dot(corner - Point3D(), axis));
            highB = std::max(highB, Dot(corner - Point3D(), axis));
        }
        if (highA < lowB || highB < lowA)
            return false;
    }
    return true;
}

} // namespace

TEST(BoxBoxOverlap, SeparatingAxesOfKnownPoses)
{
    const double quarter = std::numbers::pi / 2;
    const double eighth = std::numbers::pi / 4;
    struct Case {
        const char* name;
        Vector3D extentsB;
        Point3D positionB;
        Quaternion turnA, turnB;
        bool overlap;
    };
    const Vector3D half(0.5, 0.5, 0.5);
    const Case cases[] = {
        {"apart by less than a side", half, {0.9, 0, 0}, {}, {}, true},
        {"apart by more than a side", half, {1.1, 0, 0}, {}, {}, false},
        {"touching faces", half, {1.0, 0, 0}, {}, {}, true},
        {"apart along z", half, {0, 0, -1.1}, {}, {}, false},
        {"second turned 45 degrees, close", half, {1.1, 0, 0}, {}, TurnZ(eighth), true},
        {"second turned 45 degrees, far", half, {1.3, 0, 0}, {}, TurnZ(eighth), false},
        {"first turned 45 degrees, close", half, {1.1, 0, 0}, TurnZ(eighth), {}, true},
        {"both turned 45 degrees, edges apart", half, {1.3, 1.3, 0}, TurnZ(eighth), TurnZ(eighth), false},
        // A long box turned upright beside the cube: its length runs along y.
        {"long box turned a quarter, beside", {2, 0.5, 0.5}, {1.1, 0, 0}, {}, TurnZ(quarter), false},
        {"long box turned a quarter, reaching", {2, 0.5, 0.5}, {0.9, 0, 0}, {}, TurnZ(quarter), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box3D a = BoxAt(Point3D(), half);
        const Box3D b = BoxAt(c.positionB, c.extentsB);
        const StepMotion motionA = Still(Point3D(), c.turnA);
        const StepMotion motionB = Still(c.positionB, c.turnB);
        EXPECT_EQ(BoxesOverlapAt(a, motionA, b, motionB, 0), c.overlap);
        EXPECT_EQ(BoxesOverlapAt(b, motionB, a, motionA, 0), c.overlap);
    }
}

TEST(BoxBoxOverlap, AgreesWithWorldSpaceProjectionForRandomPoses)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> extent(0.2, 1.5);
    std::uniform_real_distribution<double> place(-2.0, 2.0);
    std::normal_distribution<double> gauss;
    auto randomTurn = [&] {
        return Quaternion(gauss(random), Vector3D(gauss(random), gauss(random), gauss(random))).Inverse().Conjugate();
    };
    int overlaps = 0;
    for (int i = 0; i < 400; ++i) {
        const Vector3D extentsA(extent(random), extent(random), extent(random));
        const Vector3D extentsB(extent(random), extent(random), extent(random));
        const Point3D positionA(place(random), place(random), place(random));
        const Point3D positionB(place(random), place(random), place(random));
        const Box3D a = BoxAt(positionA, extentsA);
        const Box3D b = BoxAt(positionB, extentsB);
        const StepMotion motionA = Still(positionA, randomTurn());
        const StepMotion motionB = Still(positionB, randomTurn());
        const bool expected = OverlapByProjection(a, motionA, b, motionB);
        overlaps += expected;
        ASSERT_EQ(BoxesOverlapAt(a, motionA, b, motionB, 0), expected) << "pose " << i;
    }
    // Both answers must be well represented for the comparison to mean much.
    EXPECT_GT(overlaps, 80);
    EXPECT_LT(overlaps, 320);
}

TEST(BoxBoxSweep, OverlapAtTheStartIsAHitThatWritesNothing)
{
    const Box3D a = BoxAt(Point3D(), Vector3D(0.5, 0.5, 0.5));
    const Box3D b = BoxAt(Point3D(0.9, 0, 0), Vector3D(0.5, 0.5, 0.5));
    StepMotion motionA = Still(Point3D());
    StepMotion motionB = Still(Point3D(0.9, 0, 0));
    EXPECT_TRUE(a.Collide(b, motionA, motionB));
    ExpectUnwritten(motionA);
    ExpectUnwritten(motionB);
}

TEST(BoxBoxSweep, StillBoxesApartDoNotCollide)
{
    struct Case {
        const char* name;
        Point3D positionB;
    };
    const Case cases[] = {
        {"rejected by bounding spheres", {5, 0, 0}},
        {"close, but the search finds no contact", {1.2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box3D a = BoxAt(Point3D(), Vector3D(0.5, 0.5, 0.5));
        const Box3D b = BoxAt(c.positionB, Vector3D(0.5, 0.5, 0.5));
        StepMotion motionA = Still(Point3D());
        StepMotion motionB = Still(c.positionB);
        EXPECT_FALSE(a.Collide(b, motionA, motionB));
        ExpectUnwritten(motionA);
        ExpectUnwritten(motionB);
    }
}

TEST(BoxBoxSweep, FaceMeetingFaceFindsTheMomentOfContact)
{
    // A slides along x into a resting B; their faces meet when A's centre is
    // at 0.5, 7/8 of the way.
    const Box3D a = BoxAt(Point3D(1, 0, 0), Vector3D(0.5, 0.5, 0.5));
    const Box3D b = BoxAt(Point3D(1.5, 0, 0), Vector3D(0.5, 0.5, 0.5));
    StepMotion motionA = Motion(Point3D(-3, 0, 0), Point3D(1, 0, 0));
    StepMotion motionB = Still(Point3D(1.5, 0, 0));
    ASSERT_TRUE(a.Collide(b, motionA, motionB));

    EXPECT_LE(motionA.timeOfImpact, 0.875);
    EXPECT_NEAR(motionA.timeOfImpact, 0.875, kContactBand / 4);
    EXPECT_EQ(motionB.timeOfImpact, motionA.timeOfImpact);
    ExpectNear(motionA.resolvedPosition, motionA.PositionAt(motionA.timeOfImpact));
    ExpectNear(motionB.resolvedPosition, Point3D(1.5, 0, 0));
    ExpectNear(motionA.resolvedOrientation, Quaternion());
    // A's four leading corners touch: their average is the middle of its face;
    // the points they touch average to the middle of B's near face.
    ExpectNear(motionA.contactPoint, Point3D(motionA.resolvedPosition.x + 0.5, 0, 0));
    ExpectNear(motionB.contactPoint, Point3D(1.0, 0, 0));
    ExpectNear(motionA.contactNormal, Vector3D(1, 0, 0));
    ExpectNear(motionB.contactNormal, Vector3D(-1, 0, 0));
}

TEST(BoxBoxSweep, EdgeOfSecondBoxMeetingFaceOfFirst)
{
    // B, turned 45 degrees about z, moves an edge into A's +x face. A's own
    // corners touch nothing, so B is the touching box and A the touched one.
    const Quaternion turn = TurnZ(std::numbers::pi / 4);
    const Box3D a = BoxAt(Point3D(), Vector3D(0.5, 0.5, 0.5));
    const Box3D b = BoxAt(Point3D(0.5, 0, 0), Vector3D(0.5, 0.5, 0.5));
    StepMotion motionA = Still(Point3D());
    StepMotion motionB = Motion(Point3D(3, 0, 0), Point3D(0.5, 0, 0), turn, turn);
    ASSERT_TRUE(b.Collide(a, motionB, motionA));

    const double touch = (3 - (0.5 + std::sqrt(0.5))) / 2.5;
    EXPECT_NEAR(motionB.timeOfImpact, touch, kContactBand / 2.5);
    EXPECT_EQ(motionA.timeOfImpact, motionB.timeOfImpact);
    ExpectNear(motionB.resolvedOrientation, turn);
    // B's contact is the middle of its leading edge; A's is the point it
    // touches, the middle of A's +x face.
    ExpectNear(motionB.contactPoint, Point3D(motionB.resolvedPosition.x - std::sqrt(0.5), 0, 0));
    ExpectNear(motionA.contactPoint, Point3D(0.5, 0, 0));
    ExpectNear(motionA.contactNormal, Vector3D(1, 0, 0));
    // The edge lies on two of B's faces; either normal points back at A.
    EXPECT_NEAR(motionB.contactNormal.x, -std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(std::fabs(motionB.contactNormal.y), std::sqrt(0.5), 1e-9);
}

TEST(BoxBoxSweep, SearchStopsAtTheIterationLimit)
{
    // A creeps 0.02 along x towards B; their faces meet at 0.825 of the
    // step. Displacement alone allows int(60 * 0.02 + 1) = 2 halvings, which
    // stop short of the contact; angular speed (here without any actual
    // turning) raises the limit so the search gets there.
    struct Case {
        double angularSpeed;
        bool hit;
    };
    const Case cases[] = {{0, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angularSpeed);
        const Box3D a = BoxAt(Point3D(), Vector3D(0.5, 0.5, 0.5));
        const Box3D b = BoxAt(Point3D(1.0065, 0, 0), Vector3D(0.5, 0.5, 0.5));
        StepMotion motionA = Motion(Point3D(-0.01, 0, 0), Point3D(0.01, 0, 0));
        motionA.angularVelocity = Vector3D(0, 0, c.angularSpeed);
        StepMotion motionB = Still(Point3D(1.0065, 0, 0));
        EXPECT_EQ(a.Collide(b, motionA, motionB), c.hit);
        if (c.hit)
            EXPECT_EQ(motionA.timeOfImpact, 0.8125);
        else
            ExpectUnwritten(motionA);
    }
}
