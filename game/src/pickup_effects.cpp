/*
 * Applies what happens when a racer touches a pickup sphere: sound, speed changes, health loss,
 * destruction, and follow-up events that the DelayedEventPoster delivers after kPickupEffectMs. A
 * damage hit either slows the racer and takes health, or, when it uses up the health exactly,
 * explodes it and schedules a respawn further along the track. A speed hit doubles the top speed
 * until a BoostEndEvent leads to EndBoost. Each function does nothing for a racer with no body.
 */
#include "game/pickup_effects.h"

#include "core/event_system.h"
#include "game/delayed_event_poster.h"
#include "game/explosion_event.h"
#include "game/game_object.h"
#include "game/game_sound.h"
#include "physics/rigid_body.h"

namespace {

constexpr char kDamageSound[] = "collide_sphere.wav";
constexpr char kBoostSound[] = "engine_speed_loop.wav";
// A damaged racer's top speed, as a fraction of its normal one.
constexpr double kDamagedSpeedFactor = 0.3333333333333333;
// A respawn lands this many sphere radii further along the track.
constexpr double kRespawnRadii = 4.0;

void Broadcast(const Event& event)
{
    // If the event system cannot be acquired, the event is dropped.
    EventSystem* events = EventSystem::Acquire();
    if (!events)
        return;
    events->Broadcast(event);
    EventSystem::Release();
}

} // namespace

void HitDamageSphere(Racer& racer, const DamageSphere& sphere, GameSound& sound, DelayedEventPoster& delayed)
{
    RigidBody* body = racer.body;
    if (!body)
        return;
    sound.PlaySoundAt(kDamageSound, body->position);
    TrackFollower& follower = body->follower;
    // Only a hit whose damage equals the remaining health exactly takes the destroy path; any
    // other hit lowers the top speed and subtracts the damage.
    if (racer.health != sphere.damage) {
        follower.maxSpeed = follower.baseMaxSpeed * kDamagedSpeedFactor;
        racer.health -= sphere.damage;
        racer.damaged = true;
        return;
    }
    // The id is read before the racer is destroyed and serves both the explosion and the respawn.
    const int id = static_cast<int>(body->id);
    Broadcast(ExplosionEvent(body->position, id));
    racer.Destroy();
    const double sphereRadius = sphere.body ? sphere.body->radius : 0.0;
    // Advances the track parameter by four sphere radii as a share of the track length: radius 2
    // on an 800-long track adds 8/800 = 0.01. A sphere without a body gives no advance.
    const double t = follower.t + kRespawnRadii * sphereRadius / follower.track.GetLength();
    delayed.PostDelayed(std::make_unique<RespawnEvent>(id, t, follower.angle, follower.hoverOffset), kPickupEffectMs);
}

void HitSpeedSphere(Racer& racer, GameSound& sound, DelayedEventPoster& delayed)
{
    RigidBody* body = racer.body;
    if (!body)
        return;
    // The new speed is twice the normal top speed, not twice the current one.
    body->follower.SetSpeed(2.0 * body->follower.baseMaxSpeed, *body);
    sound.PlaySoundAt(kBoostSound, body->position);
    delayed.PostDelayed(std::make_unique<BoostEndEvent>(static_cast<int>(body->id)), kPickupEffectMs);
}

void EndBoost(Racer& racer)
{
    if (racer.body)
        racer.body->follower.ResetMaxSpeed();
}

void LeaveDamageSphere(Racer& racer)
{
    if (!racer.body)
        return;
    racer.body->follower.ResetMaxSpeed();
    racer.damaged = false;
}
