#pragma once
// The racer and pickup definition files (".goa"): a reader that turns one
// into a GoaDefinition without touching graphics or physics (the racer
// selection screen reads its statistics this way), and the code that applies
// a definition to a GameObject (model, trail, body, agent).
//
// Format: lines up to each newline. Outside sections only lines exactly equal
// to "<graphics>", "<physics>" or "<ai>" count. A section ends at its closer
// ("</graphics>", ...), matched as a whole line, or at the end of the file.
// Inside a section a line belongs to the first key, in the order below, that
// occurs anywhere in it; lines with no key (or no "=") are ignored. Values
// are the text after the first "=":
// - numbers as a decimal floating-point number (leading spaces allowed,
//   conversion stops at the first character that cannot belong to it; 0 if
//   none); a number that is not finite leaves its key unset and is listed in
//   the definition's problems;
// - Material and BoundingVolume compared exactly ("IRON", not " IRON");
// - FileLocation and ParticleFile with their first and last character
//   dropped, so "\"data\\objects\\x.gob\"" gives data\objects\x.gob.
// A later line of the same key in a section overrides an earlier one.
#include "game/game_services.h"

#include <optional>
#include <string>
#include <vector>

class AIManager;
class GameObject;
struct RigidBody;

// Material codes stored in a body.
enum : int {
    MATERIAL_NONE = 0, // any name not listed
    MATERIAL_IRON = 1,
    MATERIAL_ADAMANTIUM = 2,
    MATERIAL_MITHRIL = 3,
    MATERIAL_TITANIUM = 4,
    MATERIAL_CONCRETE = 5,
};
// The code of a material name, compared exactly; MATERIAL_NONE when unknown.
int MaterialCode(const std::string& name);

// Keys of a graphics section, in matching order: FileLocation, ParticleFile.
struct GoaGraphics {
    std::optional<std::string> fileLocation; // a ".gob" object file (data path)
    std::optional<std::string> particleFile; // a ".psys" particle file
};

// Keys of a physics section, in matching order: Mass, Material,
// BoundingVolume, RearAcceleration, DeltaTurnAngle, MaxTurnAngle,
// SideAcceleration, BrakeAcceleration, StrafeAcceleration, DragCoefficient.
// Unset keys leave the body's field at its default (0).
struct GoaPhysics {
    std::optional<double> mass;
    std::optional<int> material;               // MaterialCode of the value
    std::optional<std::string> boundingVolume; // only "SPHERE" means anything
    std::optional<double> rearAcceleration;    // forward thrust, per second squared
    std::optional<double> deltaTurnAngle;      // turn rate (stored only)
    std::optional<double> maxTurnAngle;        // turn limit (stored only)
    std::optional<double> sideAcceleration;    // stored only
    std::optional<double> brakeAcceleration;
    std::optional<double> strafeAcceleration;
    std::optional<double> dragCoefficient;     // top speed = 300 / drag

    // True when BoundingVolume is exactly "SPHERE".
    bool HasSphere() const { return boundingVolume && *boundingVolume == "SPHERE"; }
};

struct GoaSection {
    enum Kind { Graphics, Physics, Ai };
    Kind kind = Graphics;
    GoaGraphics graphics; // filled for a graphics section
    GoaPhysics physics;   // filled for a physics section
};

struct GoaDefinition {
    bool opened = false;              // false: the file could not be opened (no sections)
    std::vector<GoaSection> sections; // in file order; an ai section carries nothing
    std::vector<std::string> problems; // values left unset, one line each ("Mass =nan is not a finite number")
    std::string endsBefore;            // the closer ("</physics>") of a section the file ends in, or ""

    // The last physics section, or null: the one whose body an object keeps.
    const GoaPhysics* Physics() const;
    // The last graphics section, or null.
    const GoaGraphics* Graphics() const;
    bool HasAi() const;
};

// Parses definition text. With skipAi an "<ai>" line is an ordinary ignored
// line (what follows it is read as if outside a section), as for the
// player's racer and pickups; otherwise the ai section's lines are skipped
// up to "</ai>".
GoaDefinition ParseGoaDefinition(const std::string& text, bool skipAi = false);
// Reads and parses a file (a data path, backslashes allowed). A file that
// cannot be opened gives opened = false and no sections; nothing is reported.
GoaDefinition ReadGoaDefinition(const std::string& path, bool skipAi = false);

// Applies a parsed definition to `object`, section by section in file order:
// - graphics: FileLocation loads that object file into group 1, centres its
//   mesh and turns on its position parameters (a file that cannot be
//   loaded is told once per run, ShowMessageBoxOnce); ParticleFile creates that
//   particle system and attaches it to the model as a trail (only when a
//   model exists: a trail with nothing to follow is not created); a particle
//   file that cannot be loaded is told once per run (ShowMessageBoxOnce).
// - physics: a new body from the PhysicsManager (none without a manager:
//   the section is then skipped), then the keys. BoundingVolume "SPHERE":
//   with a model, radius = |box size / 4| (stored in the body's radius) and a
//   sphere of that radius; without one a unit sphere and the radius left alone.
//   A second physics section replaces (removes) the body of the first.
// - ai: a new agent from aiManager (when not null).
// The object's earlier model/body/agent pointers are overwritten only by
// what a section creates.
void ApplyGoaDefinition(const GoaDefinition& definition, GameObject& object, AIManager* aiManager);

// Reads `path` into `object` (ReadGoaDefinition + ApplyGoaDefinition).
// A missing file leaves the object as constructed. Each problem of the
// definition is shown once per run (ShowMessageBoxOnce), naming the file;
// so are a file that ends inside a section (cut short?), one without a
// graphics section and, with tellMissingBody, a file that cannot be opened
// or has no physics section (every racer and pickup needs both). Without
// tellMissingBody nothing is told of a definition that gives no body: the
// caller tells that itself (the race refuses a player's racer without one,
// saying why).
void ReadDefinition(const std::string& path, GameObject& object, bool skipAi, AIManager* aiManager,
                    bool tellMissingBody = true);

// Sets the body's inertia from its bounding volume and mass: a sphere of
// radius r gives 0.4 m r^2 on the diagonal, a box m h^2 / 6 per axis (h the
// half extent along it); any other volume (or none) leaves it. The second
// inertia matrix receives the inverse moments.
void ComputeInertia(RigidBody& body);
