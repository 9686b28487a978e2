/*
 * Tests the bounding volumes: the default shape and type code of each of the four kinds, moving
 * them through the BoundVol base with SetCenter and GetCenter, which pairs Collide accepts, and
 * that ellipsoids and cylinders never report a triangle hit. The Impostor below carries the
 * sphere's type code without being a Sphere3D, and the collision table shows that no real volume
 * pairs with it. The last test checks that a StepMotion stores its inputs, starts with cleared
 * outputs and interpolates position and orientation.
 */
#include "geometry/box3d.h"
#include "geometry/cylinder3d.h"
#include "geometry/ellipse3d.h"
#include "geometry/sphere3d.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ns_Geometry;

namespace {

// A volume that claims the sphere's type code without being a Sphere3D.
class Impostor : public BoundVol {
public:
    // Passing kSphereVolume makes type equal to the sphere's code, 1, so any check that relied on
    // type alone would take this for a sphere.
    Impostor() : BoundVol(kSphereVolume, Point3D()) {}
    bool CollideTriangle(const PlanarTriangle&, StepMotion&) const override { return false; }
    bool Collide(const BoundVol&, StepMotion&, StepMotion&) const override { return false; }
    void SetCenter(const Point3D& position) override { center = position; }
    // Returns a reference to the member, matching the contract the SetCenter test checks on every
    // real volume.
    Point3D& GetCenter() override { return center; }
};

} // namespace

// The sphere defaults to radius 1 at the origin, and the box to the unit cube from (0,0,0) to
// (1,1,1); type codes run 1 to 4 for sphere, box, ellipse and cylinder.
TEST(BoundVol, DefaultConstructionAndTypeCodes)
{
    const Sphere3D sphere;
    EXPECT_EQ(sphere.type, 1);
    EXPECT_EQ(sphere.radius, 1.0);
    EXPECT_EQ(sphere.center, Point3D(0, 0, 0));
    EXPECT_EQ(Sphere3D(Point3D(1, 2, 3), 4).type, 1);

    const Box3D box;
    EXPECT_EQ(box.type, 2);
    // The box centre is the middle of its corners: (0 + 1) / 2 = 0.5 on each axis.
    EXPECT_EQ(box.center, Point3D(0.5, 0.5, 0.5));
    EXPECT_EQ(box.minCorner, Point3D(0, 0, 0));
    EXPECT_EQ(box.maxCorner, Point3D(1, 1, 1));
    EXPECT_EQ(box.HalfExtents(), Vector3D(0.5, 0.5, 0.5));

    EXPECT_EQ(Ellipse3D().type, 3);
    EXPECT_EQ(Cylinder3D().type, 4);
    EXPECT_EQ(Ellipse3D().center, Point3D());
}

TEST(BoundVol, SetCenterMovesTheVolumeAndGetCenterIsTheMember)
{
    Box3D box;
    box.SetCenter(Point3D(1, 2, 3));
    EXPECT_EQ(box.center, Point3D(1, 2, 3));
    // SetCenter keeps the half extents of 0.5, so minCorner = (1,2,3) - 0.5 = (0.5,1.5,2.5) and
    // maxCorner = (1,2,3) + 0.5.
    EXPECT_EQ(box.minCorner, Point3D(0.5, 1.5, 2.5));
    EXPECT_EQ(box.maxCorner, Point3D(1.5, 2.5, 3.5));

    std::unique_ptr<BoundVol> volumes[] = {std::make_unique<Sphere3D>(), std::make_unique<Box3D>(),
                                           std::make_unique<Ellipse3D>(), std::make_unique<Cylinder3D>()};
    for (auto& volume : volumes) {
        volume->SetCenter(Point3D(4, 5, 6));
        EXPECT_EQ(volume->GetCenter(), Point3D(4, 5, 6));
        // GetCenter returns a reference, so this assignment writes straight into the centre member
        // without going through SetCenter.
        volume->GetCenter().x = 7;
        EXPECT_EQ(volume->center.x, 7);
    }
}

