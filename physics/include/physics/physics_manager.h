#pragma once
// PhysicsManager: owns every RigidBody of the game and runs one physics step
// per race frame: moves the dynamic bodies along the track, then runs the
// collision pass (collision_manager.h).
//
// One instance, reached through Acquire/Release: the first Acquire creates it,
// the Release that brings the count to zero deletes it together with every
// body. The other operations act on that instance and do nothing (or return
// null) while it does not exist.
#include "core/shared_instance.h"
#include "physics/collision_manager.h"
#include "physics/rigid_body.h"

#include <list>

// Written by the game's start-up (mode 1, step 1/60 s); the step itself
// always uses kPhysicsStep.
struct PhysicsSettings {
    int mode = 0;
    double integrationStep = 0.0; // seconds
};

class PhysicsManager {
public:
    // The single instance, created on first use; null only if it could not be
    // allocated. Pair every Acquire with one Release.
    static PhysicsManager* Acquire();
    // Drops one acquisition; at zero deletes the instance and every body
    // (pointers from CreateBody dangle after that). Extra Releases do nothing.
    static void Release();

    // A new body with default values at the end of the body list, or null
    // without a manager. The body stays at this address until RemoveBody or
    // the manager's deletion; the caller keeps the pointer, the manager owns it.
    static RigidBody* CreateBody();
    // Destroys the body `body` points at (and forgets its ongoing contact,
    // without an EVENT_CONTACT_END) and sets the pointer to null. Does nothing
    // without a manager, for a null pointer, or for a body this manager does not hold.
    static void RemoveBody(RigidBody*& body);
    // One step of kPhysicsStep seconds for every body. The contact events are
    // broadcast at its very end, so their handlers may create and remove
    // bodies. A disabled body's queued forces are dropped. Does nothing
    // without a manager.
    static void Step();

    // Stores the mode when the manager exists.
    static void SetMode(int mode);
    // The settings record, or null without a manager.
    static PhysicsSettings* Settings();
    // Number of bodies held; 0 without a manager.
    static int BodyCount();
    // The collision pass (for its carried-over contacts); null without a manager.
    static const CollisionManager* Collisions();

private:
    friend class SharedInstance<PhysicsManager>;
    PhysicsManager() = default;

    std::list<RigidBody> m_Bodies; // list order is the order of the step and of the pair search
    PhysicsSettings m_Settings;
    CollisionManager m_Collisions;
};
