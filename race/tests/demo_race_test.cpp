// The demo race on the shipped track and racers, without a window: four
// computer drivers, the demo's own clock, the game's real seeded generator.
#include "race/demo_race.h"

#include "core/event_system.h"
#include "game/game_object.h"
#include "game/game_random.h"
#include "input/input_manager.h"
#include "physics/physics_manager.h"
#include "physics/rigid_body.h"
#include "race/race_manager.h"
#include "race/race_values.h"
#include "recording_game_graphics.h"
#include "recording_game_sound.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

namespace {

// A finished one-lap demo takes about a minute of race time; give it five.
constexpr int kFrameLimit = 60 * 300;

// Everything a demo race runs with.
struct DemoWorld {
    struct Releases {
        ~Releases()
        {
            InputManager::Release();
            PhysicsManager::Release();
            EventSystem::Release();
        }
    } releases;
    EventSystem* events = EventSystem::Acquire();
    PhysicsManager* physics = PhysicsManager::Acquire();
    InputManager* input = InputManager::Acquire();
    RecordingGameGraphics graphics{800, 600};
    RecordingGameSound sound;
    SeededRandom random{99}; // reseeded by the demo
    GameServices services{graphics, sound, random};
    RaceValues values;
    RaceManager manager{graphics, values, random, RaceScoreFiles{"", ""}, DemoRace::ClockNs};
};

struct DemoRun {
    std::vector<std::string> lines;
    std::vector<ns_Geometry::Point3D> pickups; // where the pickups were placed
    int frames = 0;                            // frames until the demo ended
    bool raceOver = false;
    int drivenRacers = 0;                      // racers with a computer driver at the start
};

// A whole demo; brakeHeld holds Down (a player's brake) through it.
DemoRun RunDemo(unsigned seed, int laps, int seconds = 0, bool brakeHeld = false)
{
    DemoWorld world;
    DemoOptions options;
    options.laps = laps;
    options.seed = seed;
    options.seconds = seconds;
    RaceOptions race;
    race.buildTrackGraphics = [](RaceTrack&) {};
    DemoRace demo(world.services, *world.input, world.manager, world.values, options, race);
    DemoRun run;
    if (!demo.Start()) {
        ADD_FAILURE() << "the demo race could not be built";
        return run;
    }
    ObjectDatabase& database = demo.Race().Database();
    for (unsigned i = 0; i < database.Count(); ++i) {
        GameObject* object = database.Lookup(i);
        if (object->IsPickup() && object->body)
            run.pickups.push_back(object->body->position);
        run.drivenRacers += object->IsRacer() && object->agent != nullptr;
    }
    if (brakeHeld) {
        PlatformEvent down;
        down.type = PlatformEventType::KeyDown;
        down.scancode = SDL_SCANCODE_DOWN;
        world.input->HandleEvent(down);
    }
    while (run.frames < kFrameLimit) {
        world.graphics.ClearTexts();
        world.input->InputUpdate();
        ++run.frames;
        if (!demo.Frame())
            break;
    }
    run.raceOver = world.values.raceOver;
    run.lines = demo.ResultLines();
    demo.Stop();
    return run;
}

TEST(DemoRace, ASeededOneLapDemoFinishesWithFourResultLinesAndRepeatsExactly)
{
    const DemoRun first = RunDemo(7, 1);
    ASSERT_TRUE(first.raceOver) << "no finish in " << kFrameLimit << " frames";
    EXPECT_EQ(first.drivenRacers, 4) << "every racer, the followed one too, has a computer driver";
    ASSERT_EQ(first.lines.size(), 4u);
    const std::regex line(R"(^(.+): place ([1-4]), laps (\d+), best lap (\d\d:\d\d:\d\d:\d\d\d|none)$)");
    std::set<std::string> names;
    int previousPlace = 0;
    for (const std::string& text : first.lines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        names.insert(match[1]);
        const int place = std::stoi(match[2]);
        EXPECT_GE(place, previousPlace) << "lines in place order";
        previousPlace = place;
        if (match[1] == "Dido Rededo") { // the followed racer ends the demo by finishing
            EXPECT_EQ(match[3], "1") << text;
            EXPECT_NE(match[4], "none") << text;
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"Dido Rededo", "Fire Force", "Nuclear Falcon", "Violet Speedster"}));

    const DemoRun again = RunDemo(7, 1);
    EXPECT_EQ(again.lines, first.lines);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(again.pickups, first.pickups);

    // Another seed places the pickups elsewhere (the results may or may not differ).
    const DemoRun other = RunDemo(8, 1);
    ASSERT_EQ(other.pickups.size(), first.pickups.size());
    EXPECT_NE(other.pickups, first.pickups);
    EXPECT_EQ(other.lines.size(), 4u);
}

TEST(DemoRace, ThePlayersKeysDriveNothingInADemo)
{
    const DemoRun free = RunDemo(3, 1);
    const DemoRun braking = RunDemo(3, 1, 0, true);
    ASSERT_TRUE(braking.raceOver);
    EXPECT_EQ(braking.lines, free.lines);
    EXPECT_EQ(braking.frames, free.frames);
}

TEST(DemoRace, TheTimeLimitEndsAnUnfinishedDemoAfterThatMuchRaceClock)
{
    // Ten seconds: four of countdown, six of racing, at one frame per physics step.
    const DemoRun run = RunDemo(1, 99, 10);
    EXPECT_FALSE(run.raceOver);
    EXPECT_EQ(run.frames, 600);
    ASSERT_EQ(run.lines.size(), 4u);
    for (const std::string& text : run.lines)
        EXPECT_NE(text.find(", laps 0, best lap none"), std::string::npos) << text;
}

} // namespace
