#pragma once
// Box3D: a box given by its corners in its own frame, placed at the centre
// and turned by the orientation in its StepMotion. Its half extents are
// maxCorner - center.
#include "geometry/bound_vol.h"

namespace ns_Geometry {

struct Box3D : public BoundVol {
    Point3D minCorner;
    Point3D maxCorner;

    // Centre (0.5, 0.5, 0.5), corners (0, 0, 0) and (1, 1, 1).
    Box3D() : Box3D(Point3D(0, 0, 0), Point3D(1, 1, 1)) {}
    // The box between the two corners, centred half-way between them.
    Box3D(const Point3D& minCorner, const Point3D& maxCorner)
        : BoundVol(kBoxVolume, Lerp(minCorner, maxCorner, 0.5)), minCorner(minCorner), maxCorner(maxCorner)
    {
    }

    Vector3D HalfExtents() const { return maxCorner - center; }

    // Sweeps the box against the triangle's plane (see SweepBoxAgainstPlane);
    // on a hit, true if the contact point projected onto the plane lies
    // inside the triangle.
    bool CollideTriangle(const PlanarTriangle& triangle, StepMotion& motion) const override;
    // With another Box3D: SweepBoxAgainstBox. False for every other volume.
    bool Collide(const BoundVol& other, StepMotion& ownMotion, StepMotion& otherMotion) const override;
    // Moves both corners with the centre.
    void SetCenter(const Point3D& position) override;
    Point3D& GetCenter() override { return center; }
};

} // namespace ns_Geometry
