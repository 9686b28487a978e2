/*
 * Tests PhysicsManager's static interface: one reference-counted instance made by Acquire and
 * destroyed by the last Release, bodies created and removed through it, and Step. The tests expect
 * every call made with no instance to do nothing and return null or zero. A destroyed instance
 * takes its bodies and settings with it, so the next Acquire starts empty with mode 0. Step is
 * expected to move and consume forces only for bodies that are dynamic and not disabled.
 */
#include "physics/physics_manager.h"

#include "track_fixtures.h"

#include <gtest/gtest.h>

using namespace ns_Geometry;

TEST(PhysicsManagerTest, WithoutAManagerNothingHappens)
{
    ASSERT_EQ(PhysicsManager::Settings(), nullptr);
    EXPECT_EQ(PhysicsManager::CreateBody(), nullptr);
    RigidBody outside;
    RigidBody* pointer = &outside;
    // RemoveBody takes the pointer by reference and nulls it only when it removes a held body;
    // here none is held, so the pointer is left as it was.
    PhysicsManager::RemoveBody(pointer);
    EXPECT_EQ(pointer, &outside);
    PhysicsManager::Step();
    PhysicsManager::SetMode(1);
    EXPECT_EQ(PhysicsManager::BodyCount(), 0);
    PhysicsManager::Release(); // an extra release does nothing
}

TEST(PhysicsManagerTest, TheInstanceAndItsBodiesLiveUntilTheLastRelease)
{
    PhysicsManager* first = PhysicsManager::Acquire();
    ASSERT_NE(first, nullptr);
    // A second Acquire returns the same instance and adds a reference, so two Releases are needed.
    EXPECT_EQ(PhysicsManager::Acquire(), first);

    PhysicsManager::Settings()->integrationStep = 1.0 / 60.0;
    PhysicsManager::SetMode(1);
    EXPECT_EQ(PhysicsManager::Settings()->mode, 1);
    ASSERT_NE(PhysicsManager::CreateBody(), nullptr);

    PhysicsManager::Release();
    // One reference remains, so the body created above still exists.
    EXPECT_EQ(PhysicsManager::BodyCount(), 1);
    PhysicsManager::Release();
    EXPECT_EQ(PhysicsManager::Settings(), nullptr);
    EXPECT_EQ(PhysicsManager::BodyCount(), 0);

    PhysicsManager::Acquire();
    EXPECT_EQ(PhysicsManager::BodyCount(), 0) << "a new instance starts empty";
    EXPECT_EQ(PhysicsManager::Settings()->mode, 0);
    PhysicsManager::Release();
}

TEST(PhysicsManagerTest, BodiesStayPutAndRemovalTakesOnlyTheOneNamed)
{
    PhysicsManager::Acquire();
    RigidBody* first = PhysicsManager::CreateBody();
    RigidBody* second = PhysicsManager::CreateBody();
    RigidBody* third = PhysicsManager::CreateBody();
    EXPECT_EQ(first->id, kUnregisteredBodyId);
    EXPECT_FALSE(first->dynamic);
    first->mass = 1.0;
    third->mass = 3.0;
    // Creating 100 more bodies would invalidate first if bodies were stored in a buffer that moves
    // when it grows; reading mass through first checks they stay put.
    for (int i = 0; i < 100; ++i)
        PhysicsManager::CreateBody();
    EXPECT_EQ(first->mass, 1.0) << "bodies never move in memory";

    // Unregistered bodies share an id; removal must still take only this one.
    PhysicsManager::RemoveBody(second);
    EXPECT_EQ(second, nullptr);
    // 103 bodies were created and exactly one removed, although all share the unregistered id.
    EXPECT_EQ(PhysicsManager::BodyCount(), 102);
    EXPECT_EQ(third->mass, 3.0);

    // A null pointer and a body the manager never created are both ignored, leaving the count at
    // 102.
    RigidBody* none = nullptr;
    PhysicsManager::RemoveBody(none);
    RigidBody stranger;
    RigidBody* notHeld = &stranger;
    PhysicsManager::RemoveBody(notHeld);
    EXPECT_EQ(notHeld, &stranger);
    EXPECT_EQ(PhysicsManager::BodyCount(), 102);
    PhysicsManager::Release();
}

TEST(PhysicsManagerTest, StepMovesOnlyDynamicEnabledBodiesWithTheBob)
{
    PhysicsManager::Acquire();
    const Spline track = CircleTrack();
    struct Setup {
        bool dynamic;
        bool disabled;
        bool moves;
        bool keepsForces;
    } setups[] = {{true, false, true, false}, {false, false, false, true}, {true, true, false, false}};

    std::vector<RigidBody*> bodies;
    for (const Setup& setup : setups) {
        RigidBody* body = PhysicsManager::CreateBody();
        body->thrustAcceleration = 60.0;
        body->PlaceOnTrack(0.0, 0.1, 10.0, track, 1.0);
        body->dynamic = setup.dynamic;
        body->disabled = setup.disabled;
        body->AddForce(FORCE_THRUST, Vector3D(), Point3D(), 0.0);
        bodies.push_back(body);
    }
    const Point3D placed = bodies[0]->position;

    PhysicsManager::Step();
    for (size_t i = 0; i < bodies.size(); ++i) {
        const RigidBody& body = *bodies[i];
        EXPECT_EQ(body.follower.t != 0.1, setups[i].moves) << "body " << i;
        EXPECT_EQ(!body.forces.empty(), setups[i].keepsForces)
            << "body " << i << ": a moved body used its forces, a disabled one dropped them";
    }
    const RigidBody& mover = *bodies[0];
    EXPECT_EQ(mover.previousPosition, placed);
    EXPECT_EQ(mover.position, mover.follower.UpdatePosition(true));
    EXPECT_EQ(mover.orientation.x, mover.follower.orientation.x);
    // A thrust of 60 applied as a sixtieth gives speed 1, and that step then advances the distance
    // by 1 × 1/60.
    EXPECT_NEAR(mover.follower.distance - 0.1 * track.GetLength(), 1.0 / 60.0, 1e-9);
    PhysicsManager::Release();
}

// A destroyed racer's body is disabled while driving commands keep coming;
// when it comes back it must start from rest, not with every command queued
// meanwhile acting at once.
TEST(PhysicsManagerTest, ForcesQueuedWhileDisabledAreDroppedAndDoNotActOnRevival)
{
    PhysicsManager::Acquire();
    const Spline track = CircleTrack();
    RigidBody* body = PhysicsManager::CreateBody();
    body->dynamic = true;
    body->thrustAcceleration = 60.0;
    // The last argument of 0.0 leaves the maximum speed unlimited, so a backlog of thrusts would
    // not be clipped and would show in the speed.
    body->PlaceOnTrack(0.0, 0.1, 10.0, track, 0.0);
    body->disabled = true;
    for (int frame = 0; frame < 120; ++frame) {
        body->AddForce(FORCE_THRUST, Vector3D(), Point3D(), 0.0);
        PhysicsManager::Step();
        ASSERT_TRUE(body->forces.empty()) << "frame " << frame;
    }
    EXPECT_EQ(body->follower.t, 0.1) << "a disabled body does not move";

    body->disabled = false;
    body->AddForce(FORCE_THRUST, Vector3D(), Point3D(), 0.0);
    PhysicsManager::Step();
    // One thrust gives 60 / 60 = 1; had the 120 dropped commands survived, 121 thrusts would give
    // 121.
    EXPECT_NEAR(body->linearVelocity.Length(), 1.0, 1e-9) << "one thrust of 60 / 60, not 121 of them";
    PhysicsManager::Release();
}
