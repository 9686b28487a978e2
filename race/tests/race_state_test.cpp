// SM_Race on the shipped track and racers, without a window: recording
// graphics, a fake race clock, keys fed into the real input manager.
#include "race/sm_race.h"

#include "race_fixture.h"

#include "fake_audio_device.h"
#include "game/explosion_event.h"
#include "game/sound_manager_game_sound.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "input/pad_mapping.h"
#include "physics/contact_events.h"
#include "physics/rigid_body.h"
#include "platform/event_pump.h"
#include "platform/gl_window.h"
#include "platform/message_box.h"
#include "pushed_pad_events.h"
#include "scratch_folder.h"
#include "scores/time_format.h"
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <SDL2/SDL_scancode.h>

namespace {

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

// Fixed seed handed to every race through options.pickupSeed, so the pickups Init lays out are the
// same in every run and the 25 damage and 5 speed spheres the init test counts hold.
constexpr unsigned kPickupSeed = 1234;

// The race state with everything around it. The sound seam is the recording
// one unless a test hands in another.
struct RaceState {
    // Members initialize in declaration order. So graphics, sound and random exist before services
    // binds them, and input, manager and values exist before state takes them. A null soundSeam
    // binds the recording member sound. The body sets values after state is built but before any
    // test calls Init.
    explicit RaceState(GameSound* soundSeam = nullptr, RaceOptions options = TestOptions())
        : services{graphics, soundSeam ? *soundSeam : sound, random},
          state(services, *input, manager, values, std::move(options))
    {
        // The player races Fire Force, which the init test expects first among the racers, at
        // playerIndex 30 and without an agent; one lap keeps the thrust test's finish within its
        // three-minute bound.
        values.selectedRacer = OBJECT_FIRE_FORCE;
        values.lapCount = 1;
    }

    // Options every test starts from: an empty track-graphics builder and the fixed pickup seed.
    // Tests that need something else copy these and change one field, such as trackFile,
    // objectsFolder or computerDrivesPlayer.
    static RaceOptions TestOptions()
    {
        RaceOptions options;
        // Takes the track and does nothing with it.
        options.buildTrackGraphics = [](RaceTrack&) {};
        options.pickupSeed = [] { return kPickupSeed; };
        return options;
    }

    void Key(int scancode, bool down)
    {
        // A key event shaped like one from the window, given straight to the real input manager;
        // Frame's InputUpdate runs before the state's Update, so the next Frame can see it.
        PlatformEvent event;
        event.type = down ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
        event.scancode = scancode;
        input->HandleEvent(event);
    }
    // One drawn frame of frameMs: input, then the state.
    int Frame(double frameMs = 1000.0 / 60.0)
    {
        // Clearing first means FindText afterwards only finds text drawn by this frame.
        graphics.ClearTexts();
        // At the default 1000/60 ms a frame moves the clock about 16.67 ms, so 60 frames make one
        // second and 60 * 180 frames make three minutes.
        AdvanceClockMs(frameMs);
        input->InputUpdate();
        // -1 keeps the race running; any other value is the state to go to next, such as
        // SM_Race::kMenuState or kHighScoreState.
        return state.Update();
    }
    // A key pressed for a few frames and let go; the result of the frame
    // that sees it released.
    int Tap(int scancode)
    {
        Key(scancode, true);
        // Two frames with the key down, so the key is seen held before the frame that sees it go
        // up.
        Frame();
        Frame();
        Key(scancode, false);
        return Frame();
    }
    // Valid only after Init has filled the database; the cast takes playerIndex to be a Racer, 30
    // on the shipped setup.
    Racer& Player() { return static_cast<Racer&>(*state.Database().Lookup(values.playerIndex)); }
    Racer* RacerOfType(int type)
    {
        // Linear scan in database order; the first object of the type wins, null entries are
        // skipped, and nullptr comes back when no object matches.
        for (unsigned i = 0; i < state.Database().Count(); ++i) {
            GameObject* object = state.Database().Lookup(i);
            if (object && object->type == type)
                return static_cast<Racer*>(object);
        }
        return nullptr;
    }

