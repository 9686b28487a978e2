#pragma once
// ObjectDatabase: the registry of a race's live game objects. It hands out
// the ids by which events and game code name objects (the contact events'
// objectA / objectB are these ids, copied into the bodies), finds objects by
// id and answers questions about their bodies.
//
// It is absent (no map) until CreateDatabase and again after DestroyDatabase;
// the race creates it when it starts and destroys it when it ends. Every
// failure is broadcast as EVENT_ERROR (ErrorEvent) with the texts below, on
// which the game quits; the failing call returns null or 0 and changes
// nothing. It is an event listener only to hold the event system; it
// ignores every event.
#include "core/event_listener.h"
#include "geometry/geometry.h"

#include <map>
#include <memory>

class GameObject;
struct RigidBody;

inline constexpr char kDatabaseMissing[] = "Object Database does not exist";
inline constexpr char kDatabaseNotCreated[] = "Database unable to be created";
inline constexpr char kNoPosition[] = "Object Database unable to get position";
inline constexpr char kNoLinearVelocity[] = "Object Database unable to get linear velocity";
inline constexpr char kNoAngularVelocity[] = "Object Database unable to get angular velocity";

class ObjectDatabase : public EventListener {
public:
    ObjectDatabase() = default;
    // Destroys every registered object (as DestroyDatabase, without errors).
    ~ObjectDatabase() override;

    void HandleEvent(const Event&) override {}

    // An empty map; the next id is 0. Replaces (and clears) a map that exists.
    void CreateDatabase();
    // ClearAll, then no map.
    void DestroyDatabase();
    bool Exists() const { return m_pMap != nullptr; }

    // Takes ownership of `object` and gives it the next id (0, 1, 2, ...),
    // which also becomes its body's id and its agent's id. Without a map the
    // object is destroyed at once and the result is 0 (after the error); a
    // null object is refused with -1.
    int Register(std::unique_ptr<GameObject> object);
    // The object of an id, or null (an id never registered is no error).
    // Valid until ClearAll / DestroyDatabase.
    GameObject* Lookup(unsigned id);
    // Number of registered objects.
    unsigned Count();
    // Every object's Refresh(playerIndex), in increasing id order.
    void RefreshAll(int playerIndex);
    // Destroys every registered object; ids are not reused.
    void ClearAll();

    // References into the object's body: valid until the object is destroyed,
    // and they always show the latest physics step. Null (and an error;
    // without a map two: kDatabaseMissing first) when the object does not
    // exist or has no body.
    ns_Geometry::Point3D* GetPosition(unsigned id);
    ns_Geometry::Vector3D* GetLinearVelocity(unsigned id);
    ns_Geometry::Vector3D* GetAngularVelocity(unsigned id);

private:
    static void Error(const char* text);
    // The body of object `id`; null, after Error(errorText), when the
    // object does not exist or has no body.
    RigidBody* BodyOf(unsigned id, const char* errorText);

    std::unique_ptr<std::map<unsigned, std::unique_ptr<GameObject>>> m_pMap;
    int m_NextId = 0;
};
