// Who drives: computer agents through their behaviour states and the
// commands applied from the database, and the player's keys through the
// real input manager, fed with key events as a keyboard makes them.
#include "game/ai_manager.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "game/object_types.h"
#include "game/racer_control.h"
#include "game_fixtures.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "input/key_mapping.h"
#include "input/pad_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Copies the agent's command list into a vector so a frame's commands can be compared in one
// EXPECT_EQ; an empty list gives an empty vector.
std::vector<int> Commands(const AIAgent& agent)
{
    std::vector<int> commands;
    for (int i = 0; i < agent.commands.Count(); ++i)
        commands.push_back(agent.commands[i]);
    return commands;
}

// Gives the type of every queued force in queue order, and checks on the way that each force has
// zero magnitude, vector and point, so any force queued with a payload fails the test here.
std::vector<int> ForceTypes(const RigidBody& body)
{
    std::vector<int> types;
    for (const Force& force : body.forces) {
        types.push_back(force.type);
        EXPECT_EQ(force.magnitude, 0.0);
        EXPECT_EQ(force.vector, ns_Geometry::Vector3D());
        EXPECT_EQ(force.point, ns_Geometry::Point3D());
    }
    return types;
}

using Ints = std::vector<int>;

// Of the three scripted values only two are drawn by the fourth update: 4 on the third update
// gives AI_STRAFE_PLUS and 7 on the fourth gives AI_STRAFE_MINUS, which is the even/odd rule the
// name refers to.
TEST(AIManagerTest, AnAgentThrustsFromItsSecondUpdateAndStrafesByDrawParityFromItsThird)
{
    ScriptedRandom random({4, 7, 10});
    AIManager manager(random);
    AIAgent* agent = manager.CreateAgent();
    agent->id = 5;
    AIAgent* stopped = manager.CreateAgent();
    stopped->id = 6;
    // Marked inactive before any update, so statesBuilt staying false shows UpdateAll skipped it
    // from the start.
    stopped->active = false;

    manager.UpdateAll();
    EXPECT_EQ(Commands(*agent), Ints{}) << "the first update only leaves the null state";
    manager.UpdateAll();
    EXPECT_EQ(Commands(*agent), Ints{AI_THRUST});
    manager.UpdateAll();
    EXPECT_EQ(Commands(*agent), (Ints{AI_THRUST, AI_STRAFE_PLUS}));
    manager.UpdateAll();
    EXPECT_EQ(Commands(*agent), (Ints{AI_THRUST, AI_STRAFE_MINUS}));
    // The second update adds thrust without drawing; only the third and fourth updates drew, one
    // value each.
    EXPECT_EQ(random.drawCount, 2u) << "one draw per drive update, none before";
    // Whatever the generator gives after its script, the second command is never a brake over
    // these fifty updates.
    for (int frame = 0; frame < 50; ++frame) {
        manager.UpdateAll();
        EXPECT_NE(Commands(*agent)[1], AI_BRAKE);
    }
    EXPECT_FALSE(stopped->statesBuilt) << "an inactive agent is never updated";
    EXPECT_EQ(Commands(*stopped), Ints{});

    // Find matches on the id fields set above; an id no agent has gives nullptr.
    EXPECT_EQ(manager.Find(6), stopped);
    EXPECT_EQ(manager.Find(9), nullptr);
    manager.Remove(agent);
    EXPECT_EQ(manager.Count(), 1);
    // Remove(nullptr) has only to return; Clear then drops whatever agents are left.
    manager.Remove(nullptr);
    manager.Clear();
    EXPECT_EQ(manager.Count(), 0);
}

// Each test gets physics from the base fixture, the input manager and a fresh object database;
// TearDown undoes these in the reverse order of SetUp.
class RacerControlTest : public PhysicsFixture {
protected:
    void SetUp() override
    {
        PhysicsFixture::SetUp();
        m_Input = InputManager::Acquire();
        m_Database.CreateDatabase();
    }
    void TearDown() override
    {
        m_Database.DestroyDatabase();
        InputManager::Release();
        PhysicsFixture::TearDown();
    }