    // Declared first, so destroyed last: the managers outlive the race.
    struct Releases {
        // Releases run in the reverse of the Acquire calls below: input first, then physics, then
        // the event system.
        ~Releases()
        {
            InputManager::Release();
            PhysicsManager::Release();
            EventSystem::Release();
        }
    } releases;
    // Acquired before the graphics, sound and state are built; the tests also broadcast explosion,
    // respawn and contact events on it directly.
    EventSystem* events = EventSystem::Acquire();
    PhysicsManager* physics = PhysicsManager::Acquire();
    InputManager* input = InputManager::Acquire();
    // Records cameras, texts, objects, particle systems and resets instead of drawing, at an 800
    // by 600 size.
    RecordingGameGraphics graphics{800, 600};
    RecordingGameSound sound;
    // A fixed sequence of values, shared by services and manager.
    ScriptedRandom random{{7, 12, 345, 6789, 42}};
    GameServices services;
    RaceValues values;
    // Empty score file names, and FakeClock as the clock.
    RaceManager manager{graphics, values, random, RaceScoreFiles{"", ""}, FakeClock};
    // Declared last, so it is destroyed first, before the manager and values it holds references
    // to.
    SM_Race state;
};

TEST(RaceState, InitPutsFourRacersAQuarterTurnApartOnTheStartLineAfterThirtyPickups)
{
    RaceState race;
    // Counts EVENT_RACE_END broadcasts; Exit must send exactly one.
    EventCounter raceEnds(EVENT_RACE_END);
    race.state.Init();
    ASSERT_TRUE(race.state.Ready());
    ObjectDatabase& database = race.state.Database();
    // 30 pickups followed by 4 racers.
    ASSERT_EQ(database.Count(), 34u);
    int damage = 0, speed = 0;
    // 25 damage plus 5 speed spheres make all 30 of the first entries, so no other type sits among
    // them.
    for (unsigned i = 0; i < 30; ++i) {
        damage += database.Lookup(i)->type == OBJECT_DAMAGE_SPHERE;
        speed += database.Lookup(i)->type == OBJECT_SPEED_SPHERE;
    }
    EXPECT_EQ(damage, 25);
    EXPECT_EQ(speed, 5);
    EXPECT_EQ(race.values.playerIndex, 30);
    // The player's chosen racer comes first, followed by three computer racers.
    const int order[] = {OBJECT_FIRE_FORCE, OBJECT_DIDO_REDEDO, OBJECT_NUCLEAR_FALCON, OBJECT_VIOLET_SPEEDSTER};
    for (unsigned i = 30; i < 34; ++i) {
        const auto& racer = static_cast<const Racer&>(*database.Lookup(i));
        EXPECT_EQ(racer.type, order[i - 30]);
        ASSERT_NE(racer.body, nullptr) << racer.name;
        EXPECT_DOUBLE_EQ(racer.body->follower.t, 0.0) << racer.name;
        EXPECT_NEAR(racer.body->follower.angle, SM_Race::StartAngle(racer.type), 1e-12) << racer.name;
        // Only the player's entry, index 30, starts without a driver agent; the other three have
        // one.
        EXPECT_EQ(racer.agent != nullptr, i != 30) << racer.name;
        // Every racer starts in place 4.
        EXPECT_EQ(racer.place, 4);
    }
    EXPECT_EQ(race.sound.music, std::vector<std::string>{"Race - Constellations.mp3"});
    EXPECT_TRUE(race.manager.Hud().Loaded());
    EXPECT_EQ(race.graphics.Cameras().size(), 1u);
    EXPECT_EQ(race.values.raceView, 1);
    // Countdown in milliseconds of clock time.
    EXPECT_DOUBLE_EQ(race.manager.countdown, 4000.0);

    // The first frame shows "3" and moves nothing.
    const Point3D start = race.Player().body->position;
    // During the countdown the frame stays in the race and the player's body stays where Init put
    // it.
    EXPECT_EQ(race.Frame(), -1);
    EXPECT_NE(race.graphics.FindText("3"), nullptr);
    EXPECT_EQ(race.Player().body->position, start);

    race.state.Exit();
    EXPECT_FALSE(race.state.Database().Exists()); // destroyed, not only emptied
    // Exit resets the graphics exactly once.
    EXPECT_EQ(race.graphics.ResetCount(), 1);
    EXPECT_EQ(race.state.Drivers().Count(), 0);
    EXPECT_EQ(raceEnds.count, 1);
    EXPECT_EQ(race.values.raceView, 0);
    // No physics body survives Exit.
    EXPECT_EQ(PhysicsManager::BodyCount(), 0);
}

TEST(RaceState, ThrustHeldFinishesAOneLapRaceAndEscLeadsToTheHighScores)
{
    RaceState race;
    race.state.Init();
    race.Key(SDL_SCANCODE_UP, true);
    int frames = 0;
    // Bounded at 60 * 180 frames, three minutes at 60 frames a second, so a racer that never
    // finishes fails the test instead of hanging it.
    while (!race.values.raceOver && frames < 60 * 180) {
        ASSERT_EQ(race.Frame(), -1);
        ++frames;
    }
    ASSERT_TRUE(race.values.raceOver) << "no finish in three minutes of race time";
    const Racer& player = race.Player();
    EXPECT_EQ(player.laps, 1);
    // After the finish a driver agent has taken over the player's racer.
    EXPECT_NE(player.agent, nullptr); // a driver took over
    const std::string lap = FormatTime(race.manager.lapTimes[0][0], false);
    EXPECT_NE(race.graphics.FindText("Lap 1: " + lap), nullptr);
    // With lapCount 1 there is no second lap line.
    EXPECT_EQ(race.graphics.FindText("Lap 2: " + lap), nullptr);
    EXPECT_NE(race.graphics.FindText("Total: " + FormatTime(race.manager.raceTime, false)), nullptr);
    EXPECT_NE(race.graphics.FindText("Press ESC to go to Menu"), nullptr);

    // The race goes on behind the results: the player's racer drives itself.
    race.Key(SDL_SCANCODE_UP, false);
    // Read after Up is released; the distance still changes over 30 frames, so the agent is
    // driving.
    const double t = player.body->follower.distance;
    for (int i = 0; i < 30; ++i)
        race.Frame();
    EXPECT_NE(player.body->follower.distance, t);

    // After the finish, Esc goes to the high scores and not to the menu.
    EXPECT_EQ(race.Tap(SDL_SCANCODE_ESCAPE), SM_Race::kHighScoreState);
    // The stored race holds one lap time, matching the one-lap race.
    EXPECT_EQ(race.manager.LatestRace().lapTimesMs.size(), 1u);
    race.state.Exit();
}

// Track distance the player covers per second of race time, thrust held, at
// a given number of drawn frames per second.
double DistancePerSecond(double framesPerSecond)
{
    RaceState race;
    race.state.Init();
    race.Key(SDL_SCANCODE_UP, true);
    const double frameMs = 1000.0 / framesPerSecond;
    // The countdown runs out first, so only frames of race time are measured.
    while (race.manager.countdown > 0.0)
        race.Frame(frameMs);
    const RigidBody& body = *race.Player().body;
    // Track length, used to undo the wrap of distance at the start line.
    const double length = body.follower.track.GetLength();
    double covered = 0.0, last = body.follower.distance;
    // About six seconds of race time; the last frame may go past 6000 ms, which is why the rate
    // divides by raceTime.
    while (race.manager.raceTime < 6000.0) {
        race.Frame(frameMs);
        double step = body.follower.distance - last;
        // A step under minus half the track length means the distance wrapped. For example, with
        // length 1000, last 995 and now 5, the step is -990, and adding 1000 gives 10.
        if (step < -length / 2)
            step += length; // over the start line
        covered += step;
        last = body.follower.distance;
    }
    const double seconds = race.manager.raceTime / 1000.0;
    race.state.Exit();
    return covered / seconds;
}

TEST(RaceState, RacersCoverTheSameDistancePerSecondOfRaceTimeAtTwentyThirtyAndSixtyFramesASecond)
{
    const double at60 = DistancePerSecond(60.0);
    // At 60 frames a second the racer must move more than 10 units a second, so the comparison
    // below is not one of two near-zero values.
    ASSERT_GT(at60, 10.0);
    for (double fps : {30.0, 20.0}) {
        const double speed = DistancePerSecond(fps);
        // The slower frame rates must match 60 within 2 percent.
        EXPECT_NEAR(speed / at60, 1.0, 0.02) << fps << " fps: " << speed << " against " << at60;
    }
}

TEST(RaceState, HelpPausesTheRaceEscHidesItAndASecondEscLeavesToTheMenu)
{
    RaceState race;
    race.state.Init();
    race.Key(SDL_SCANCODE_UP, true);
    while (race.manager.countdown > 0.0)
        race.Frame();
    // 30 frames of racing with thrust held, so the player is moving when help opens.
    for (int i = 0; i < 30; ++i)
        race.Frame();
    // F1 is down for one frame and then released; help stays shown after the release.
    race.Key(SDL_SCANCODE_F1, true);
    race.Frame();
    race.Key(SDL_SCANCODE_F1, false);
    ASSERT_TRUE(race.manager.Hud().HelpShown());
    EXPECT_FALSE(race.graphics.FindObject("data\\objects\\menuhelp.gob")->hidden);
    const Point3D where = race.Player().body->position;
    const double time = race.manager.raceTime;
    // While help shows, 60 frames stay in the race but neither the player's position nor raceTime
    // moves.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(race.Frame(), -1);
    EXPECT_EQ(race.Player().body->position, where);
    EXPECT_DOUBLE_EQ(race.manager.raceTime, time);

    // The first Esc only closes help, and the race moves again on the next frame.
    EXPECT_EQ(race.Tap(SDL_SCANCODE_ESCAPE), -1);
    EXPECT_FALSE(race.manager.Hud().HelpShown());
    race.Frame();
    EXPECT_NE(race.Player().body->position, where);
    EXPECT_GT(race.manager.raceTime, time);

    // With help closed, Esc leaves for the menu.
    EXPECT_EQ(race.Tap(SDL_SCANCODE_ESCAPE), SM_Race::kMenuState);
    race.state.Exit();
    // After Exit there is no race, and F9 gives the menu instead of the high scores.
    EXPECT_EQ(race.Tap(SDL_SCANCODE_F9), SM_Race::kMenuState); // no race: back to the menu
}

TEST(RaceState, LosingTheWindowFocusPausesARaceThePlayerDrivesUntilEsc)
{
    // Run once during the countdown and once while racing, each with a fresh race.
    for (const bool countingDown : {true, false}) {
        SCOPED_TRACE(countingDown ? "during the countdown" : "while racing");
        RaceState race;
        race.state.Init();
        race.Key(SDL_SCANCODE_UP, true);
        race.Frame();
        if (!countingDown) {
            while (race.manager.countdown > 0.0)
                race.Frame();
            for (int i = 0; i < 30; ++i)
                race.Frame();
        }
        // A focus-lost event with its other fields zero.
        race.input->HandleEvent({PlatformEventType::FocusLost, 0, 0, 0, 0});
        EXPECT_EQ(race.Frame(), -1);
        ASSERT_TRUE(race.manager.Hud().HelpShown());
        EXPECT_FALSE(race.graphics.FindObject("data\\objects\\menuhelp.gob")->hidden);
        const Point3D where = race.Player().body->position;
        const double countdown = race.manager.countdown;
        const double time = race.manager.raceTime;
        // Back in the window, thrust held again: still paused.
        race.input->HandleEvent({PlatformEventType::FocusGained, 0, 0, 0, 0});
        // Regaining focus and holding Up does not resume; only Esc does.
        race.Key(SDL_SCANCODE_UP, true);
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(race.Frame(), -1);
        EXPECT_EQ(race.Player().body->position, where);
        EXPECT_DOUBLE_EQ(race.manager.countdown, countdown);
        EXPECT_DOUBLE_EQ(race.manager.raceTime, time);

        EXPECT_EQ(race.Tap(SDL_SCANCODE_ESCAPE), -1) << "Esc resumes, it does not leave";
        EXPECT_FALSE(race.manager.Hud().HelpShown());
        race.Frame();
        // During the countdown the racer cannot move yet, so resuming shows as the countdown
        // shrinking.
        if (countingDown)
            EXPECT_LT(race.manager.countdown, countdown);
        else
            EXPECT_NE(race.Player().body->position, where);
        race.state.Exit();
    }
}

TEST(RaceState, LosingTheWindowFocusLeavesARaceTheComputerDrivesRunning)
{
    RaceOptions options = RaceState::TestOptions();
    options.computerDrivesPlayer = true;
    // nullptr keeps the recording sound member.
    RaceState race(nullptr, options);
    race.state.Init();
    while (race.manager.countdown > 0.0)
        race.Frame();
    race.Frame();
    const double time = race.manager.raceTime;
    race.input->HandleEvent({PlatformEventType::FocusLost, 0, 0, 0, 0});
    race.Frame();
    // With the computer driving the player's racer, losing focus shows no help and race time keeps
    // growing.
    EXPECT_FALSE(race.manager.Hud().HelpShown());
    race.Frame();
    EXPECT_GT(race.manager.raceTime, time);
    race.state.Exit();
}

TEST(RaceState, F9GoesToTheHighScores)
{
    RaceState race;
    race.state.Init();
    // Tap takes three frames, about 50 ms, so F9 here lands inside the 4000 ms countdown.
    EXPECT_EQ(race.Tap(SDL_SCANCODE_F9), SM_Race::kHighScoreState);
    race.state.Exit();
}

TEST(RaceState, AMissingTrackIsReportedAndTheRaceReturnsToTheMenu)
{
    // Headless message boxes are recorded for ShownMessages instead of shown.
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    RaceOptions options = RaceState::TestOptions();
    options.trackFile = "data\\gob\\no_such_track.trk";
    RaceState race(nullptr, options);
    race.state.Init();
    EXPECT_FALSE(race.state.Ready());
    // Exactly one message, and it names the missing file.
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("no_such_track.trk"), std::string::npos);
    // A failed Init sends the first frame to the menu.
    EXPECT_EQ(race.Frame(), SM_Race::kMenuState);
    race.state.Exit();
    // Cleared again so no message is left for later tests.
    ClearShownMessages();
}

