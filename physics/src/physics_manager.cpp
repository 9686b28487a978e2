#include "physics/physics_manager.h"

#include <new>

namespace {
PhysicsManager* g_Instance = nullptr;
int g_AcquireCount = 0;
}

PhysicsManager* PhysicsManager::Acquire()
{
    if (!g_Instance) {
        g_Instance = new (std::nothrow) PhysicsManager;
        if (!g_Instance)
            return nullptr;
    }
    ++g_AcquireCount;
    return g_Instance;
}

void PhysicsManager::Release()
{
    if (g_AcquireCount == 0)
        return;
    if (--g_AcquireCount == 0) {
        delete g_Instance;
        g_Instance = nullptr;
    }
}

RigidBody* PhysicsManager::CreateBody()
{
    if (!g_Instance)
        return nullptr;
    return &g_Instance->m_Bodies.emplace_back();
}

void PhysicsManager::RemoveBody(RigidBody*& body)
{
    if (!g_Instance || !body)
        return;
    // By address, not by id: bodies of objects not yet registered share an id.
    std::list<RigidBody>& bodies = g_Instance->m_Bodies;
    for (auto it = bodies.begin(); it != bodies.end(); ++it) {
        if (&*it == body) {
            g_Instance->m_Collisions.Forget(body);
            bodies.erase(it);
            body = nullptr;
            return;
        }
    }
}

void PhysicsManager::Step()
{
    if (!g_Instance)
        return;
    for (RigidBody& body : g_Instance->m_Bodies) {
        if (!body.dynamic || body.disabled)
            continue;
        body.follower.Advance(body);
        body.SetPosition(body.follower.UpdatePosition(true));
        body.orientation = body.follower.orientation;
    }
    g_Instance->m_Collisions.Run(g_Instance->m_Bodies);
}

void PhysicsManager::SetMode(int mode)
{
    if (g_Instance)
        g_Instance->m_Settings.mode = mode;
}

PhysicsSettings* PhysicsManager::Settings() { return g_Instance ? &g_Instance->m_Settings : nullptr; }

int PhysicsManager::BodyCount() { return g_Instance ? static_cast<int>(g_Instance->m_Bodies.size()) : 0; }

const CollisionManager* PhysicsManager::Collisions() { return g_Instance ? &g_Instance->m_Collisions : nullptr; }
