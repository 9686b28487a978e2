#pragma once
// StateMachine: a list of owned states and the index of the current one.
// A fresh or reset machine holds a NullState at index 0 and is on it.
//
// State indices wrap once like DynArray: -1 names the last state, Count()
// the first. An index outside [-Count(), 2*Count()) names no state; a switch
// to it is refused with a line on stderr and the machine stays where it is.
#include "core/dyn_array.h"
#include "core/state.h"

#include <memory>

class StateMachine {
public:
    StateMachine();
    // Runs the current state's Exit, then deletes every state.
    ~StateMachine();

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Takes ownership; the state gets the next index. Null is ignored.
    void Add(std::unique_ptr<State> state);
    // Runs the current state's Update; on a result >= 0 switches to that
    // index (Exit of the old state, then Init of the new one, at once).
    void Update();
    // Exit of the current state, current = index, Init of the new current
    // state. Returns false (and changes nothing) for an index naming no state.
    bool ChangeTo(int index);
    // Exit of the current state (when current >= 0), deletes every state,
    // and starts again with a single NullState at index 0.
    void Reset();

    int Count() const { return m_States.Count(); }
    // The index as last set; may be negative after ChangeTo(-1) (wrapping).
    int CurrentIndex() const { return m_Current; }
    // The current state; owned by the machine, valid until Reset or destruction.
    State* Current() const;
    // The state at a wrapping index, or null when the index names no state.
    State* At(int index) const;

private:
    bool Names(int index) const;

    DynArray<std::unique_ptr<State>> m_States;
    int m_Current = 0;
};