// A scratch folder holding the shipped definition files, with the player's
// (Fire Force) replaced by `text`, or missing when `text` is null.
void WriteDefinitions(const ScratchFolder& folder, const char* playerText)
{
    // Copies every .goa file from data/objects except the player's own definition, which is
    // written separately below.
    for (const auto& entry : std::filesystem::directory_iterator("data/objects"))
        if (entry.path().extension() == ".goa" && entry.path().filename() != ObjectDefinitionPath(OBJECT_FIRE_FORCE, ""))
            std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
    // When playerText is null, the player's definition is simply absent from the folder.
    if (playerText)
        std::ofstream(folder.PathOf(ObjectDefinitionPath(OBJECT_FIRE_FORCE, ""))) << playerText;
}

TEST(RaceState, APlayersRacerWithoutABodyIsReportedByItsFileAndNoRaceStarts)
{
    struct Case {
        const char* name;
        const char* playerText; // null: the file is missing
        const char* reason;
    };
    // Each case gives the player's definition text and the reason the message must contain.
    const Case cases[] = {
        {"missing", nullptr, "cannot be opened"},
        {"garbage", "\x01\x02 not a definition\n", "no <physics> section"},
        {"graphics only", "<graphics>\nFileLocation=\"data\\objects\\fireforce.gob\"\n</graphics>\n",
         "no <physics> section"},
    };
    SetMessageBoxesHeadless(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearShownMessages();
        // A fresh scratch folder for each case.
        ScratchFolder folder("race_goa");
        WriteDefinitions(folder, c.playerText);
        RaceOptions options = RaceState::TestOptions();
        // Init reads the object definitions from the scratch folder.
        options.objectsFolder = folder.Path().string() + "/";
        RaceState race(nullptr, options);
        race.state.Init();
        EXPECT_FALSE(race.state.Ready());
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_NE(ShownMessages()[0].text.find("fireforce.goa"), std::string::npos) << ShownMessages()[0].text;
        EXPECT_NE(ShownMessages()[0].text.find(c.reason), std::string::npos) << ShownMessages()[0].text;
        EXPECT_EQ(race.Frame(), SM_Race::kMenuState);
        race.state.Exit();
        // Even after a failed Init, Exit leaves no physics body behind.
        EXPECT_EQ(PhysicsManager::BodyCount(), 0);
    }
    ClearShownMessages();
}

