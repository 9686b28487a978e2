/*
 * Maps each object type to its display name and definition file name through one fixed table,
 * searched in order.
 */
#include "game/object_types.h"

namespace {
struct ObjectKind {
    int type;
    const char* displayName;
    const char* definitionFile;
};

constexpr ObjectKind kKinds[] = {
    {OBJECT_DIDO_REDEDO, "Dido Rededo", "bluestreak.goa"},
    {OBJECT_FIRE_FORCE, "Fire Force", "fireforce.goa"},
    {OBJECT_NUCLEAR_FALCON, "Nuclear Falcon", "nuclearfalcon.goa"},
    {OBJECT_VIOLET_SPEEDSTER, "Violet Speedster", "violetspeedster.goa"},
    {OBJECT_DAMAGE_SPHERE, "Damage Sphere", "damagesphere.goa"},
    {OBJECT_SPEED_SPHERE, "Speed Sphere", "speedsphere.goa"},
};

const ObjectKind* Find(int type)
{
    for (const ObjectKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}
} // namespace

const char* ObjectDisplayName(int type)
{
    const ObjectKind* kind = Find(type);
    // An unknown type gets an empty name.
    return kind ? kind->displayName : "";
}

std::string ObjectDefinitionPath(int type, const std::string& objectsFolder)
{
    const ObjectKind* kind = Find(type);
    // The folder is joined to the file name as it is, so it needs its own trailing separator:
    // "objects/" gives "objects/fireforce.goa". An unknown type gives an empty path.
    return kind ? objectsFolder + kind->definitionFile : std::string();
}
