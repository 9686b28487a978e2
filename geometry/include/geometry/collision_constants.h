#pragma once
// Constants of the sweep tests, named once.
#include <limits>

namespace ns_Geometry {

// Distance a sphere or box is pushed clear of a plane it touches.
inline constexpr double kClearance = 0.1;
// A corner this close to a plane or a box counts as touching it.
inline constexpr double kContactBand = 0.001;
// A bisection step's new fraction is a + (b - a) * kBisectionFactor.
inline constexpr double kBisectionFactor = 0.5;
// Physics steps per second: turns a step's displacement into a speed in the
// box-box iteration limit.
inline constexpr double kStepRate = 60.0;
// Start value of every minimum search.
inline constexpr double kInitialMinimum = std::numeric_limits<double>::max();

} // namespace ns_Geometry
