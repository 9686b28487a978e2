/*
 * Owns each registered game object in a map from numeric id to object and hands out ids in order
 * from a counter. CreateDatabase must run before the other calls. Before it, and after
 * DestroyDatabase, each method reports a missing-database error through the event system and
 * returns a neutral value. The position and velocity getters reach into the object's rigid body
 * and return pointers into it, which hold only while the object stays in the map.
 */
#include "game/object_database.h"

#include "core/event_system.h"
#include "game/game_object.h"
#include "game/ai_manager.h"
#include "physics/rigid_body.h"

#include <new>

ObjectDatabase::~ObjectDatabase()
{
    if (m_pMap)
        m_pMap->clear();
}

void ObjectDatabase::Error(const char* text)
{
    // Errors go out as an ErrorEvent broadcast; if the event system cannot be acquired the error
    // is dropped, and Release is called only after a successful Acquire.
    EventSystem* events = EventSystem::Acquire();
    if (!events)
        return;
    events->Broadcast(ErrorEvent(text));
    EventSystem::Release();
}

void ObjectDatabase::CreateDatabase()
{
    // Any old map is emptied first, destroying its objects, before the new one replaces it.
    if (m_pMap)
        m_pMap->clear();
    // Allocated with nothrow, so a failed allocation leaves m_pMap null and is reported instead of
    // throwing; each later call then reports a missing database.
    m_pMap.reset(new (std::nothrow) std::map<unsigned, std::unique_ptr<GameObject>>);
    if (!m_pMap)
        Error(kDatabaseNotCreated);
    // Ids restart at 0 for a new database; ClearAll leaves the counter alone, so ids after it keep
    // counting up.
    m_NextId = 0;
}

void ObjectDatabase::DestroyDatabase()
{
    ClearAll();
    m_pMap.reset();
}

int ObjectDatabase::Register(std::unique_ptr<GameObject> object)
{
    if (!m_pMap) {
        Error(kDatabaseMissing);
        return 0;
    }
    // A null object returns -1 without using up an id.
    if (!object)
        return -1;
    // Ids go out in order, e.g. 0, 1, 2 for the first three registrations, and are copied into the
    // body and agent so these carry their owner's id.
    const int id = m_NextId++;
    if (object->body)
        object->body->id = static_cast<uint32_t>(id);
    if (object->agent)
        object->agent->id = id;
    (*m_pMap)[static_cast<unsigned>(id)] = std::move(object);
    return id;
}

GameObject* ObjectDatabase::Lookup(unsigned id)
{
    if (!m_pMap) {
        Error(kDatabaseMissing);
        return nullptr;
    }
    const auto found = m_pMap->find(id);
    return found == m_pMap->end() ? nullptr : found->second.get();
}

unsigned ObjectDatabase::Count()
{
    if (!m_pMap) {
        Error(kDatabaseMissing);
        return 0;
    }
    return static_cast<unsigned>(m_pMap->size());
}

void ObjectDatabase::RefreshAll(int playerIndex)
{
    if (!m_pMap) {
        Error(kDatabaseMissing);
        return;
    }
    for (auto& [id, object] : *m_pMap)
        object->Refresh(playerIndex);
}

void ObjectDatabase::ClearAll()
{
    if (!m_pMap) {
        Error(kDatabaseMissing);
        return;
    }
    m_pMap->clear();
}

RigidBody* ObjectDatabase::BodyOf(unsigned id, const char* errorText)
{
    GameObject* object = Lookup(id);
    // Reports errorText both for an unknown id and for an object without a body; with no database,
    // Lookup reports its own error first.
    if (!object || !object->body) {
        Error(errorText);
        return nullptr;
    }
    return object->body;
}

ns_Geometry::Point3D* ObjectDatabase::GetPosition(unsigned id)
{
    RigidBody* body = BodyOf(id, kNoPosition);
    return body ? &body->position : nullptr;
}

ns_Geometry::Vector3D* ObjectDatabase::GetLinearVelocity(unsigned id)
{
    RigidBody* body = BodyOf(id, kNoLinearVelocity);
    return body ? &body->linearVelocity : nullptr;
}

ns_Geometry::Vector3D* ObjectDatabase::GetAngularVelocity(unsigned id)
{
    RigidBody* body = BodyOf(id, kNoAngularVelocity);
    return body ? &body->angularVelocity : nullptr;
}
