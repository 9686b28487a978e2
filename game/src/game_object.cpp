/*
 * Ties a game object's model, physics body and AI agent together, and releases all three when the
 * object is destroyed. Refresh copies the body's pose into the model's position matrix and its
 * world up vector every frame. A Racer also drives camera 0 when it is the player's, and lets its
 * roll die away. Its Destroy and Revive pair turns an explosion into a hidden, frozen racer and a
 * later respawn on the track. The two sphere classes are plain objects with a fixed type and
 * display name.
 */
#include "game/game_object.h"

#include "game/ai_manager.h"
#include "game/chase_camera.h"
#include "game/object_types.h"
#include "game/pose.h"
#include "physics/physics_manager.h"

#include <cmath>

using ns_Geometry::Vector3D;

namespace {
// The chase camera sits behind the racer and this much above its track direction.
constexpr double kCameraElevation = 0.2617993877991494; // 15 degrees
// Below this roll the model keeps its last rotation.
constexpr float kTiltRest = 0.0005f;
// Each Refresh removes 1/64 of the roll: a tilt of 0.1 becomes 0.0984375, and it keeps shrinking
// until it is within kTiltRest.
constexpr float kTiltDecay = 1.0f / 64.0f;

// Zeroes the previous velocities as well as the current ones, so no motion from before the stop
// carries into the next step.
void StopBody(RigidBody& body)
{
    body.previousLinearVelocity = {};
    body.linearVelocity = {};
    body.previousAngularVelocity = {};
    body.angularVelocity = {};
}
} // namespace

GameObject::GameObject(int objectType, std::string displayName, GameServices& gameServices, AIManager* ai)
    : type(objectType), name(std::move(displayName)), services(gameServices), aiManager(ai)
{
}

// The agent is removed only when both an AI manager and an agent exist.
GameObject::~GameObject()
{
    if (model)
        services.graphics.DestroyObject(model);
    PhysicsManager::RemoveBody(body);
    if (aiManager && agent)
        aiManager->Remove(agent);
}

bool GameObject::IsRacer() const { return IsRacerType(type); }
bool GameObject::IsPickup() const { return IsPickupType(type); }

// Creates the particle system named by trailFile with no position, binds it to the model and makes
// it a trail. Returns false, with nothing attached, when there is no model or creation fails.
bool GameObject::AttachTrail()
{
    if (!model)
        return false;
    GrParticleSystem* trail = services.graphics.CreateParticleSystem(trailFile, nullptr);
    if (!trail)
        return false;
    services.graphics.AttachParticleSystem(trail, model);
    services.graphics.SetParticleTrail(trail);
    return true;
}

// Racers pass their body's drag coefficient to the placement and pickups pass 0; without a body
// nothing moves.
void GameObject::Place(double angle, double t, double hoverOffset, const Spline& track)
{
    if (body)
        body->PlaceOnTrack(angle, t, hoverOffset, track, IsRacer() ? body->dragCoefficient : 0.0);
}

void GameObject::Refresh(int /*playerIndex*/) { FollowBody(); }

void GameObject::Revive(double, double, double) {}

void GameObject::FollowBody()
{
    if (!body)
        return;
    // The body's local y axis in world space; the chase camera uses it as its up vector and height
    // direction.
    up = body->orientation.ToMatrix3D() * Vector3D(0, 1, 0);
    const std::array<double, 16> matrix = PositionMatrixFromPose(body->orientation, body->position);
    services.graphics.SetPositionMatrix(matrix.data(), model);
}

// cameraOffsetDirection is (0, sin 15°, -cos 15°), about (0, 0.259, -0.966). It is a unit vector
// along local -z raised 15 degrees, which the chase camera rotates by the body's orientation.
Racer::Racer(int objectType, std::string displayName, GameServices& gameServices, AIManager* ai)
    : GameObject(objectType, std::move(displayName), gameServices, ai),
      cameraOffsetDirection(0.0, std::sin(kCameraElevation), -std::cos(kCameraElevation))
{
}

void Racer::Refresh(int playerIndex)
{
    FollowBody();
    // Only the racer whose body id equals playerIndex moves camera 0; a negative playerIndex moves
    // no camera.
    if (body && playerIndex >= 0 && body->id == static_cast<uint32_t>(playerIndex))
        UpdateChaseCamera(*this, services.graphics.GetCamera(0), body->follower.track, services.graphics,
                          services.random);
    if (std::fabs(tilt) > kTiltRest) {
        tilt = tilt - tilt * kTiltDecay;
        services.graphics.SetRotation(0.0f, 0.0f, tilt, model);
    }
}

// The object stays registered with its body disabled and its health at 0, so Revive can bring it
// back.
void Racer::Destroy()
{
    if (body) {
        StopBody(*body);
        body->disabled = true;
    }
    health = 0;
    services.graphics.HideObject(model);
    services.graphics.KillParticleSystemsOf(model);
}

// The body is re-enabled and its velocities zeroed before it is placed, so it resumes from rest at
// the new spot.
void Racer::Revive(double t, double angle, double hoverOffset)
{
    if (body) {
        body->disabled = false;
        StopBody(*body);
        const TrackFollower follower = body->follower;
        // Revive takes t first and Place takes the angle first, so the two are passed in swapped
        // order here.
        Place(angle, t, hoverOffset, follower.track);
    }
    health = kFullHealth;
    services.graphics.ShowObject(model);
    services.graphics.ReviveParticleSystemsOf(model);
    // The trail let die at the explosion leaves the table at the next frame,
    // long before the respawn: without a new one the racer would race on
    // without a trail.
    if (model && !trailFile.empty() && !services.graphics.HasParticleSystemsOf(model))
        AttachTrail();
}

DamageSphere::DamageSphere(GameServices& gameServices, AIManager* ai)
    : GameObject(OBJECT_DAMAGE_SPHERE, ObjectDisplayName(OBJECT_DAMAGE_SPHERE), gameServices, ai)
{
}

SpeedSphere::SpeedSphere(GameServices& gameServices, AIManager* ai)
    : GameObject(OBJECT_SPEED_SPHERE, ObjectDisplayName(OBJECT_SPEED_SPHERE), gameServices, ai)
{
}
