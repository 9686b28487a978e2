#pragma once
// Sphere3D: a ball of `radius` around the centre; the only volume the game
// creates.
#include "geometry/bound_vol.h"

namespace ns_Geometry {

class Sphere3D : public BoundVol {
public:
    double radius;

    // Centre (0, 0, 0), radius 1.
    Sphere3D() : Sphere3D(Point3D(), 1.0) {}
    Sphere3D(const Point3D& center, double radius) : BoundVol(kSphereVolume, center), radius(radius) {}

    // Sweeps the sphere against the triangle's plane (see SweepSphereAgainstPlane),
    // then asks whether the contact point lies inside the triangle. The plane
    // test's outputs stay in `motion` even when the answer is false.
    bool CollideTriangle(const PlanarTriangle& triangle, StepMotion& motion) const override;
    // With another Sphere3D: true if the current centres are closer than the
    // sum of the radii (touching is not a hit). Motions are neither read nor
    // written. False for every other volume.
    bool Collide(const BoundVol& other, StepMotion& ownMotion, StepMotion& otherMotion) const override;
    void SetCenter(const Point3D& position) override { center = position; }
    Point3D& GetCenter() override { return center; }
};

} // namespace ns_Geometry
