// A racer's frame (pose to model, tilt), its explosion and return, and what
// the two pickups do to it.
#include "core/event_listener.h"
#include "game/delayed_event_poster.h"
#include "game/explosion_event.h"
#include "game/game_object.h"
#include "game/pickup_effects.h"
#include "game/pose.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

namespace {

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

// Keeps what the effects post, with its delay.
struct RecordingPoster : DelayedEventPoster {
    // Takes ownership of each event and keeps it with its delay so tests can check type, payload
    // and timing.
    void PostDelayed(std::unique_ptr<Event> event, double delayMs) override
    {
        posted.emplace_back(std::move(event), delayMs);
    }
    std::vector<std::pair<std::unique_ptr<Event>, double>> posted;
};

struct ExplosionRecorder : EventListener {
    void HandleEvent(const Event& event) override
    {
        // Only explosion events are kept, copied out after the type check.
        if (event.type == EVENT_EXPLOSION)
            explosions.push_back(static_cast<const ExplosionEvent&>(event));
    }
    std::vector<ExplosionEvent> explosions;
};

class RacerTest : public PhysicsFixture {
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        // Built with a null AI manager; the tests drive it through Place, Refresh, Destroy, Revive
        // and the pickup effects.
        m_Racer = std::make_unique<Racer>(OBJECT_FIRE_FORCE, "Fire Force", m_Seams.services, nullptr);
        m_Racer->model = m_Seams.graphics.LoadObject("racer.gob", 1);
        m_Racer->body = PhysicsManager::CreateBody();
        m_Racer->body->dynamic = true;
        m_Racer->body->dragCoefficient = 2.0;
        // Thrust 60 is what makes one thrust step from rest come out at a speed of 1.0 in the
        // revive test.
        m_Racer->body->thrustAcceleration = 60.0;
        // Body id 31 is the object id expected in the explosion, respawn and boost-end events.
        m_Racer->body->id = 31;
        // Puts the racer at t 0.5 and angle 0.25 with hover 20 on the circle track; that 20 is the
        // hang distance and respawn hover offset checked later.
        m_Racer->Place(0.5, 0.25, 20.0, m_Track.CentreLine());

        m_Sphere = std::make_unique<DamageSphere>(m_Seams.services, nullptr);
        m_Sphere->body = PhysicsManager::CreateBody();
        m_Sphere->body->radius = 3.0;
    }

    // Reads the recorded state of the racer's model handle; it assumes the model loaded in SetUp.
    RecordedObject& Model() { return *m_Seams.graphics.Object(m_Racer->model); }

    RecordingServices m_Seams;
    RaceTrack m_Track = CircleRaceTrack();
    std::unique_ptr<Racer> m_Racer;
    std::unique_ptr<DamageSphere> m_Sphere;
    RecordingPoster m_Poster;
    ExplosionRecorder m_Explosions;
};

TEST_F(RacerTest, RefreshDrawsTheModelWhereTheBodyIsWithItsUpAxis)
{
    // One step first, so the body has a pose from its track follower before Refresh copies it to
    // the model.
    PhysicsManager::Step();
    m_Racer->Refresh(-1);
    const RigidBody& body = *m_Racer->body;
    const std::array<double, 16> expected = PositionMatrixFromPose(body.orientation, body.position);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Model().matrix[i], expected[i]) << i;
    // A model vertex v is drawn at v * M (row vector): the model's +y is the racer's up.
    const double* m = Model().matrix;
    // With row vectors, the model's +y vertex (0, 1, 0, 1) goes to row 1 plus the translation row,
    // that is m[4..6] + m[12..14].
    const Point3D top(m[4] + m[12], m[5] + m[13], m[6] + m[14]);
    EXPECT_NEAR((top - body.position - m_Racer->up).Length(), 0.0, 1e-9);
    EXPECT_NEAR((m_Racer->up - body.follower.up).Length(), 0.0, 1e-9);
    // The racer hangs from the centre line along -up (hover plus bob): up points back to it.
    const double hang = 20.0 + std::sin(body.follower.bobPhase) * body.follower.bobAmplitude;
    EXPECT_NEAR((body.position + hang * m_Racer->up - body.follower.centre).Length(), 0.0, 1e-6);
    EXPECT_TRUE(m_Seams.graphics.Cameras().empty()) << "only the player's racer moves the camera";
}

