#pragma once
// What pickups do to a racer; the race calls these from its contact,
// boost-end and respawn handling. Each does nothing when the racer has no body.
//
// A damage sphere caps the racer at a third of its top speed while the two
// touch and costs 10 health per hit; the hit that takes the last 10 (health
// equal to the damage) explodes the racer (EVENT_EXPLOSION now, Destroy, and
// EVENT_RESPAWN 2000 ms later a little further along with full health).
// A speed sphere doubles the top speed and the speed at once; EVENT_BOOST_END
// 2000 ms later returns to the normal limit.
class DamageSphere;
class DelayedEventPoster;
class GameSound;
class Racer;

// Delay of EVENT_RESPAWN after an explosion and of EVENT_BOOST_END after a boost.
inline constexpr double kPickupEffectMs = 2000.0;

// Plays "collide_sphere.wav" at the racer. Health other than the sphere's
// damage: max speed = base max speed / 3, health -= damage, damaged = true.
// Health equal to the damage: broadcasts ExplosionEvent (body position, the
// racer's id), racer.Destroy(), and posts RespawnEvent (id, t + 4 * sphere
// radius / track length, the follower's angle and hover offset). A sphere
// without a body counts as radius 0.
void HitDamageSphere(Racer& racer, const DamageSphere& sphere, GameSound& sound, DelayedEventPoster& delayed);
// SetSpeed(2 x base max speed), "engine_speed_loop.wav" at the racer, and a
// BoostEndEvent (the racer's id) posted kPickupEffectMs later.
void HitSpeedSphere(Racer& racer, GameSound& sound, DelayedEventPoster& delayed);
// The speed limit returns to the base max speed.
void EndBoost(Racer& racer);
// As EndBoost, and damaged = false.
void LeaveDamageSphere(Racer& racer);