    // A registered racer with a body (and an agent when asked); its id.
    int AddRacer(bool withAgent)
    {
        // Every racer has the same type and name; only the body and the optional agent from m_AI
        // tell them apart.
        auto racer = std::make_unique<Racer>(OBJECT_FIRE_FORCE, "Fire Force", m_Seams.services, &m_AI);
        racer->body = PhysicsManager::CreateBody();
        if (withAgent)
            racer->agent = m_AI.CreateAgent();
        // Register takes ownership and returns the id that RacerOf and PlayerControl look the
        // racer up by.
        return m_Database.Register(std::move(racer));
    }
    // The lookup is cast without a check, so only ids of registered Racers may be passed.
    Racer& RacerOf(int id) { return *static_cast<Racer*>(m_Database.Lookup(id)); }

    // The key (a game key code) goes down / up as the window system reports it.
    void Press(int key) { m_Input->HandleEvent({PlatformEventType::KeyDown, ScancodeFromKeyCode(key), 0, 0, 0}); }
    // Events carry the scancode a keyboard would send, so the input manager's own key mapping
    // turns them back into game keys.
    void Lift(int key) { m_Input->HandleEvent({PlatformEventType::KeyUp, ScancodeFromKeyCode(key), 0, 0, 0}); }
    // A pad axis pushed to `position` of its travel beyond the dead zone.
    void PadAxisAt(PadAxis axis, double position)
    {
        // Triggers and sticks have different dead zones, so the axis kind picks which one the
        // travel starts from.
        const bool trigger = axis == PadAxis::TriggerLeft || axis == PadAxis::TriggerRight;
        const int deadZone = trigger ? kPadTriggerDeadZone : kPadStickDeadZone;
        // Position 0.25 gives the dead zone plus a quarter of the travel left up to 32767;
        // position 0 gives exactly the dead zone, which the pad test treats as rest.
        const double magnitude = deadZone + std::abs(position) * (32767 - deadZone);
        PlatformEvent event{PlatformEventType::PadAxisMotion};
        event.axis = static_cast<int>(axis);
        // The sign of position is put back here, so -0.5 pushes the stick half way to the negative
        // side.
        event.value = static_cast<int>(position < 0 ? -magnitude : magnitude);
        m_Input->HandleEvent(event);
    }
    // One race frame of the player's control: the input is updated first, as the frame does.
    void Frame(int player)
    {
        // Presses and releases sent between frames are only seen once InputUpdate runs, which is
        // why keys that act on release fire in the frame after Lift.
        m_Input->InputUpdate();
        PlayerControl(m_Database, player, *m_Input, m_HelpShown);
    }
    // A quick tap: down for one frame, released in the next.
    void Tap(int key, int player)
    {
        Press(key);
        // The press is seen in this frame and the release in the next, where keys such as C, O and
        // P act.
        Frame(player);
        Lift(key);
        Frame(player);
    }

    // m_AI is built from m_Seams.random, and members are initialised in declaration order, so
    // m_Seams must stay above m_AI.
    RecordingServices m_Seams;
    AIManager m_AI{m_Seams.random};
    ObjectDatabase m_Database;
    InputManager* m_Input = nullptr;
    // Passed by reference to PlayerControl: pressing F1 sets it, and only the test clears it,
    // standing in for the HUD.
    bool m_HelpShown = false;
};

TEST_F(RacerControlTest, AppliedCommandsFollowTheFrameMarkOnlyForEnabledBodiesWithAgents)
{
    const int driven = AddRacer(true);
    const int player = AddRacer(false);
    const int destroyed = AddRacer(true);
    RacerOf(destroyed).body->disabled = true;
    // An inactive agent is not updated, yet its stored commands are still turned into forces
    // below.
    RacerOf(driven).agent->active = false; // keeps its last commands applied
    RacerOf(driven).agent->commands.Append(AI_THRUST);
    RacerOf(driven).agent->commands.Append(AI_STRAFE_MINUS);
    RacerOf(driven).agent->commands.Append(AI_BRAKE);
    RacerOf(driven).agent->commands.Append(AI_STRAFE_PLUS);
    RacerOf(destroyed).agent->commands.Append(AI_THRUST);

    // Each racer with an enabled body and an agent gets a frame mark, then one force per command
    // in the order appended; the agent-less player and the disabled body get nothing.
    ApplyAICommands(m_Database);
    EXPECT_EQ(ForceTypes(*RacerOf(driven).body),
              (Ints{FORCE_FRAME_MARK, FORCE_THRUST, FORCE_STRAFE_MINUS, FORCE_BRAKE, FORCE_STRAFE_PLUS}));
    EXPECT_EQ(ForceTypes(*RacerOf(player).body), Ints{});
    EXPECT_EQ(ForceTypes(*RacerOf(destroyed).body), Ints{});
}