TEST_F(RacerTest, TheTiltDecaysByASixtyFourthAFrameUntilItRests)
{
    // Each Refresh takes a 64th off the tilt: from 0.1 down to 0.0005 needs n with (63/64)^n <
    // 0.005, about 337 frames, inside the 330 to 345 allowed.
    m_Racer->tilt = 0.1f;
    int frames = 0;
    float previous = m_Racer->tilt;
    while (std::fabs(m_Racer->tilt) > 0.0005f && frames < 1000) {
        m_Racer->Refresh(-1);
        ++frames;
        // Exact equality: the expected value repeats the decay in float, so Refresh must use this
        // same float formula.
        EXPECT_EQ(m_Racer->tilt, previous - previous * (1.0f / 64.0f));
        // The model's roll (rotation[2]) is set to the decayed tilt on every frame.
        EXPECT_EQ(Model().rotation[2], m_Racer->tilt);
        previous = m_Racer->tilt;
    }
    EXPECT_GE(frames, 330);
    EXPECT_LE(frames, 345);
    // Below the threshold another Refresh leaves both the tilt and the model's roll unchanged.
    m_Racer->Refresh(-1);
    EXPECT_EQ(m_Racer->tilt, previous) << "at rest the tilt and the model's roll stay";
}

TEST_F(RacerTest, DestroyStopsAndHidesAndReviveBringsItBackStillAndWhole)
{
    PhysicsManager::Step();
    m_Racer->Destroy();
    RigidBody& body = *m_Racer->body;
    EXPECT_TRUE(body.disabled);
    EXPECT_EQ(body.linearVelocity, Vector3D());
    EXPECT_EQ(body.previousLinearVelocity, Vector3D());
    EXPECT_EQ(m_Racer->health, 0);
    EXPECT_TRUE(Model().hidden);
    EXPECT_TRUE(m_Seams.graphics.ParticlesKilled(m_Racer->model));

    // Thrust pushed into a disabled body for 30 steps must not show up as velocity after Revive.
    for (int frame = 0; frame < 30; ++frame) {
        body.AddForce(FORCE_THRUST, {}, {}, 0.0);
        PhysicsManager::Step();
    }
    m_Racer->Revive(0.6, 1.0, 18.0);
    EXPECT_FALSE(body.disabled);
    EXPECT_NEAR(body.follower.t, 0.6, 1e-12);
    EXPECT_NEAR(body.follower.angle, 1.0, 1e-12);
    EXPECT_EQ(body.follower.hoverOffset, 18.0);
    EXPECT_EQ(body.linearVelocity, Vector3D()) << "no thrust of the destroyed time is left";
    // Revive sets the top speed to 150.
    EXPECT_EQ(body.follower.maxSpeed, 150.0);
    EXPECT_EQ(m_Racer->health, Racer::kFullHealth);
    EXPECT_FALSE(Model().hidden);
    EXPECT_FALSE(m_Seams.graphics.ParticlesKilled(m_Racer->model));

    body.AddForce(FORCE_THRUST, {}, {}, 0.0);
    PhysicsManager::Step();
    // A thrust of 60 over one step of 1/60 from rest gives exactly 1.0, so drag does not act at
    // zero speed.
    EXPECT_NEAR(body.linearVelocity.Length(), 1.0, 1e-9);
}