TEST(RaceState, ATrackWithoutACentreLineOrATubeIsReportedByItsFileAndNoRaceStarts)
{
    const ScratchFolder folder("race_track");
    const std::filesystem::path file = folder.PathOf("race.trk");
    struct Case {
        const char* name;
        std::vector<Point3D> points;
        std::vector<double> sections; // u of each section; empty: those the editor makes
        const char* reason;
    };
    // Four control points 200 units apart, the corners of a square.
    const std::vector<Point3D> square = {{0, 0, 0}, {200, 0, 0}, {200, 200, 0}, {0, 200, 0}};
    const Case cases[] = {
        {"one point three times", {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}, {}, "no centre line"},
        {"one section", square, {0.5}, "1 tube sections lie at fewer than two places"},
        {"sections only at the start and the end", square, {0.0, 1.0}, "2 tube sections lie at fewer"},
        {"no section", square, {-1.0}, "0 tube sections"},
    };
    SetMessageBoxesHeadless(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceTrack track;
        for (const Point3D& point : c.points)
            track.AddControlPoint(point);
        // An empty list keeps the sections the track made itself. Otherwise they are cleared and
        // the listed u values appended, and a negative u appends nothing, so {-1.0} leaves zero
        // sections.
        if (!c.sections.empty()) {
            track.m_Sections.Clear();
            for (double u : c.sections) {
                TrackSection section;
                section.u = u;
                if (u >= 0.0)
                    track.m_Sections.Append(section);
            }
        }
        // The broken track must save, so the failure comes from Init and not from writing the
        // file.
        ASSERT_TRUE(track.Save(file.string()));
        ClearShownMessages();
        RaceOptions options = RaceState::TestOptions();
        options.trackFile = file.string();
        RaceState race(nullptr, options);
        race.state.Init();
        EXPECT_FALSE(race.state.Ready());
        ASSERT_EQ(ShownMessages().size(), 1u);
        // The message names the track file by the path it was loaded from.
        EXPECT_NE(ShownMessages()[0].text.find(file.string()), std::string::npos) << ShownMessages()[0].text;
        EXPECT_NE(ShownMessages()[0].text.find(c.reason), std::string::npos) << ShownMessages()[0].text;
        EXPECT_EQ(race.Frame(), SM_Race::kMenuState);
        race.state.Exit();
    }
    ClearShownMessages();
}

