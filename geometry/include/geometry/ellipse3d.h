#pragma once
// Ellipse3D: an ellipsoid volume that collides with nothing yet; it only
// keeps a centre.
#include "geometry/bound_vol.h"

namespace ns_Geometry {

class Ellipse3D : public BoundVol {
public:
    // The ellipsoid's semi-axes; no operation reads them yet.
    double semiAxes[3] = {0.0, 0.0, 0.0};

    // Centre (0, 0, 0).
    Ellipse3D() : BoundVol(kEllipseVolume, Point3D()) {}

    // Always false; nothing is written.
    bool CollideTriangle(const PlanarTriangle&, StepMotion&) const override { return false; }
    // Always false; nothing is written.
    bool Collide(const BoundVol&, StepMotion&, StepMotion&) const override { return false; }
    void SetCenter(const Point3D& position) override { center = position; }
    Point3D& GetCenter() override { return center; }
};

} // namespace ns_Geometry