// The explosion lets the trail die; it leaves the particle table at the next
// frame, two seconds before the respawn. The racer comes back with a new
// trail, and only then: a trail still there is kept, not doubled.
TEST_F(RacerTest, ARacerComesBackWithATrailWhetherOrNotItsOldOneHasLeft)
{
    m_Racer->trailFile = "data\\ps\\trail_fireforce.psys";
    ASSERT_TRUE(m_Racer->AttachTrail());
    const auto trailsOfTheRacer = [&] {
        int count = 0;
        for (const RecordedParticleSystem& system : m_Seams.graphics.ParticleSystems())
            if (system.attachedTo == m_Racer->model && !system.left && system.trail &&
                system.file == m_Racer->trailFile)
                ++count;
        return count;
    };

    m_Racer->Destroy();
    m_Racer->Revive(0.6, 1.0, 18.0);
    // Revived before any frame, the killed trail is still in the table, so it is kept rather than
    // joined by a second one.
    EXPECT_EQ(trailsOfTheRacer(), 1) << "revived before any frame: the old trail is kept";
    EXPECT_EQ(m_Seams.graphics.ParticleSystems().size(), 1u);

    m_Racer->Destroy();
    // Stands in for the next frame, in which killed particle systems leave the table.
    m_Seams.graphics.LetKilledParticleSystemsLeave();
    EXPECT_EQ(trailsOfTheRacer(), 0);
    m_Racer->Revive(0.6, 1.0, 18.0);
    EXPECT_EQ(trailsOfTheRacer(), 1) << "a new trail follows the racer";
    EXPECT_EQ(m_Seams.graphics.ParticleSystems().size(), 2u);

    m_Racer->trailFile.clear(); // a racer whose definition names no trail
    m_Racer->Destroy();
    m_Seams.graphics.LetKilledParticleSystemsLeave();
    m_Racer->Revive(0.6, 1.0, 18.0);
    // An empty trailFile makes no new system, so the count stays at 2.
    EXPECT_EQ(m_Seams.graphics.ParticleSystems().size(), 2u) << "no trail is made up";
}

TEST_F(RacerTest, DamageSpheresSlowAndHurtAndTheLastHitExplodesWithARespawnPosted)
{
    RigidBody& body = *m_Racer->body;
    const double base = body.follower.baseMaxSpeed;
    m_Racer->health = 20;
    // Health 20 drops to 10, max speed falls to a third of base, one sound plays at the body's
    // position, and nothing is posted.
    HitDamageSphere(*m_Racer, *m_Sphere, m_Seams.sound, m_Poster);
    EXPECT_EQ(m_Racer->health, 10);
    EXPECT_TRUE(m_Racer->damaged);
    EXPECT_DOUBLE_EQ(body.follower.maxSpeed, base * 0.3333333333333333);
    ASSERT_EQ(m_Seams.sound.played.size(), 1u);
    EXPECT_EQ(m_Seams.sound.played[0].name, "collide_sphere.wav");
    EXPECT_EQ(m_Seams.sound.played[0].position, body.position);
    EXPECT_TRUE(m_Poster.posted.empty());
    EXPECT_TRUE(m_Explosions.explosions.empty());

    LeaveDamageSphere(*m_Racer);
    EXPECT_FALSE(m_Racer->damaged);
    EXPECT_EQ(body.follower.maxSpeed, base);

    const Point3D where = body.position;
    const double t = body.follower.t, angle = body.follower.angle;
    // At 10 health this hit brings it to 0: an explosion is raised where the racer stood with the
    // body's id, the body is disabled, and a respawn is posted for 2000 ms later.
    HitDamageSphere(*m_Racer, *m_Sphere, m_Seams.sound, m_Poster);
    ASSERT_EQ(m_Explosions.explosions.size(), 1u);
    EXPECT_EQ(m_Explosions.explosions[0].position, where);
    EXPECT_EQ(m_Explosions.explosions[0].object, 31);
    EXPECT_TRUE(body.disabled);
    EXPECT_EQ(m_Racer->health, 0);
    ASSERT_EQ(m_Poster.posted.size(), 1u);
    EXPECT_EQ(m_Poster.posted[0].second, 2000.0);
    ASSERT_EQ(m_Poster.posted[0].first->type, EVENT_RESPAWN);
    const auto& respawn = static_cast<const RespawnEvent&>(*m_Poster.posted[0].first);
    EXPECT_EQ(respawn.object, 31);
    // The respawn moves ahead by four sphere radii along the track: radius 3 gives 12 units,
    // turned into t by dividing by the track length.
    EXPECT_DOUBLE_EQ(respawn.t, t + 4 * 3.0 / body.follower.track.GetLength());
    EXPECT_EQ(respawn.angle, angle);
    EXPECT_EQ(respawn.hoverOffset, 20.0);
}

