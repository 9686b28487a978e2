#pragma once
// A race without a window for the race tests: the recording graphics and
// sound, a scripted generator, a fake race clock the test advances, the
// event system and physics manager, and racers put on a round track by hand
// (no physics needed to move them: a test sets where each one is).
#include "core/event_listener.h"
#include "core/event_system.h"
#include "game/ai_manager.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "game/object_types.h"
#include "physics/physics_manager.h"
#include "race/race_manager.h"
#include "race/race_values.h"
#include "recording_game_graphics.h"
#include "recording_game_sound.h"
#include "scripted_random.h"
#include "track/spline.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

// The race clock tests step by hand, in nanoseconds.
inline int64_t g_FakeClockNs = 0;
inline int64_t FakeClock() { return g_FakeClockNs; }
inline void AdvanceClockMs(double ms) { g_FakeClockNs += static_cast<int64_t>(ms * 1.0e6); }

// Counts the events of one type it hears.
struct EventCounter : EventListener {
    explicit EventCounter(int eventType) : type(eventType) {}
    void HandleEvent(const Event& event) override
    {
        if (event.type == type)
            ++count;
    }
    int type;
    int count = 0;
};

struct RaceFixture {
    RaceFixture()
    {
        EventSystem::Acquire();
        PhysicsManager::Acquire();
        database.CreateDatabase();
        // A circle of radius 500 in the y = 0 plane, 24 control points.
        for (int i = 0; i < 24; ++i) {
            const double a = 2.0 * std::numbers::pi * i / 24.0;
            track.AddPoint({500.0 * std::cos(a), 0.0, 500.0 * std::sin(a)});
        }
    }
    ~RaceFixture()
    {
        manager.EndRace();
        database.DestroyDatabase();
        aiManager.Clear();
        PhysicsManager::Release();
        EventSystem::Release();
    }

    // A racer with a body, registered; its id.
    int AddRacer(int type, bool player)
    {
        auto racer = std::make_unique<Racer>(type, ObjectDisplayName(type), services, &aiManager);
        racer->body = PhysicsManager::CreateBody();
        racer->body->dynamic = true;
        if (!player)
            racer->agent = aiManager.CreateAgent();
        const int id = database.Register(std::move(racer));
        if (player)
            values.playerIndex = id;
        return id;
    }
    Racer& RacerOf(int id) { return static_cast<Racer&>(*database.Lookup(static_cast<unsigned>(id))); }
    // Puts a racer on the track at length fraction u.
    void MoveTo(int id, double u) { RacerOf(id).body->position = track.GetPoint(u); }

    // One race frame of frameMs; returns the manager's result.
    bool Frame(double frameMs)
    {
        graphics.ClearTexts();
        AdvanceClockMs(frameMs);
        return manager.Update();
    }
    // A race of the given racers: database made, manager reset and begun.
    void StartRace()
    {
        manager.Hud().Load();
        manager.Reset();
        manager.BeginRace(database, track, aiManager);
    }
    // Runs the countdown out with frames of frameMs.
    void RunCountdown(double frameMs = 50.0)
    {
        while (manager.countdown > 0.0)
            Frame(frameMs);
    }

    RecordingGameGraphics graphics{800, 600};
    RecordingGameSound sound;
    ScriptedRandom random;
    GameServices services{graphics, sound, random};
    AIManager aiManager{random};
    ObjectDatabase database;
    Spline track;
    RaceValues values;
    RaceManager manager{graphics, values, random, RaceScoreFiles{"", ""}, FakeClock};
};
