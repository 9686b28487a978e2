/*
 * Keeps owned states in a DynArray, so its wrapping indices name states, and calls Exit and Init
 * around each change of the current index. Names bounds an index to the range the wrap can reach,
 * and At and Current return null outside that range instead of asserting.
 */
#include "core/state_machine.h"

#include <cstdio>

StateMachine::StateMachine()
{
    Add(std::make_unique<NullState>());
}

StateMachine::~StateMachine()
{
    if (State* current = Current())
        current->Exit();
}

void StateMachine::Add(std::unique_ptr<State> state)
{
    if (state)
        m_States.Append(std::move(state));
}

bool StateMachine::Names(int index) const
{
    return index >= -Count() && index < 2 * Count();
}

State* StateMachine::At(int index) const
{
    // With three states, index 4 names state 1 and index 6 is refused.
    return Names(index) ? m_States[index].get() : nullptr;
}

State* StateMachine::Current() const { return At(m_Current); }

void StateMachine::Update()
{
    State* current = Current();
    if (!current)
        return;
    const int next = current->Update();
    if (next >= 0)
        ChangeTo(next);
}

bool StateMachine::ChangeTo(int index)
{
    State* target = At(index);
    if (!target) {
        std::fprintf(stderr, "StateMachine: no state %d among %d, staying on %d\n", index, Count(), m_Current);
        return false;
    }
    if (State* current = Current())
        current->Exit();
    m_Current = index;
    target->Init();
    return true;
}

void StateMachine::Reset()
{
    if (m_Current >= 0) {
        if (State* current = Current())
            current->Exit();
    }
    m_States.Clear();
    m_Current = 0;
    Add(std::make_unique<NullState>());
}