TEST_F(RacerControlTest, HeldKeysQueueTheirForcesInOrderAndBothStrafesCancelTheTilt)
{
    const int player = AddRacer(false);
    RigidBody& body = *RacerOf(player).body;
    // Pressed in a different order from the forces expected below: the queue order thrust, brake,
    // strafe minus, strafe plus comes from the control code, not from the keys.
    Press(Key::Right);
    Press(Key::Up);
    Press(Key::Left);
    Press(Key::Down);
    for (int frame = 0; frame < 3; ++frame) {
        // Cleared each frame so every frame's queue is checked on its own; three frames show that
        // held keys keep driving.
        body.forces.clear();
        Frame(player);
        EXPECT_EQ(ForceTypes(body),
                  (Ints{FORCE_FRAME_MARK, FORCE_THRUST, FORCE_BRAKE, FORCE_STRAFE_MINUS, FORCE_STRAFE_PLUS}));
    }
    // Both strafes held every frame add opposite tilt steps, so the tilt stays at exactly 0.
    EXPECT_EQ(RacerOf(player).tilt, 0.0f);
    for (int key : {Key::Right, Key::Up, Key::Left, Key::Down})
        Lift(key);

    // The other keys of the same commands: numeric pad 8 and 2, Z and X.
    struct Case {
        int key;
        int force;
        float tiltSign;
    } cases[] = {{Key::Numpad8, FORCE_THRUST, 0},
                 {Key::Numpad2, FORCE_BRAKE, 0},
                 {Key::Z, FORCE_STRAFE_MINUS, 1},
                 {Key::X, FORCE_STRAFE_PLUS, -1}};
    // Two held frames each queue the force, and the frame after Lift only its mark; with no
    // Refresh there is no decay, so Z leaves +2 tilt steps and X leaves -2.
    for (const Case& c : cases) {
        RacerOf(player).tilt = 0;
        body.forces.clear();
        Press(c.key);
        Frame(player);
        Frame(player);
        Lift(c.key);
        Frame(player);
        EXPECT_EQ(ForceTypes(body), (Ints{FORCE_FRAME_MARK, c.force, FORCE_FRAME_MARK, c.force, FORCE_FRAME_MARK}))
            << c.key;
        EXPECT_EQ(RacerOf(player).tilt, c.tiltSign * 2 * kTiltPerFrame) << c.key;
    }
}

// Counts each force type queued over `frames` frames.
std::map<int, int> CountForces(RigidBody& body, int frames, const std::function<void()>& frame)
{
    // Map entries start at zero, so a type that is never queued reads as 0 in the checks.
    std::map<int, int> counts;
    for (int i = 0; i < frames; ++i) {
        body.forces.clear();
        frame();
        for (int type : ForceTypes(body))
            ++counts[type];
    }
    return counts;
}

TEST_F(RacerControlTest, APadPushedPartWayDrivesOnThatShareOfFramesAndAHeldKeyStillDrivesFully)
{
    const int player = AddRacer(false);
    Racer& racer = RacerOf(player);
    RigidBody& body = *racer.body;

    // Right trigger at a quarter drives thrust on about 10 of 40 frames, the full left trigger
    // brakes all 40, and the stick half left strafes on about 20; the tolerance of 1 allows for
    // how the frames are picked.
    PadAxisAt(PadAxis::TriggerRight, 0.25);
    PadAxisAt(PadAxis::TriggerLeft, 1.0);
    PadAxisAt(PadAxis::LeftX, -0.5);
    std::map<int, int> counts = CountForces(body, 40, [&] { Frame(player); });
    EXPECT_EQ(counts[FORCE_FRAME_MARK], 40);
    EXPECT_NEAR(counts[FORCE_THRUST], 10, 1);
    EXPECT_EQ(counts[FORCE_BRAKE], 40);
    EXPECT_NEAR(counts[FORCE_STRAFE_MINUS], 20, 1);
    EXPECT_EQ(counts[FORCE_STRAFE_PLUS], 0);
    // The tilt grows by half a step each frame (it decays only in Refresh).
    EXPECT_NEAR(racer.tilt, 40 * 0.5 * kTiltPerFrame, 1e-4);

    // Up and Right held beside the pad: as if the pad were not there.
    Press(Key::Up);
    Press(Key::Right);
    counts = CountForces(body, 10, [&] { Frame(player); });
    EXPECT_EQ(counts[FORCE_THRUST], 10);
    EXPECT_EQ(counts[FORCE_STRAFE_PLUS], 10);
    Lift(Key::Up);
    Lift(Key::Right);

    // Back at rest, inside their dead zones: nothing drives.
    PadAxisAt(PadAxis::TriggerRight, 0.0);
    PadAxisAt(PadAxis::TriggerLeft, 0.0);
    PadAxisAt(PadAxis::LeftX, 0.0);
    // Reset because the pad frames above left tilt that no Refresh has decayed.
    racer.tilt = 0;
    counts = CountForces(body, 10, [&] { Frame(player); });
    EXPECT_EQ(counts, (std::map<int, int>{{FORCE_FRAME_MARK, 10}}));
    EXPECT_EQ(racer.tilt, 0.0f);
}

