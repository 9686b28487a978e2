#pragma once
// A box moving (and turning) over one step against a plane.
#include "geometry/box3d.h"
#include "geometry/plane3d.h"
#include "geometry/step_motion.h"

namespace ns_Geometry {

// The search for the moment of contact halves its interval at most this
// often; a search that runs out reports no hit.
inline constexpr int kMaxPlaneHalvings = 64;

// Tests the box, posed by `motion` (BoxCornersAt), against the plane, whose
// normal must be unit length. Always writes contactNormal = the plane's
// normal first, hit or not.
// - The box straddles the plane at the start: hit at time 0. The resolved
//   position is the start pushed along the normal until the deepest corner
//   is kClearance in front; the resolved orientation is the start's; the
//   contact point is the average of the deepest corners (within
//   kContactBand of the deepest one), projected onto the plane.
// - It straddles the plane only at the end: the step is bisected for a
//   moment when no corner is behind the plane and at least one is within
//   kContactBand of it; hit there with timeOfImpact, resolvedPosition,
//   resolvedOrientation and contactPoint (the average of those corners).
//   No hit if kMaxPlaneHalvings halvings find no such moment.
// - It passes wholly through the plane within the step: the same bisection
//   writes its outputs, but the answer is no hit.
// - Otherwise no hit.
bool SweepBoxAgainstPlane(const Box3D& box, const Plane3D& plane, StepMotion& motion);

} // namespace ns_Geometry
