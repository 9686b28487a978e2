#pragma once
// State: one screen or behaviour run by a StateMachine.

class State {
public:
    virtual ~State() = default;
    // Runs when the state becomes current.
    virtual void Init() = 0;
    // Runs when the state stops being current.
    virtual void Exit() = 0;
    // One frame of work. Returns the index of the state to switch to, or any
    // negative value to stay. Returning the own index leaves and re-enters.
    virtual int Update() = 0;
};

// Index 0 of every machine: does nothing and moves on to state 1, so a
// machine's real work starts on its first Update.
class NullState : public State {
public:
    void Init() override {}
    void Exit() override {}
    int Update() override { return 1; }
};
