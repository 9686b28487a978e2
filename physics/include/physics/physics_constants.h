#pragma once
// Constants of the track-bound motion model.
#include <numbers>

// Every physics step advances the world by exactly this many seconds,
// whatever the frame took: the race runs at the speed of the frame rate.
inline constexpr double kPhysicsStep = 1.0 / 60.0;

// FORCE_STRAFE_PLUS/MINUS stop adding angular speed beyond this, radians per second.
inline constexpr double kStrafeSpeedLimit = std::numbers::pi / 2.0;

// A body's speed limit is this divided by its drag coefficient.
inline constexpr double kDragSpeedFactor = 300.0;

// The hover bob: phase advance per step (radians) and height (length units).
inline constexpr double kBobStep = 0.05;
inline constexpr double kBobAmplitude = 1.25;