TEST_F(RacerTest, ARacerDrivenToZeroHealthByKeysIsNotDestroyedByAHit)
{
    m_Racer->health = 0;
    // A hit at 0 goes down to -10 with no explosion and no respawn; only the hit that takes health
    // from 10 to 0 destroys.
    HitDamageSphere(*m_Racer, *m_Sphere, m_Seams.sound, m_Poster);
    EXPECT_EQ(m_Racer->health, -10);
    EXPECT_FALSE(m_Racer->body->disabled);
    EXPECT_TRUE(m_Poster.posted.empty());
}

TEST_F(RacerTest, ASpeedSphereDoublesSpeedAtOnceUntilTheBoostEnds)
{
    RigidBody& body = *m_Racer->body;
    const double base = body.follower.baseMaxSpeed;
    // Max speed doubles and the velocity is set to twice base at once; a boost end is posted for
    // 2000 ms later.
    HitSpeedSphere(*m_Racer, m_Seams.sound, m_Poster);
    EXPECT_EQ(body.follower.maxSpeed, 2 * base);
    EXPECT_NEAR(body.linearVelocity.Length(), 2 * base, 1e-9);
    ASSERT_EQ(m_Seams.sound.played.size(), 1u);
    EXPECT_EQ(m_Seams.sound.played[0].name, "engine_speed_loop.wav");
    ASSERT_EQ(m_Poster.posted.size(), 1u);
    EXPECT_EQ(m_Poster.posted[0].first->type, EVENT_BOOST_END);
    EXPECT_EQ(static_cast<const BoostEndEvent&>(*m_Poster.posted[0].first).object, 31);
    EXPECT_EQ(m_Poster.posted[0].second, 2000.0);

    PhysicsManager::Step();
    // One step covers 2 × base / 60 along the track, so the boosted speed is used from the first
    // step.
    EXPECT_NEAR(body.follower.distance - body.follower.previousDistance, 2 * base / 60.0, 1e-9);
    EndBoost(*m_Racer);
    EXPECT_EQ(body.follower.maxSpeed, base);
    EXPECT_FALSE(body.follower.boosted);
}

TEST_F(RacerTest, ARacerWithoutABodyOrModelIsSafeEverywhere)
{
    Racer empty(OBJECT_FIRE_FORCE, "Fire Force", m_Seams.services, nullptr);
    empty.tilt = 0.2f;
    // A racer with no body and no model: every call below must return and leave health, sounds and
    // posts as they were.
    empty.Place(0, 0.5, 10, m_Track.CentreLine());
    empty.Refresh(0);
    empty.Destroy();
    empty.Revive(0.1, 0, 10);
    HitDamageSphere(empty, *m_Sphere, m_Seams.sound, m_Poster);
    HitSpeedSphere(empty, m_Seams.sound, m_Poster);
    EndBoost(empty);
    LeaveDamageSphere(empty);
    EXPECT_EQ(empty.health, Racer::kFullHealth);
    EXPECT_TRUE(m_Seams.sound.played.empty());
    EXPECT_TRUE(m_Poster.posted.empty());

    DamageSphere bodiless(m_Seams.services, nullptr);
    m_Racer->health = 10;
    // A sphere without a body counts as radius 0, so the respawn t equals the current t with no
    // advance.
    HitDamageSphere(*m_Racer, bodiless, m_Seams.sound, m_Poster);
    ASSERT_EQ(m_Poster.posted.size(), 1u);
    EXPECT_DOUBLE_EQ(static_cast<const RespawnEvent&>(*m_Poster.posted[0].first).t, m_Racer->body->follower.t)
        << "a sphere without a body counts as radius 0";
}

} // namespace