TEST(RaceState, ARespawnPendingWhenTheRaceIsLeftNeverReachesTheNextRace)
{
    RaceState race;
    race.state.Init();
    Racer* rival = race.RacerOfType(OBJECT_DIDO_REDEDO);
    const int rivalId = static_cast<int>(rival->body->id);
    // A respawn of the rival to t 0.5, due 2000 ms later.
    race.manager.PostDelayed(std::make_unique<RespawnEvent>(rivalId, 0.5, 0.0, 5.0), 2000.0);
    // 500 ms pass, leaving 1500 ms of its delay when the race is left.
    race.Frame(500.0);
    race.state.Exit();
    race.state.Init();
    // Seven 500 ms frames make 3500 ms, past the remaining 1500 ms but still short of the 4000 ms
    // countdown.
    for (int i = 0; i < 7; ++i) // the rest of its delay passes within the countdown
        race.Frame(500.0);
    EXPECT_GT(race.manager.countdown, 0.0);
    // The rival stays at the start, t 0, because the pending respawn was dropped with the old
    // race.
    EXPECT_EQ(race.RacerOfType(OBJECT_DIDO_REDEDO)->body->follower.t, 0.0); // not moved to 0.5
    race.state.Exit();
}

TEST(RaceState, ThePlayersExplosionShowsParticlesAndARespawnPutsTheRacerBack)
{
    RaceState race;
    race.state.Init();
    Racer* rival = race.RacerOfType(OBJECT_NUCLEAR_FALCON);
    // Collects the recorded particle systems loaded from the explosion file.
    auto explosions = [&race] {
        std::vector<const RecordedParticleSystem*> found;
        for (const RecordedParticleSystem& system : race.graphics.ParticleSystems())
            if (system.file == "data/ps/explode.psys")
                found.push_back(&system);
        return found;
    };
    // Explosion for a computer racer's body id: no particles.
    race.events->Broadcast(ExplosionEvent(Point3D(1, 2, 3), static_cast<int>(rival->body->id)));
    EXPECT_TRUE(explosions().empty()); // a computer racer's is not shown
    // Explosion for the player's index: one system, placed at the explosion's position.
    race.events->Broadcast(ExplosionEvent(Point3D(1, 2, 3), race.values.playerIndex));
    ASSERT_EQ(explosions().size(), 1u);
    EXPECT_FLOAT_EQ(explosions()[0]->position[2], 3.0f);

    // The rival is destroyed first, so the respawn has a disabled racer to bring back.
    rival->Destroy();
    race.events->Broadcast(RespawnEvent(static_cast<int>(rival->body->id), 0.25, 1.0, 5.0));
    EXPECT_EQ(rival->health, Racer::kFullHealth);
    EXPECT_FALSE(rival->body->disabled);
    // The respawn puts the rival back at t 0.25, to within 1e-3.
    EXPECT_NEAR(rival->body->follower.t, 0.25, 1e-3);
    race.state.Exit();
}