TEST(BoundVol, OnlySameKindPairsCollide)
{
    // Every volume sits at the origin, so any same-kind pair that can collide does.
    std::unique_ptr<BoundVol> volumes[] = {std::make_unique<Sphere3D>(Point3D(), 1.0),
                                           std::make_unique<Box3D>(Point3D(-1, -1, -1), Point3D(1, 1, 1)),
                                           std::make_unique<Ellipse3D>(), std::make_unique<Cylinder3D>(),
                                           std::make_unique<Impostor>()};
    // Rows are the volume whose Collide is called and columns its argument. Only sphere with
    // sphere and box with box return true; ellipses and cylinders fail even against their own
    // kind, and the impostor fails either way round, including against the real sphere.
    const bool expected[5][5] = {
        // sphere  box    ellipse cylinder impostor
        {true, false, false, false, false},     // sphere
        {false, true, false, false, false},     // box
        {false, false, false, false, false},    // ellipse
        {false, false, false, false, false},    // cylinder
        {false, false, false, false, false},    // impostor
    };
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // Each pair gets fresh motions, so nothing written by one call carries over into the
            // next.
            StepMotion own;
            StepMotion other;
            EXPECT_EQ(volumes[i]->Collide(*volumes[j], own, other), expected[i][j]) << i << " with " << j;
        }
}

TEST(BoundVol, EllipsoidsAndCylindersNeverHitTriangles)
{
    const PlanarTriangle triangle(Point3D(-5, 0, -5), Point3D(-5, 0, 5), Point3D(5, 0, -5));
    // The motion runs from y = 1 to y = -1 and crosses the triangle's plane at y = 0 inside the
    // triangle, yet both volumes still report no hit.
    StepMotion motion(Point3D(0, 1, 0), Point3D(0, -1, 0), Quaternion(), Quaternion(), Vector3D(), Vector3D());
    EXPECT_FALSE(Ellipse3D().CollideTriangle(triangle, motion));
    EXPECT_FALSE(Cylinder3D().CollideTriangle(triangle, motion));
    // The contact normal stays at zero, so neither call wrote any output.
    EXPECT_EQ(motion.contactNormal, Vector3D());
}

TEST(StepMotion, ConstructionSetsInputsAndClearsOutputs)
{
    // w = 0 with a z axis of 1 is a half turn about z; the test reads that z back from
    // endOrientation.
    const Quaternion turned(0, Vector3D(0, 0, 1));
    const StepMotion motion(Point3D(1, 2, 3), Point3D(3, 2, 1), Quaternion(), turned, Vector3D(0, 0, 9),
                            Vector3D(1, 0, 0));
    EXPECT_EQ(motion.startPosition, Point3D(1, 2, 3));
    EXPECT_EQ(motion.endPosition, Point3D(3, 2, 1));
    EXPECT_EQ(motion.endOrientation.z, 1);
    EXPECT_EQ(motion.angularVelocity, Vector3D(0, 0, 9));
    EXPECT_EQ(motion.linearVelocity, Vector3D(1, 0, 0));
    // Every output starts cleared: zero time, points and normal, and an identity resolved
    // orientation with w = 1.
    EXPECT_EQ(motion.timeOfImpact, 0);
    EXPECT_EQ(motion.contactPoint, Point3D());
    EXPECT_EQ(motion.contactNormal, Vector3D());
    EXPECT_EQ(motion.resolvedPosition, Point3D());
    EXPECT_EQ(motion.resolvedOrientation.w, 1);
    // Halfway between (1,2,3) and (3,2,1) is (2,2,2).
    EXPECT_EQ(motion.PositionAt(0.5), Point3D(2, 2, 2));
    EXPECT_EQ(motion.OrientationAt(0.0).w, 1);
    // At t = 1 the interpolated orientation reaches the end turn only up to rounding, hence the
    // tolerance.
    EXPECT_NEAR(motion.OrientationAt(1.0).z, 1, 1e-15);
}
