#include "geometry/sphere_plane_sweep.h"

#include "geometry/collision_constants.h"

#include <cmath>

namespace ns_Geometry {

bool SweepSphereAgainstPlane(double radius, const Plane3D& plane, StepMotion& motion)
{
    const Vector3D n = Normal(plane);
    const Point3D& start = motion.startPosition;
    const Point3D& end = motion.endPosition;
    const double d0 = SignedDistance(start, plane);
    const double d1 = SignedDistance(end, plane);

    if (std::fabs(d0) < radius) {
        // Already overlapping: push the sphere out on the side its centre is on.
        motion.contactNormal = n;
        motion.timeOfImpact = 0.0;
        if (d0 >= 0) {
            motion.resolvedPosition = start + n * (radius - d0 + kClearance);
            motion.contactPoint = motion.resolvedPosition - n * (radius + kClearance);
        } else {
            motion.resolvedPosition = start - n * (d0 + radius + kClearance);
            motion.contactPoint = motion.resolvedPosition + n * (radius + kClearance);
        }
        return true;
    }
    // Both conditions compare with +radius: the second catches a centre that
    // starts at least one radius behind and ends more than one radius in front.
    if ((d0 > radius && d1 < radius) || (d0 < radius && d1 > radius)) {
        motion.contactNormal = n;
        const double fraction = (d0 - radius) / (d0 - d1);
        Point3D position = start + fraction * (end - start);
        motion.timeOfImpact = fraction;
        motion.contactPoint = position - n * radius;
        position += (d0 >= 0 ? n : -n) * kClearance;
        motion.resolvedPosition = position;
        return true;
    }
    return false;
}

} // namespace ns_Geometry