TEST(RaceState, AMissingExplosionParticleFileIsToldOnceAndTheRaceGoesOn)
{
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    RaceState race;
    // Set before Init, so the explosion file cannot be found when the first explosion asks for it.
    race.graphics.missingFiles = {"data/ps/explode.psys"};
    race.state.Init();
    for (int explosion = 0; explosion < 3; ++explosion)
        race.events->Broadcast(ExplosionEvent(Point3D(1, 2, 3), race.values.playerIndex));
    // Three explosions give one message, not three.
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("data/ps/explode.psys"), std::string::npos) << ShownMessages()[0].text;
    // The race still runs after the missing file.
    EXPECT_EQ(race.Frame(), -1);
    race.state.Exit();
    ClearShownMessages();
}

TEST(RaceState, PickupSoundsAreHeardFromTheRacersSideOfTheCamerasView)
{
    // Shared with the fake device, so the test can read every play the sound manager makes.
    auto record = std::make_shared<FakeDeviceRecord>();
    SoundManager* manager = SoundManager::Acquire();
    // 0 means the manager started on the fake device.
    ASSERT_EQ(manager->InitWithDevice(std::make_unique<FakeAudioDevice>(record)), 0);
    ASSERT_TRUE(manager->LoadSound("collide_sphere.wav"));
    {
        // Lives in this block, so it outlives the race and goes before SoundManager::Release.
        SoundManagerGameSound seam(manager);
        RaceState race(&seam);
        race.state.Init();
        while (race.manager.countdown > 0.0)
            race.Frame();
        race.Frame(); // the listener follows the player from the first race frame

        // The first damage sphere among the 30 pickups, used as the other side of each contact.
        int damageSphere = -1;
        for (unsigned i = 0; i < 30 && damageSphere < 0; ++i)
            if (race.state.Database().Lookup(i)->type == OBJECT_DAMAGE_SPHERE)
                damageSphere = static_cast<int>(i);
        // Each rival's hit is heard on the side of the picture it is on: the
        // camera's right hand is up x forward (y up, z ahead).
        auto expectHeardFromItsSideOfThePicture = [&](const char* view) {
            const RecordedCamera& camera = race.graphics.Cameras()[0];
            // Forward runs from the camera's eye to the point it looks at.
            const Vector3D forward = Vector3D(camera.at[0] - camera.eye[0], camera.at[1] - camera.eye[1],
                                              camera.at[2] - camera.eye[2]);
            // Up crossed with forward gives the picture's right-hand direction, normalized so the
            // dot product below is a distance.
            const Vector3D right =
                Cross(Vector3D(camera.up[0], camera.up[1], camera.up[2]), forward).Normalized();
            const Point3D player = race.Player().body->position;
            for (int type : {OBJECT_NUCLEAR_FALCON, OBJECT_VIOLET_SPEEDSTER}) {
                Racer* rival = race.RacerOfType(type);
                record->plays.clear();
                // A contact between the rival's body and the damage sphere must play exactly one
                // sound.
                race.events->Broadcast(ContactBeginEvent(static_cast<int>(rival->body->id), damageSphere, {}));
                ASSERT_EQ(record->plays.size(), 1u) << rival->name;
                // How far the rival lies to the right of the player in the picture; negative means
                // to the left.
                const double side = Dot(rival->body->position - player, right);
                // A rival within 5 units of the centre would make the side check below
                // meaningless.
                ASSERT_GT(std::abs(side), 5.0) << rival->name << " is beside the player";
                // The played sound's x has the sign of the rival's side and is within 10 percent
                // of its distance.
                EXPECT_EQ(record->plays[0].at.x > 0, side > 0) << view << ": " << rival->name;
                EXPECT_NEAR(record->plays[0].at.x, side, 0.1 * std::abs(side)) << view << ": " << rival->name;
            }
        };
        expectHeardFromItsSideOfThePicture("chase view");

        // Once a driver takes the player's racer (the finish), the camera
        // stands ahead looking back: the picture's left is the racer's right.
        race.Player().agent = race.state.Drivers().CreateAgent();
        // One frame lets the camera move to the view it uses with a driver on the player's racer.
        race.Frame();
        expectHeardFromItsSideOfThePicture("front view");
        race.state.Exit();
    }
    // Released only after the block, once the seam and the race are gone.
    SoundManager::Release();
}


