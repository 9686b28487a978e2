#pragma once
// SimulationSteps: how many fixed physics steps (kPhysicsStep, 1/60 s) a
// drawn race frame runs, so that racers move with race time and not with the
// frame rate.
//
// At 60 frames a second every frame runs exactly one step. When drawing falls
// behind, the time owed piles up and later frames run extra steps to catch
// up, at most kMaxStepsPerFrame in one frame; beyond that the owed time is let
// go (a machine drawing fewer than 15 frames a second sees the race slow down
// rather than ever longer bursts of steps). Every frame that runs the
// simulation runs at least one step, as the frame limiter keeps frames from
// coming faster than 60 a second.
#include "physics/physics_constants.h"

class SimulationSteps {
public:
    static constexpr int kMaxStepsPerFrame = 4;
    static constexpr double kStepMs = kPhysicsStep * 1000.0;

    // Adds race time that has passed while the simulation runs, in ms.
    void AddTime(double elapsedMs) { m_OwedMs += elapsedMs; }
    // The steps the coming frame runs (1..kMaxStepsPerFrame), taken off the
    // time owed.
    int TakeSteps();
    // Forgets the time owed (a new race).
    void Reset() { m_OwedMs = 0.0; }

    double OwedMs() const { return m_OwedMs; }

private:
    double m_OwedMs = 0.0; // race time not yet simulated; within +-kStepMs after TakeSteps
};
