#pragma once
// ObjectFactory: makes a racer or pickup from its object code and its
// definition file under the objects folder.
#include "game/game_object.h"
#include "game/game_services.h"
#include "game/object_types.h"

#include <memory>
#include <string>

class AIManager;

class ObjectFactory {
public:
    // services and aiManager (may be null: no agents) must outlive the
    // factory and every object it makes. objectsFolder ends with a separator.
    ObjectFactory(GameServices& services, AIManager* aiManager, std::string objectsFolder = kObjectsFolder);

    // A new object of `type` (object_types.h) with its display name, filled
    // from its definition file; null for any other code. Racers (1, 2, 4, 8)
    // are Racer objects whose body (if any) is made dynamic; with `player`
    // true a racer gets no agent even if its file has an ai section. Pickups
    // (16, 32) never get an agent and their bodies stay static. The body's
    // inertia is computed from its volume and mass. A missing definition file
    // gives an object without model, body or agent. The caller owns the
    // object (usually handing it to ObjectDatabase::Register).
    std::unique_ptr<GameObject> Create(int type, bool player) const;

private:
    GameServices& m_Services;
    AIManager* m_pAIManager;
    std::string m_ObjectsFolder;
};