// The race driven by a pad: its events pushed into SDL's queue as a real pad
// sends them, taken by the event pump into the real input manager of a real
// (offscreen) window, as the game's loop does.
struct PadRace : RaceState {
    // A 64 by 48 window, the input manager attached to it, pad buttons mapped to keys, and then
    // Init.
    PadRace()
    {
        EXPECT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false));
        EXPECT_TRUE(input->InputInit(GlWindowHandle(), nullptr));
        input->SetPadButtonsAsKeys(true);
        state.Init();
        EXPECT_TRUE(state.Ready());
    }
    // Exit and the closed window come first; the RaceState members, and with them the managers,
    // are released after this body.
    ~PadRace()
    {
        state.Exit();
        GlWindowClose();
    }
    // One turn of the game's loop: the events, then the frame.
    int Frame()
    {
        // Queued SDL events reach the input manager before the frame, as in the game's loop.
        EXPECT_TRUE(PumpEvents());
        return RaceState::Frame();
    }
    // The pad's button pressed and let go between two frames; the result of
    // the frame that takes the tap.
    int TapPad(PadButton button)
    {
        // Press and release are both queued before the one frame, so the tap must survive being
        // seen within a single pump.
        PushPadButton(button, true);
        PushPadButton(button, false);
        return Frame();
    }
    // Runs frames until the countdown ends, failing on any frame that leaves the race.
    void RunCountdown()
    {
        ASSERT_TRUE(state.Ready());
        while (manager.countdown > 0.0)
            ASSERT_EQ(Frame(), -1);
    }
};

// Where the player's racer is after the countdown and `frames` frames with
// `hold` held from the start.
struct Driven {
    // Follower distance and angle and the racer's tilt after the drive.
    double distance, angle;
    float tilt;
};
Driven DriveFor(const std::function<void(PadRace&)>& hold, int frames = 90)
{
    PadRace race;
    // A race that failed to start gives a zero-initialized result.
    if (!race.state.Ready())
        return {};
    // The input is applied before the countdown, so it is in place from the first frame.
    hold(race);
    race.RunCountdown();
    for (int i = 0; i < frames; ++i)
        EXPECT_EQ(race.Frame(), -1);
    const Racer& player = race.Player();
    return {player.body->follower.distance, player.body->follower.angle, player.tilt};
}

