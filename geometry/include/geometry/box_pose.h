#pragma once
// A box's corners and face planes in the world at a fraction of its step.
#include "geometry/box3d.h"
#include "geometry/plane3d.h"
#include "geometry/point3d.h"
#include "geometry/step_motion.h"

#include <array>

namespace ns_Geometry {

using BoxCorners = std::array<Point3D, 8>;
using BoxFaces = std::array<Plane3D, 6>;

// The eight corners at fraction t: the own-frame corners (+x+y+z, -x+y+z,
// -x-y+z, +x-y+z, then the same four with -z) rotated by
// motion.OrientationAt(t) and moved to motion.PositionAt(t).
BoxCorners BoxCornersAt(const Box3D& box, const StepMotion& motion, double t);
// The six face planes of corners from BoxCornersAt, unit outward normals, in
// the order +z, +y, +x, -y, -x, -z of the box's own frame.
BoxFaces BoxFacePlanes(const BoxCorners& corners);

} // namespace ns_Geometry
