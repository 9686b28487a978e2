#pragma once
// BoundVol: the root of the bounding volumes a physics body carries. A
// volume has a type code and a centre, and tests itself against a triangle
// or another volume over one physics step.
#include "geometry/planar_triangle.h"
#include "geometry/point3d.h"
#include "geometry/step_motion.h"

namespace ns_Geometry {

// Type codes of the concrete volumes.
inline constexpr int kSphereVolume = 1;
inline constexpr int kBoxVolume = 2;
inline constexpr int kEllipseVolume = 3;
inline constexpr int kCylinderVolume = 4;

class BoundVol {
public:
    int type;
    Point3D center;

    virtual ~BoundVol() = default;
    // True if this volume, moving by `motion`, hits the triangle during the
    // step; may write outputs of `motion` even when the answer is false.
    virtual bool CollideTriangle(const PlanarTriangle& triangle, StepMotion& motion) const = 0;
    // True if this volume and `other`, moving by their motions, collide during
    // the step. Volumes of different types never collide.
    virtual bool Collide(const BoundVol& other, StepMotion& ownMotion, StepMotion& otherMotion) const = 0;
    // Moves the volume so that its centre is `position`.
    virtual void SetCenter(const Point3D& position) = 0;
    // The centre member itself; valid as long as the volume.
    virtual Point3D& GetCenter() = 0;

protected:
    BoundVol(int type, const Point3D& center) : type(type), center(center) {}
    BoundVol(const BoundVol&) = default;
    BoundVol& operator=(const BoundVol&) = default;
};

} // namespace ns_Geometry
