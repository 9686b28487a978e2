/*
 * Tests RigidBody on its own, without a manager: AddForce queues commands as given, SetPosition
 * moves the bounding volume with the body, and copying clones the volume. A copy is expected to
 * own a separate volume of the same dynamic type and shape, so later changes to the source do not
 * reach it. Copy assignment replaces the volume, and assigning a default body leaves none.
 */
#include "physics/rigid_body.h"

#include "geometry/box3d.h"
#include "geometry/sphere3d.h"

#include <gtest/gtest.h>

using namespace ns_Geometry;

TEST(RigidBodyTest, AddForceQueuesTheCommandWithItsValues)
{
    RigidBody body;
    body.AddForce(FORCE_THRUST, Vector3D(1, 2, 3), Point3D(4, 5, 6), 7.0);
    // Any integer type is queued as given, not only the named force types.
    body.AddForce(6, Vector3D(), Point3D(), 0.0);
    ASSERT_EQ(body.forces.size(), 2u);
    EXPECT_EQ(body.forces[0].type, FORCE_THRUST);
    EXPECT_EQ(body.forces[0].vector, Vector3D(1, 2, 3));
    EXPECT_EQ(body.forces[0].point, Point3D(4, 5, 6));
    EXPECT_EQ(body.forces[0].magnitude, 7.0);
    EXPECT_EQ(body.forces[1].type, 6);
}

TEST(RigidBodyTest, SetPositionCarriesTheBoundingVolume)
{
    RigidBody body;
    body.SetPosition(Point3D(1, 2, 3)); // no volume: only the position
    EXPECT_EQ(body.position, Point3D(1, 2, 3));

    body.boundVol = std::make_unique<Box3D>();
    body.SetPosition(Point3D(1, 2, 3));
    const auto& box = static_cast<const Box3D&>(*body.boundVol.get());
    EXPECT_EQ(box.center, Point3D(1, 2, 3));
    // A default Box3D spans 0.5 on each side of its centre: (1, 2, 3) minus 0.5 gives (0.5, 1.5,
    // 2.5).
    EXPECT_EQ(box.minCorner, Point3D(0.5, 1.5, 2.5));
    EXPECT_EQ(box.maxCorner, Point3D(1.5, 2.5, 3.5));
}

TEST(RigidBodyTest, ACopyHasItsOwnVolumeOfTheSameKindAndShape)
{
    RigidBody body;
    body.id = 7;
    body.radius = 2.5;
    body.AddForce(FORCE_BRAKE, Vector3D(), Point3D(), 0.0);
    body.boundVol = std::make_unique<Sphere3D>(Point3D(1, 1, 1), 2.5);

    RigidBody copy = body;
    // Moving and resizing the original after the copy must leave the copy's sphere at centre (1,
    // 1, 1) and radius 2.5.
    body.SetPosition(Point3D(9, 9, 9));
    static_cast<Sphere3D*>(body.boundVol.get())->radius = 4.0;

    ASSERT_TRUE(copy.boundVol);
    ASSERT_NE(copy.boundVol.get(), body.boundVol.get());
    const auto* sphere = dynamic_cast<const Sphere3D*>(copy.boundVol.get());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->center, Point3D(1, 1, 1));
    EXPECT_EQ(sphere->radius, 2.5);
    EXPECT_EQ(copy.id, 7u);
    EXPECT_EQ(copy.radius, 2.5);
    ASSERT_EQ(copy.forces.size(), 1u);
    EXPECT_EQ(copy.forces[0].type, FORCE_BRAKE);

    RigidBody boxBody;
    boxBody.boundVol = std::make_unique<Box3D>(Point3D(0, 0, 0), Point3D(2, 4, 6));
    // Assignment swaps the copy's sphere for a box; the box centre is the corners' midpoint, (0 +
    // 2) / 2, (0 + 4) / 2, (0 + 6) / 2 = (1, 2, 3).
    copy = boxBody;
    const auto* box = dynamic_cast<const Box3D*>(copy.boundVol.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxCorner, Point3D(2, 4, 6));
    EXPECT_EQ(box->center, Point3D(1, 2, 3));

    copy = RigidBody();
    EXPECT_FALSE(copy.boundVol);
}
