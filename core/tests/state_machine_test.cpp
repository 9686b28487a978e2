/*
 * Tests StateMachine, which owns its states in a list whose index 0 is a NullState. Update runs
 * the current state's Update: a negative result stays, and any other result switches as ChangeTo
 * would, calling Exit on the old state and Init on the new one even when they are the same.
 * ChangeTo accepts an index wrapped once by the count, and Reset or destruction exits the current
 * state once, then deletes every state.
 */
#include "core/state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs Init/Exit/destruction and returns the next index set by the test.
class ScriptedState : public State {
public:
    ScriptedState(int stateIndex, std::vector<std::string>& eventLog) : index(stateIndex), log(eventLog) {}
    ~ScriptedState() override { log.push_back("delete " + std::to_string(index)); }
    void Init() override { log.push_back("init " + std::to_string(index)); }
    void Exit() override { log.push_back("exit " + std::to_string(index)); }
    // next starts at -1, so a state stays put until the test sets it.
    int Update() override { return next; }

    int index;
    int next = -1;
    std::vector<std::string>& log;
};

class StateMachineTest : public testing::Test {
protected:
    // Adds states 1..count after the NullState and returns to a clean log.
    void AddStates(int count)
    {
        for (int i = 1; i <= count; ++i) {
            auto state = std::make_unique<ScriptedState>(i, log);
            // Raw pointers for the checks; the machine owns the states, so these dangle after
            // Reset.
            states.push_back(state.get());
            machine.Add(std::move(state));
        }
    }
    // index - 1 because the machine's index 0 is the NullState.
    ScriptedState& StateAt(int index) { return *states[index - 1]; }

    std::vector<std::string> log;
    // Declared after log so it is destroyed first, while the log its states write to on Exit and
    // deletion still exists.
    StateMachine machine;
    std::vector<ScriptedState*> states;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(StateMachineTest, FreshMachineLeavesTheNullStateOnItsFirstUpdate)
{
    EXPECT_EQ(machine.Count(), 1);
    EXPECT_NE(dynamic_cast<NullState*>(machine.Current()), nullptr);
    AddStates(2);

    machine.Update();
    EXPECT_EQ(machine.CurrentIndex(), 1);
    EXPECT_EQ(log, Log{"init 1"});
}

TEST_F(StateMachineTest, UpdateResultDecidesWhetherToStaySwitchOrReenter)
{
    AddStates(3);
    machine.Update();

    struct Case {
        int result;
        int expectedIndex;
        Log expectedLog;
    } cases[] = {
        {-1, 1, {}},
        {-5, 1, {}},
        {1, 1, {"exit 1", "init 1"}},
        {3, 3, {"exit 1", "init 3"}},
    };
    for (const Case& c : cases) {
        log.clear();
        StateAt(1).next = c.result;
        StateAt(3).next = -1;
        // Each case starts again from state 1, with state 3 kept from moving on; the second clear
        // drops the Exit and Init that ChangeTo(1) logs.
        machine.ChangeTo(1);
        log.clear();
        machine.Update();
        EXPECT_EQ(machine.CurrentIndex(), c.expectedIndex) << "result " << c.result;
        EXPECT_EQ(log, c.expectedLog) << "result " << c.result;
    }
}

TEST_F(StateMachineTest, IndicesWrapOnceAndIndicesBeyondThatAreRefused)
{
    AddStates(3); // four states: indices 0..3
    machine.ChangeTo(2);
    log.clear();

    EXPECT_TRUE(machine.ChangeTo(-1));
    EXPECT_EQ(machine.Current(), &StateAt(3));
    EXPECT_TRUE(machine.ChangeTo(5)); // 5 - 4 = 1
    EXPECT_EQ(machine.Current(), &StateAt(1));
    EXPECT_EQ(log, (Log{"exit 2", "init 3", "exit 3", "init 1"}));

    log.clear();
    StateAt(1).next = 8; // 8 is two counts past the end: names no state
    machine.Update();
    // -5 + 4 = -1 is still outside, so one wrap cannot reach it and nothing changes.
    EXPECT_FALSE(machine.ChangeTo(-5));
    EXPECT_EQ(machine.Current(), &StateAt(1));
    EXPECT_TRUE(log.empty()) << "a refused switch must not run Exit";
}

TEST_F(StateMachineTest, ResetExitsOnceDeletesEveryStateAndStartsOverWithANullState)
{
    AddStates(2);
    machine.ChangeTo(2);
    log.clear();

    machine.Reset();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "exit 2");
    // Deletion order is not checked, only that each state is deleted once after the single Exit.
    EXPECT_THAT(Log(log.begin() + 1, log.end()), testing::UnorderedElementsAre("delete 1", "delete 2"));
    EXPECT_EQ(machine.Count(), 1);
    EXPECT_EQ(machine.CurrentIndex(), 0);
    EXPECT_NE(dynamic_cast<NullState*>(machine.Current()), nullptr);
}

TEST_F(StateMachineTest, ResetAfterANegativeChangeSkipsExit)
{
    AddStates(2);
    machine.ChangeTo(-1); // current index -1 names state 2 by wrapping
    log.clear();

    machine.Reset();
    // The current index is negative here, and Reset then calls no Exit, only the deletions.
    EXPECT_THAT(log, testing::UnorderedElementsAre("delete 1", "delete 2"));
}

TEST(StateMachineLifetimeTest, DestructionExitsTheCurrentStateThenDeletesAll)
{
    std::vector<std::string> log;
    {
        StateMachine machine;
        machine.Add(std::make_unique<ScriptedState>(1, log));
        machine.Add(std::make_unique<ScriptedState>(2, log));
        // Count 3 below is the NullState plus the two states, so the null pointer was not added.
        machine.Add(nullptr); // ignored
        EXPECT_EQ(machine.Count(), 3);
        // Moves from the NullState to state 1, which destruction then exits.
        machine.Update();
        log.clear();
    }
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "exit 1");
    EXPECT_THAT(Log(log.begin() + 1, log.end()), testing::UnorderedElementsAre("delete 1", "delete 2"));
}
