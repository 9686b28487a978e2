// Sixty simulated seconds of a race on the shipped track: four racers from
// the shipped definition files, three driven by computer agents and the
// player's by the thrust key held down through the real input manager; the
// thirty pickups placed by a seeded generator act on contact. Run from the
// repository root (the shipped data).
#include "core/event_listener.h"
#include "core/event_system.h"
#include "game/ai_manager.h"
#include "game/delayed_event_poster.h"
#include "game/explosion_event.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "game/object_factory.h"
#include "game/pickup_effects.h"
#include "game/pickup_placement.h"
#include "game/racer_control.h"
#include "game_fixtures.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "input/key_mapping.h"
#include "physics/contact_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kFrames = 60 * 60;

// The race's side of the contract: delayed events counted down by frame
// time, and contacts, boosts and respawns turned into pickup effects.
class RaceEvents : public EventListener, public DelayedEventPoster {
public:
    RaceEvents(ObjectDatabase& database, GameSound& sound) : m_Database(database), m_Sound(sound) {}

    void PostDelayed(std::unique_ptr<Event> event, double delayMs) override
    {
        m_Pending.push_back({delayMs, std::move(event)});
    }

    // One frame of race time: events whose delay runs out are broadcast.
    void Advance(EventSystem& events, double elapsedMs)
    {
        for (auto it = m_Pending.begin(); it != m_Pending.end();) {
            it->delayMs -= elapsedMs;
            if (it->delayMs < 0) {
                std::unique_ptr<Event> event = std::move(it->event);
                it = m_Pending.erase(it);
                events.Broadcast(*event);
            } else {
                ++it;
            }
        }
    }

    void HandleEvent(const Event& event) override
    {
        switch (event.type) {
        case EVENT_CONTACT_BEGIN: {
            const auto& contact = static_cast<const ContactBeginEvent&>(event);
            Racer* racer = RacerWithBody(contact.objectA);
            GameObject* pickup = m_Database.Lookup(contact.objectB);
            if (!racer || !pickup || !pickup->IsPickup())
                return;
            if (pickup->type == OBJECT_DAMAGE_SPHERE) {
                ++damageHits[contact.objectA];
                HitDamageSphere(*racer, static_cast<DamageSphere&>(*pickup), m_Sound, *this);
            } else {
                HitSpeedSphere(*racer, m_Sound, *this);
            }
            break;
        }
        case EVENT_CONTACT_END: {
            const auto& contact = static_cast<const ContactEndEvent&>(event);
            Racer* racer = RacerWithBody(contact.objectA);
            GameObject* pickup = m_Database.Lookup(contact.objectB);
            if (racer && pickup && pickup->type == OBJECT_DAMAGE_SPHERE)
                LeaveDamageSphere(*racer);
            break;
        }
        case EVENT_BOOST_END:
            if (Racer* racer = RacerWithBody(static_cast<const BoostEndEvent&>(event).object))
                EndBoost(*racer);
            break;
        case EVENT_RESPAWN: {
            const auto& respawn = static_cast<const RespawnEvent&>(event);
            if (GameObject* object = m_Database.Lookup(respawn.object)) {
                object->Revive(respawn.t, respawn.angle, respawn.hoverOffset);
                respawns.push_back(respawn.object);
            }
            break;
        }
        case EVENT_EXPLOSION:
            explosions.push_back(static_cast<const ExplosionEvent&>(event).object);
            break;
        }
    }

    std::map<int, int> damageHits; // per racer id, every damage contact
    std::vector<int> explosions;   // racer ids, in order
    std::vector<int> respawns;

private:
    Racer* RacerWithBody(int id)
    {
        GameObject* object = m_Database.Lookup(static_cast<unsigned>(id));
        return object && object->IsRacer() && object->body ? static_cast<Racer*>(object) : nullptr;
    }

