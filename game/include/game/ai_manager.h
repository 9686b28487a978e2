#pragma once
// Computer drivers. An AIAgent runs a small state machine that fills its
// list of command codes each frame; ApplyAICommands (racer_control.h) turns
// them into driving forces on the agent's racer.
//
// Behaviour: first update leaves the NullState; the second (start) commands
// thrust; from the third on (drive) thrust plus a strafe whose direction is
// the parity of a draw from the game's generator (even: plus, odd: minus).
// A computer racer never brakes.
#include "core/dyn_array.h"
#include "core/state_machine.h"
#include "game/game_random.h"

#include <memory>
#include <vector>

// Command codes an agent issues.
enum : int {
    AI_THRUST = 0,       // FORCE_THRUST
    AI_BRAKE = 1,        // FORCE_BRAKE
    AI_STRAFE_PLUS = 2,  // FORCE_STRAFE_PLUS
    AI_STRAFE_MINUS = 3, // FORCE_STRAFE_MINUS
};

class AIAgent {
public:
    // The owning object's database id (set by ObjectDatabase::Register); an
    // agent made after registration (the player's, at the finish) keeps 0.
    int id = 0;
    StateMachine machine;  // NullState, then start and drive once built
    bool statesBuilt = false;
    DynArray<int> commands; // this frame's command codes
    bool active = true;     // only active agents are updated; never reactivated
};

class AIManager {
public:
    // random (the game's generator) must outlive the manager.
    explicit AIManager(GameRandom& random) : m_Random(random) {}
    // Deletes every agent (pointers to them dangle afterwards).
    ~AIManager() = default;
    AIManager(const AIManager&) = delete;
    AIManager& operator=(const AIManager&) = delete;

    // A new agent at the end of the list; the manager owns it (valid until
    // Remove, Clear or the manager's end).
    AIAgent* CreateAgent();
    // The first agent with this id, or null.
    AIAgent* Find(int id);
    // For each active agent in list order: builds its behaviour states on
    // the first call, then runs its machine once.
    void UpdateAll();
    // Deletes the agent (a null or foreign pointer does nothing).
    void Remove(AIAgent* agent);
    // Deletes every agent.
    void Clear();
    int Count() const { return static_cast<int>(m_Agents.size()); }

    GameRandom& Random() { return m_Random; }

private:
    GameRandom& m_Random;
    std::vector<std::unique_ptr<AIAgent>> m_Agents;
};
