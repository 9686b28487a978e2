#pragma once
// Cylinder3D: a cylinder volume that collides with nothing yet; it only
// keeps a centre.
#include "geometry/bound_vol.h"

namespace ns_Geometry {

class Cylinder3D : public BoundVol {
public:
    // The cylinder's radius and height; no operation reads them yet.
    double radius = 0.0;
    double height = 0.0;

    // Centre (0, 0, 0).
    Cylinder3D() : BoundVol(kCylinderVolume, Point3D()) {}

    // Always false; nothing is written.
    bool CollideTriangle(const PlanarTriangle&, StepMotion&) const override { return false; }
    // Always false; nothing is written.
    bool Collide(const BoundVol&, StepMotion&, StepMotion&) const override { return false; }
    void SetCenter(const Point3D& position) override { center = position; }
    Point3D& GetCenter() override { return center; }
};

} // namespace ns_Geometry
