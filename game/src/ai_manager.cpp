#include "game/ai_manager.h"

namespace {

// Behaviour states hold their agent's id and find the agent anew on every
// update, so a removed agent is simply not found.
class AgentState : public State {
public:
    AgentState(AIManager& manager, int agentId) : m_Manager(manager), m_AgentId(agentId) {}
    void Init() override {}
    void Exit() override {}

protected:
    AIManager& m_Manager;
    int m_AgentId;
};

// Index 1: thrust once, then drive.
class StartState : public AgentState {
public:
    using AgentState::AgentState;
    int Update() override
    {
        if (AIAgent* agent = m_Manager.Find(m_AgentId)) {
            agent->commands.Clear();
            agent->commands.Append(AI_THRUST);
        }
        return 2;
    }
};

// Index 2: thrust and a strafe of random direction, every frame.
class DriveState : public AgentState {
public:
    using AgentState::AgentState;
    int Update() override
    {
        if (AIAgent* agent = m_Manager.Find(m_AgentId)) {
            agent->commands.Clear();
            agent->commands.Append(AI_THRUST);
            agent->commands.Append(m_Manager.Random().Next() % 2 == 0 ? AI_STRAFE_PLUS : AI_STRAFE_MINUS);
        }
        return -1;
    }
};

} // namespace

AIAgent* AIManager::CreateAgent() { return m_Agents.emplace_back(std::make_unique<AIAgent>()).get(); }

AIAgent* AIManager::Find(int id)
{
    for (const std::unique_ptr<AIAgent>& agent : m_Agents)
        if (agent->id == id)
            return agent.get();
    return nullptr;
}

void AIManager::UpdateAll()
{
    // By index: an update never adds agents, but keep it safe if one did.
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        AIAgent& agent = *m_Agents[i];
        if (!agent.active)
            continue;
        if (!agent.statesBuilt) {
            agent.machine.Add(std::make_unique<StartState>(*this, agent.id));
            agent.machine.Add(std::make_unique<DriveState>(*this, agent.id));
            agent.statesBuilt = true;
        }
        agent.machine.Update();
    }
}

void AIManager::Remove(AIAgent* agent)
{
    std::erase_if(m_Agents, [agent](const std::unique_ptr<AIAgent>& held) { return held.get() == agent; });
}

void AIManager::Clear() { m_Agents.clear(); }
