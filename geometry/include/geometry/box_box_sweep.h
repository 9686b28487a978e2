#pragma once
// Two boxes moving (and turning) over one step against each other.
#include "geometry/box3d.h"
#include "geometry/step_motion.h"

namespace ns_Geometry {

// The contact search never runs more often than this, whatever the iteration
// limit computed from the motions: after this many halvings an interval of
// [0, 1] can no longer shrink, so later rounds would only repeat the last.
inline constexpr int kMaxBoxSearchRounds = 2000;

// Separating-axis test of the two boxes posed by their motions at fraction
// t. Touching counts as overlap; no tolerance is added.
bool BoxesOverlapAt(const Box3D& a, const StepMotion& motionA, const Box3D& b, const StepMotion& motionB,
                    double t);

// True if the boxes overlap at the start of the step (nothing is written),
// or if a bisection of the step finds a moment at which a corner of one box
// touches the other (within kContactBand). In the second case both motions
// receive timeOfImpact, resolvedPosition and resolvedOrientation of that
// moment; the touching box's contactPoint is the average of its touching
// corners, the touched box's the average of the nearest points on it; each
// contactNormal is that box's face normal nearest to its contact point.
// Boxes whose bounding spheres (at their current centres) do not overlap
// never hit. The search halves at most |angular velocities| +
// 60 * |displacements| + 1 times (and never more than kMaxBoxSearchRounds).
bool SweepBoxAgainstBox(const Box3D& a, StepMotion& motionA, const Box3D& b, StepMotion& motionB);

} // namespace ns_Geometry
