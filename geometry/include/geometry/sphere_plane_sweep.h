#pragma once
// A sphere moving over one step against a plane.
#include "geometry/plane3d.h"
#include "geometry/step_motion.h"

namespace ns_Geometry {

// True if a sphere of `radius`, its centre moving from motion.startPosition
// to motion.endPosition, overlaps the plane at the start or crosses the
// distance `radius` in front of it during the step. The plane's normal must
// be unit length. On a hit writes timeOfImpact, contactPoint (on the
// plane), contactNormal (the plane's normal) and resolvedPosition (the
// centre kClearance further off the plane than touching); on a miss writes
// nothing. Touching exactly at the start (|distance| == radius) is no hit.
bool SweepSphereAgainstPlane(double radius, const Plane3D& plane, StepMotion& motion);

} // namespace ns_Geometry
