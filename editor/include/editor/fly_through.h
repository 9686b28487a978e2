#pragma once
// The fly-through preview's position along the track, a length fraction
// that wraps round the closed centre line.

// Length units the camera moves per frame while = or - is held.
constexpr double kFlySpeed = 5.0;

// Moves u by direction * kFlySpeed length units (direction +1 forwards, -1
// backwards, 0 stays) on a centre line of `length` units and wraps the
// result once into [0, 1]. A centre line without length leaves u as it is.
double AdvanceFlyFraction(double u, int direction, double length);