TEST(RaceStatePad, TheRightTriggerThrustsAndTheLeftStickStrafesAsTheKeysDoAndAStickAtRestDoesNothing)
{
    // Baseline with nothing held.
    const Driven still = DriveFor([](PadRace&) {});
    const Driven up = DriveFor([](PadRace& race) { race.Key(SDL_SCANCODE_UP, true); });
    const Driven left = DriveFor([](PadRace& race) { race.Key(SDL_SCANCODE_LEFT, true); });
    // Up must move the racer more than 10 units further than standing still.
    ASSERT_GT(up.distance, still.distance + 10.0) << "Up drives the racer forward";
    ASSERT_NE(left.angle, still.angle) << "Left strafes";

    // A full right trigger must give exactly what the Up key gives.
    const Driven trigger = DriveFor([](PadRace&) { PushPadAxis(PadAxis::TriggerRight, 32767); });
    EXPECT_DOUBLE_EQ(trigger.distance, up.distance);
    EXPECT_DOUBLE_EQ(trigger.angle, up.angle);

    // The stick fully left must give the same angle, tilt and distance as the Left key.
    const Driven stickLeft = DriveFor([](PadRace&) { PushPadAxis(PadAxis::LeftX, -32768); });
    EXPECT_DOUBLE_EQ(stickLeft.angle, left.angle);
    EXPECT_EQ(stickLeft.tilt, left.tilt);
    EXPECT_DOUBLE_EQ(stickLeft.distance, left.distance);

    const Driven resting = DriveFor([](PadRace&) {
        // Both stick axes sit one unit inside the dead zone, and the trigger is only slightly
        // pressed; the result must equal standing still, with no tilt.
        PushPadAxis(PadAxis::LeftX, -kPadStickDeadZone + 1);
        PushPadAxis(PadAxis::LeftY, kPadStickDeadZone - 1);
        PushPadAxis(PadAxis::TriggerRight, 1000);
    });
    EXPECT_DOUBLE_EQ(resting.distance, still.distance);
    EXPECT_DOUBLE_EQ(resting.angle, still.angle);
    EXPECT_EQ(resting.tilt, 0.0f);
}

TEST(RaceStatePad, YCyclesTheCameraStartShowsHelpAndBHidesItThenLeavesForTheMenu)
{
    PadRace race;
    race.RunCountdown();
    // A Y tap between two frames moves the camera to mode 1.
    EXPECT_EQ(race.TapPad(PadButton::Y), -1);
    EXPECT_EQ(race.Player().cameraMode, 1) << "a tap between two frames counts";

    // Help shows while Start is held, as F1.
    PushPadButton(PadButton::Start, true);
    // Start is down for one frame and then released; help stays shown after the release.
    EXPECT_EQ(race.Frame(), -1);
    PushPadButton(PadButton::Start, false);
    EXPECT_EQ(race.Frame(), -1);
    EXPECT_TRUE(race.manager.Hud().HelpShown());
    // The first B hides help and stays in the race; the second leaves for the menu.
    EXPECT_EQ(race.TapPad(PadButton::B), -1);
    EXPECT_FALSE(race.manager.Hud().HelpShown());
    EXPECT_EQ(race.TapPad(PadButton::B), SM_Race::kMenuState);
}

TEST(RaceStatePad, PadsPluggedInAndOutMidRaceKeepItRunningAndAnUnpluggedPadStopsDriving)
{
    PadRace race;
    race.RunCountdown();
    // The test pad's full trigger for ten frames.
    PushPadAxis(PadAxis::TriggerRight, 32767);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(race.Frame(), -1);
    const RigidBody& body = *race.Player().body;
    const double speed = body.linearVelocity.Length();
    ASSERT_GT(speed, 1.0);
    // Still below maxSpeed by more than 1, so a change in thrust shows in the speed.
    ASSERT_LT(speed, body.follower.maxSpeed - 1.0) << "still speeding up while the trigger is held";

    // No pad is attached on the test machines: device 4 cannot be opened.
    ::testing::internal::CaptureStderr();
    // Device 4 is added and the test pad removed; the frames must keep returning -1.
    PushPadAdded(4);
    PushPadRemoved(kTestPad);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(race.Frame(), -1);
    ::testing::internal::GetCapturedStderr();
    // Without the removed pad's trigger the racer speeds up no more.
    EXPECT_LE(body.linearVelocity.Length(), speed) << "the unplugged pad's trigger no longer thrusts";

    // Another pad takes over.
    PushPadAxis(PadAxis::TriggerRight, 32767, 1);
    // Speed before the other pad's full trigger; it must rise by more than 1 over ten frames.
    const double coasting = body.linearVelocity.Length();
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(race.Frame(), -1);
    EXPECT_GT(body.linearVelocity.Length(), coasting + 1.0);
}

} // namespace
