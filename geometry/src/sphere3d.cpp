/*
 * Sphere3D's collision entry points. One is a swept test against a triangle's plane followed by a
 * check that the contact point lies in the triangle. The other is a static overlap test between
 * two spheres.
 */
#include "geometry/sphere3d.h"

#include "geometry/sphere_plane_sweep.h"
#include "geometry/triangle3d.h"

namespace ns_Geometry {

bool Sphere3D::CollideTriangle(const PlanarTriangle& triangle, StepMotion& motion) const
{
    // A hit on the plane has written motion.contactPoint, which must also lie inside the triangle
    // for the hit to count.
    if (!SweepSphereAgainstPlane(radius, triangle.plane, motion))
        return false;
    return Triangle3D(triangle.P1, triangle.P2, triangle.P3).Contains(motion.contactPoint);
}

bool Sphere3D::Collide(const BoundVol& other, StepMotion&, StepMotion&) const
{
    if (other.type != kSphereVolume)
        return false;
    const auto* sphere = dynamic_cast<const Sphere3D*>(&other);
    if (!sphere)
        return false;
    // Squared distances are compared, so no square root is needed. Spheres exactly touching, at a
    // distance equal to the sum of the radii, do not count.
    const Vector3D d = sphere->center - center;
    const double reach = radius + sphere->radius;
    return Dot(d, d) < reach * reach;
}

} // namespace ns_Geometry