    struct Pending {
        double delayMs;
        std::unique_ptr<Event> event;
    };
    ObjectDatabase& m_Database;
    GameSound& m_Sound;
    std::list<Pending> m_Pending;
};

// What the test follows of one racer over the race.
struct Progress {
    double travelled = 0;     // along the track, length units
    double lastDistance = 0;  // follower distance at the previous frame
    int hitsSinceFull = 0;
    int explodedAtFrame = -1;
    double explodedAtT = 0;
};

class RaceSimulationTest : public PhysicsFixture {
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        m_Input = InputManager::Acquire();
        m_Events = EventSystem::Acquire();
    }
    void TearDown() override
    {
        m_Database.DestroyDatabase();
        EventSystem::Release();
        InputManager::Release();
        PhysicsFixture::TearDown();
    }

    // Declared in the order of their lifetimes: the objects in the database
    // remove their agents from the AIManager when they go.
    RecordingServices m_Seams;
    SeededRandom m_Random;
    GameServices m_Services{m_Seams.graphics, m_Seams.sound, m_Random};
    AIManager m_AI{m_Random};
    ObjectFactory m_Factory{m_Services, &m_AI};
    ObjectDatabase m_Database;
    InputManager* m_Input = nullptr;
    EventSystem* m_Events = nullptr;
};

