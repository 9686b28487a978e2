#pragma once
// The kinds of game object on the track: their type codes (bit values),
// display names and definition files. Racers use the low four bits, pickups
// the next four, so a type is tested with a mask rather than a list.
#include <string>

enum : int {
    OBJECT_DIDO_REDEDO = 1,      // "bluestreak.goa"
    OBJECT_FIRE_FORCE = 2,       // "fireforce.goa"
    OBJECT_NUCLEAR_FALCON = 4,   // "nuclearfalcon.goa"
    OBJECT_VIOLET_SPEEDSTER = 8, // "violetspeedster.goa"
    OBJECT_DAMAGE_SPHERE = 16,   // "damagesphere.goa"
    OBJECT_SPEED_SPHERE = 32,    // "speedsphere.goa"
};

inline constexpr int kRacerTypeMask = 0x0F;
inline constexpr int kPickupTypeMask = 0xF0;

inline bool IsRacerType(int type) { return (type & kRacerTypeMask) != 0; }
inline bool IsPickupType(int type) { return (type & kPickupTypeMask) != 0; }

// Where the definition files live (a data path, backslashes as in the data files).
inline constexpr char kObjectsFolder[] = "data\\objects\\";

// "Dido Rededo", "Fire Force", ... for the six codes above; "" for any other code.
const char* ObjectDisplayName(int type);
// objectsFolder + the code's definition file ("bluestreak.goa", ... as
// listed above); "" for an unknown code.
std::string ObjectDefinitionPath(int type, const std::string& objectsFolder = kObjectsFolder);