TEST_F(RacerControlTest, HelpStopsDrivingButNotTheCameraAndHealthKeys)
{
    const int player = AddRacer(false);
    Racer& racer = RacerOf(player);
    // F1 and Up in the same frame: help opens and nothing is queued, not even the frame mark.
    Press(Key::F1);
    Press(Key::Up);
    Frame(player);
    EXPECT_TRUE(m_HelpShown);
    EXPECT_EQ(ForceTypes(*racer.body), Ints{});
    Lift(Key::F1);
    Tap(Key::C, player);
    EXPECT_EQ(racer.cameraMode, 1) << "C acts while help is shown";
    EXPECT_EQ(ForceTypes(*racer.body), Ints{});

    // Up is still held, so the first frame after help closes queues the mark and thrust again.
    m_HelpShown = false; // the HUD hides it
    Frame(player);
    EXPECT_EQ(ForceTypes(*racer.body), (Ints{FORCE_FRAME_MARK, FORCE_THRUST}));
}

TEST_F(RacerControlTest, KeysActOnReleaseCameraCyclesAndHealthStaysWithinItsRange)
{
    const int player = AddRacer(false);
    Racer& racer = RacerOf(player);

    // C is held for five frames with no effect; the mode changes only in the frame after its
    // release.
    Press(Key::C);
    for (int frame = 0; frame < 5; ++frame)
        Frame(player);
    EXPECT_EQ(racer.cameraMode, 0) << "holding C does nothing";
    Lift(Key::C);
    Frame(player);
    EXPECT_EQ(racer.cameraMode, 1);
    // Three more taps after the first release make four in all, bringing the mode back to 0, so
    // there are four camera modes.
    for (int tap = 0; tap < 3; ++tap)
        Tap(Key::C, player);
    EXPECT_EQ(racer.cameraMode, 0) << "four releases come back to mode 0";

    // P adds 10 and O takes 10 within 0..100: 95 becomes 100, 5 becomes 0, 0 stays 0, and 0 then
    // becomes 10.
    racer.health = 95;
    Tap(Key::P, player);
    EXPECT_EQ(racer.health, 100);
    racer.health = 5;
    Tap(Key::O, player);
    EXPECT_EQ(racer.health, 0);
    Tap(Key::O, player);
    EXPECT_EQ(racer.health, 0);
    Tap(Key::P, player);
    EXPECT_EQ(racer.health, 10);
}

TEST_F(RacerControlTest, APlayerWithoutObjectOrBodyIsLeftAlone)
{
    // A registered racer with no body; frames for its id, for the unregistered id 42 and for -1
    // must all return without driving.
    auto bodiless = std::make_unique<Racer>(OBJECT_FIRE_FORCE, "Fire Force", m_Seams.services, &m_AI);
    const int player = m_Database.Register(std::move(bodiless));
    Press(Key::Up);
    Press(Key::Left);
    Frame(player);
    Frame(42);
    Frame(-1);
    Lift(Key::Left);
    Tap(Key::C, player);
    // The camera still cycles for the bodiless racer, while the Left key held earlier leaves the
    // tilt at 0.
    EXPECT_EQ(RacerOf(player).cameraMode, 1);
    EXPECT_EQ(RacerOf(player).tilt, 0.0f);
}

} // namespace