TEST_F(RaceSimulationTest, FourRacersRaceSixtySecondsInsideTheTubeAndAnExplodedRacerReturns)
{
    GameServices& services = m_Services;
    AIManager& ai = m_AI;
    const ObjectFactory& factory = m_Factory;
    RaceEvents race(m_Database, m_Seams.sound);

    // The race set-up, in its order: database, track in the game frame, pickups, racers.
    m_Database.CreateDatabase();
    RaceTrack track;
    std::string whyNot;
    ASSERT_TRUE(track.Load("data\\gob\\race00.trk", &whyNot)) << whyNot;
    track.CentreLine().SetUp({0, 0, 1});
    track.CentreLine().SetUp({0, 1, 0});
    track.RotateIntoGameFrame();
    const Spline& line = track.CentreLine();
    // Model boxes as the shipped models are about: pickups 8 across, racers 6 x 3 x 10.
    auto bounds = [this](float x, float y, float z) {
        const float half[3] = {x / 2, y / 2, z / 2};
        for (int i = 0; i < 3; ++i)
            m_Seams.graphics.loadBoundsMin[i] = -half[i], m_Seams.graphics.loadBoundsMax[i] = half[i];
    };
    bounds(8, 8, 8);
    PlacePickups(track, m_Database, factory, services, 20240611u);
    ASSERT_EQ(m_Database.Count(), 30u);

    bounds(6, 3, 10);
    const double startHover = track.WidthAt(0) * 0.5;
    auto placeRacer = [&](int type, bool player, double angle) {
        std::unique_ptr<GameObject> racer = factory.Create(type, player);
        EXPECT_NE(racer->body, nullptr) << type;
        racer->Place(angle, 0.0, startHover - std::ceil(racer->body->radius), line);
        return m_Database.Register(std::move(racer));
    };
    const int player = placeRacer(OBJECT_VIOLET_SPEEDSTER, true, 4.71238898038469);
    const int computers[3] = {placeRacer(OBJECT_DIDO_REDEDO, false, 0.0),
                              placeRacer(OBJECT_NUCLEAR_FALCON, false, 1.5707963267948966),
                              placeRacer(OBJECT_FIRE_FORCE, false, 3.141592653589793)};
    const int racers[4] = {player, computers[0], computers[1], computers[2]};
    ASSERT_EQ(ai.Count(), 3);
    // The player only thrusts, so it keeps its angle round the tube: a row of
    // ten more damage spheres on the wall in its lane makes sure it is hit
    // ten times on its first lap.
    bounds(8, 8, 8);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<GameObject> sphere = factory.Create(OBJECT_DAMAGE_SPHERE, true);
        const double u = 0.3 + 0.05 * i;
        sphere->Place(4.71238898038469, u, 0.5 * track.WidthAt(u), line);
        m_Database.Register(std::move(sphere));
    }
    m_Database.RefreshAll(player);

    std::map<int, Progress> progress;
    for (int id : racers)
        progress[id].lastDistance = m_Database.Lookup(id)->body->follower.distance;

    m_Input->HandleEvent({PlatformEventType::KeyDown, ScancodeFromKeyCode(Key::Up), 0, 0, 0});
    bool help = false;
    int returned = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        m_Input->InputUpdate();
        PlayerControl(m_Database, player, *m_Input, help);
        ai.UpdateAll();
        ApplyAICommands(m_Database);
        const size_t explosionsBefore = race.explosions.size();
        std::map<int, int> hitsBefore = race.damageHits;
        PhysicsManager::Step();
        m_Database.RefreshAll(player);
        const size_t respawnsBefore = race.respawns.size();
        race.Advance(*m_Events, kFrameMs);

        for (int id : racers) {
            Racer& racer = *static_cast<Racer*>(m_Database.Lookup(id));
            const RigidBody& body = *racer.body;
            Progress& p = progress[id];
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", racer " << racer.name);

            const int newHits = race.damageHits[id] - hitsBefore[id];
            p.hitsSinceFull += newHits;
            if (race.explosions.size() > explosionsBefore && race.explosions.back() == id) {
                EXPECT_EQ(p.hitsSinceFull, 10) << "the tenth hit from full health explodes";
                EXPECT_TRUE(body.disabled);
                p.explodedAtFrame = frame;
                p.explodedAtT = body.follower.t;
            }
            if (race.respawns.size() > respawnsBefore && race.respawns.back() == id) {
                const double waitedMs = (frame - p.explodedAtFrame) * kFrameMs;
                EXPECT_GE(waitedMs, 2000.0 - kFrameMs);
                EXPECT_LE(waitedMs, 2000.0 + kFrameMs);
                EXPECT_EQ(racer.health, Racer::kFullHealth);
                EXPECT_FALSE(body.disabled);
                double ahead = body.follower.t - p.explodedAtT;
                if (ahead < -0.5)
                    ahead += 1.0;
                EXPECT_GT(ahead, 0.0) << "it comes back further along";
                EXPECT_LT(ahead, 0.1);
                p.hitsSinceFull = 0;
                p.lastDistance = body.follower.distance;
                ++returned;
            }

            // Inside the tube: never further from the centre line than its radius.
            const double radius = 0.5 * track.WidthAt(body.follower.t);
            ASSERT_LE((body.position - body.follower.centre).Length(), radius) << "left the tube";
            double u = 0;
            // The race counts a racer further than this from the control polygon as off the track.
            ASSERT_LT(line.Locate(body.position, u), 1000000.0) << "cannot be located on the track";

            double step = body.follower.distance - p.lastDistance;
            if (step < -0.5 * line.GetLength())
                step += line.GetLength();
            ASSERT_GE(step, 0.0) << "racers never go backwards";
            p.travelled += step;
            p.lastDistance = body.follower.distance;
        }
    }

    for (int id : racers) {
        SCOPED_TRACE(m_Database.Lookup(id)->name);
        const Progress& p = progress[id];
        std::printf("%-17s travelled %8.0f (%.2f laps), damage hits %d\n", m_Database.Lookup(id)->name.c_str(),
                    p.travelled, p.travelled / line.GetLength(), race.damageHits[id]);
        EXPECT_GT(p.travelled, line.GetLength()) << "at least one lap in a minute";
    }
    EXPECT_GE(race.explosions.size(), 1u);
    EXPECT_EQ(race.explosions.front(), player) << "the player's run through the row";
    EXPECT_EQ(returned, static_cast<int>(race.respawns.size()));
    EXPECT_GE(returned, 1);
}

} // namespace
