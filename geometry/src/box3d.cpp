/*
 * Box3D's collision entry points pass the sweep work to the box-plane and box-box sweeps, then add
 * a triangle-containment check. SetCenter moves the box rigidly.
 */
#include "geometry/box3d.h"

#include "geometry/box_box_sweep.h"
#include "geometry/box_plane_sweep.h"
#include "geometry/triangle3d.h"

namespace ns_Geometry {

bool Box3D::CollideTriangle(const PlanarTriangle& triangle, StepMotion& motion) const
{
    // If the box misses the triangle's unbounded plane, it cannot hit the triangle. Otherwise the
    // sweep has written motion.contactPoint, which is projected onto that plane before the
    // containment test.
    if (!SweepBoxAgainstPlane(*this, triangle.plane, motion))
        return false;
    return Triangle3D(triangle.P1, triangle.P2, triangle.P3).Contains(ProjectPoint(motion.contactPoint, triangle.plane));
}

bool Box3D::Collide(const BoundVol& other, StepMotion& ownMotion, StepMotion& otherMotion) const
{
    // Only another box is handled. Any other volume type reports no hit and leaves both motions
    // unchanged.
    if (other.type != kBoxVolume)
        return false;
    const auto* box = dynamic_cast<const Box3D*>(&other);
    if (!box)
        return false;
    return SweepBoxAgainstBox(*this, ownMotion, *box, otherMotion);
}

void Box3D::SetCenter(const Point3D& position)
{
    // Both corners move by the same offset, so the extents stay the same. For example, moving the
    // centre from (1,1,1) to (3,1,1) shifts each corner by (2,0,0).
    const Vector3D move = position - center;
    minCorner += move;
    maxCorner += move;
    center = position;
}

} // namespace ns_Geometry
