#pragma once
// GameObject: a racer or pickup on the track, built from a definition file
// (goa_definition.h) by the factory (object_factory.h), and Racer,
// DamageSphere, SpeedSphere, the three kinds the game creates.
//
// Ownership and lifetimes:
// - The object owns its model (destroyed with the object through
//   GameGraphics::DestroyObject) and its agent (removed from the AIManager
//   with the object).
// - The physics manager owns the body; the object removes it with
//   PhysicsManager::RemoveBody when it is destroyed.
// - The GameServices and the AIManager given at construction must outlive
//   the object. A race's objects belong to the ObjectDatabase once registered
//   and die at its ClearAll (the end of the race).
// Every operation copes with a missing model, body or agent (a definition
// file that could not be read, a model or particle file that is missing):
// what exists is used, the rest is skipped.
#include "game/game_services.h"
#include "game/object_types.h"
#include "geometry/geometry.h"

#include <string>

class AIAgent;
class AIManager;
class Spline;
struct GrObject;
struct RigidBody;

class GameObject {
public:
    // `type` is an object code of object_types.h, `name` its display name.
    // aiManager may be null (then the object never has an agent).
    GameObject(int type, std::string name, GameServices& services, AIManager* aiManager);
    // Destroys the model, removes the body from the physics manager and the
    // agent from the AIManager.
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Puts the body on the track: `angle` radians round the tube, length
    // fraction t, `hoverOffset` from the centre line, on a copy of `track`.
    // The speed limit comes from the drag coefficient for a racer, none for a
    // pickup. Nothing without a body.
    virtual void Place(double angle, double t, double hoverOffset, const Spline& track);
    // Once per race frame (ObjectDatabase::RefreshAll, after the physics
    // step): the model takes the body's pose and `up` is recomputed.
    // playerIndex is the database id of the player's racer (-1: none).
    // Nothing without a body.
    virtual void Refresh(int playerIndex);
    // A racer explodes (Racer); nothing for a pickup.
    virtual void Destroy() {}
    // A racer comes back at length fraction t, `angle` round the tube,
    // `hoverOffset` from the centre line (Racer); nothing for a pickup.
    virtual void Revive(double t, double angle, double hoverOffset);

    bool IsRacer() const;
    bool IsPickup() const;

    // A trail from the particle file `trailFile`, attached to the model and
    // emitting away from its motion. false (and no trail) without a model or
    // when the file gives no system.
    bool AttachTrail();

    int type;                      // object code (object_types.h)
    std::string name;              // display name
    ns_Geometry::Vector3D up{0, 1, 0}; // the object's up axis in world space, refreshed every frame
    GrObject* model = nullptr;     // owned; null when the definition named none or it failed to load
    RigidBody* body = nullptr;     // owned by the PhysicsManager; null without a physics section
    AIAgent* agent = nullptr;      // owned by the AIManager; null for the player and pickups
    std::string trailFile;         // the definition's particle file; empty: no trail

    GameServices& services;
    AIManager* aiManager; // may be null

protected:
    // The model takes the body's pose, `up` the body's up axis (no-op without a body).
    void FollowBody();
};

// A racer: four of them race; the player's has no agent until it finishes.
class Racer : public GameObject {
public:
    // Health of a racer at the start and after a respawn.
    static constexpr int kFullHealth = 100;
    // Chase camera modes (chase_camera.h): 0 chase, 1 hood, 2 free-up chase, 3 track.
    static constexpr int kCameraModes = 4;

    Racer(int type, std::string name, GameServices& services, AIManager* aiManager);

    // Refresh of GameObject, then: the player's racer moves camera 0
    // (UpdateChaseCamera, on the body's own copy of the centre line); the
    // strafing tilt decays by 1/64 a frame (in float) while above 0.0005
    // and the model is rolled by it.
    void Refresh(int playerIndex) override;
    // Explodes: the body stops and is disabled (the step and the collisions
    // skip it), health 0, the model is hidden and its trail let die.
    void Destroy() override;
    // Comes back: the body is enabled and stopped, put on its own track copy
    // at (angle, t, hoverOffset); health 100; model and trail shown again
    // (a new trail when the old one has already left the particle table).
    void Revive(double t, double angle, double hoverOffset) override;

    double previousLengthFraction = 0; // length fraction at the previous race frame (the race's lap counting)
    int laps = 0;                      // laps completed
    int highestLap = 0;                // highest lap count reached so far
    int place = 4;                     // 1 to 4
    int cameraMode = 0;                // 0 to 3, the C key cycles it
    int health = kFullHealth;          // 0 to 100 from the keys; a damage hit at 0 goes below
    float tilt = 0;                    // roll of the model while strafing, radians
    // From the racer to the chase camera: (0, 0, -1) turned 15 degrees about x.
    ns_Geometry::Vector3D cameraOffsetDirection;
    bool damaged = false;              // from a damage-sphere hit until that contact ends; shakes the camera
};

// A pickup that costs a racer `damage` health and slows it while they touch.
class DamageSphere : public GameObject {
public:
    DamageSphere(GameServices& services, AIManager* aiManager);
    int damage = 10;
};

// A pickup that doubles a racer's speed for two seconds.
class SpeedSphere : public GameObject {
public:
    SpeedSphere(GameServices& services, AIManager* aiManager);
};
