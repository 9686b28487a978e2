#pragma once
// Force: one driving command queued on a body until its next physics step.
#include "geometry/geometry.h"

// Command types the motion model acts on; any other type is carried and ignored.
enum : int {
    FORCE_THRUST = 1,        // forward speed += thrust acceleration * step
    FORCE_BRAKE = 2,         // forward speed -= brake acceleration * step; angular speed towards 0
    FORCE_STRAFE_PLUS = 9,   // angular speed += strafe acceleration * step while below pi/2
    FORCE_STRAFE_MINUS = 10, // angular speed -= strafe acceleration * step while above -pi/2
};

struct Force {
    int type = 0;
    ns_Geometry::Point3D point;   // carried for the caller; the motion model ignores it
    ns_Geometry::Vector3D vector; // carried for the caller; the motion model ignores it
    double magnitude = 0.0;       // carried for the caller; the motion model ignores it
};
