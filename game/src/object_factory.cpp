/*
 * Builds a game object of a given type, loads its definition file and finishes its rigid body.
 * Each of the four racer types becomes a Racer and each sphere kind its own class, all sharing the
 * services and AI manager the factory was built with.
 */
#include "game/object_factory.h"

#include "game/goa_definition.h"
#include "physics/rigid_body.h"

ObjectFactory::ObjectFactory(GameServices& services, AIManager* aiManager, std::string objectsFolder)
    : m_Services(services), m_pAIManager(aiManager), m_ObjectsFolder(std::move(objectsFolder))
{
}

std::unique_ptr<GameObject> ObjectFactory::Create(int type, bool player) const
{
    std::unique_ptr<GameObject> object;
    switch (type) {
    case OBJECT_DIDO_REDEDO:
    case OBJECT_FIRE_FORCE:
    case OBJECT_NUCLEAR_FALCON:
    case OBJECT_VIOLET_SPEEDSTER:
        object = std::make_unique<Racer>(type, ObjectDisplayName(type), m_Services, m_pAIManager);
        break;
    case OBJECT_DAMAGE_SPHERE:
        object = std::make_unique<DamageSphere>(m_Services, m_pAIManager);
        break;
    case OBJECT_SPEED_SPHERE:
        object = std::make_unique<SpeedSphere>(m_Services, m_pAIManager);
        break;
    default:
        // An unknown type yields nullptr without reading any file.
        return nullptr;
    }
    const bool racer = object->IsRacer();
    // The race refuses a player's racer without a body and says why.
    const bool playersRacer = player && racer;
    // The two flags work out to true and false for a player's racer, false and true for any other
    // racer, and true and true for either sphere.
    ReadDefinition(ObjectDefinitionPath(type, m_ObjectsFolder), *object, player || !racer, m_pAIManager,
                   !playersRacer);
    if (object->body) {
        // Inertia is computed only after the definition has filled the body; only racers' bodies
        // are marked dynamic.
        ComputeInertia(*object->body);
        if (racer)
            object->body->dynamic = true;
    }
    return object;
}
