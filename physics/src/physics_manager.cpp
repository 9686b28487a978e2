#include "physics/physics_manager.h"

#include "core/shared_instance.h"

namespace {
PhysicsManager* Instance() { return SharedInstance<PhysicsManager>::Instance(); }
}

PhysicsManager* PhysicsManager::Acquire() { return SharedInstance<PhysicsManager>::Acquire(); }

void PhysicsManager::Release() { SharedInstance<PhysicsManager>::Release(); }

RigidBody* PhysicsManager::CreateBody()
{
    if (!Instance())
        return nullptr;
    return &Instance()->m_Bodies.emplace_back();
}

void PhysicsManager::RemoveBody(RigidBody*& body)
{
    if (!Instance() || !body)
        return;
    // By address, not by id: bodies of objects not yet registered share an id.
    std::list<RigidBody>& bodies = Instance()->m_Bodies;
    for (auto it = bodies.begin(); it != bodies.end(); ++it) {
        if (&*it == body) {
            Instance()->m_Collisions.Forget(body);
            bodies.erase(it);
            body = nullptr;
            return;
        }
    }
}

void PhysicsManager::Step()
{
    if (!Instance())
        return;
    for (RigidBody& body : Instance()->m_Bodies) {
        // A disabled body (a destroyed racer) drops what was queued on it, so
        // it does not come back with every command of its absence at once.
        if (body.disabled)
            body.forces.clear();
        if (!body.dynamic || body.disabled)
            continue;
        body.follower.Advance(body);
        body.SetPosition(body.follower.UpdatePosition(true));
        body.orientation = body.follower.orientation;
    }
    Instance()->m_Collisions.Run(Instance()->m_Bodies);
}

void PhysicsManager::SetMode(int mode)
{
    if (Instance())
        Instance()->m_Settings.mode = mode;
}

PhysicsSettings* PhysicsManager::Settings() { return Instance() ? &Instance()->m_Settings : nullptr; }

int PhysicsManager::BodyCount() { return Instance() ? static_cast<int>(Instance()->m_Bodies.size()) : 0; }

const CollisionManager* PhysicsManager::Collisions() { return Instance() ? &Instance()->m_Collisions : nullptr; }
