#pragma once
// StepMotion: one body's motion over one physics step (the inputs), plus the
// result of a collision test over that step (the outputs). A test that
// reports a hit writes some of the outputs; which ones is said beside each
// test. Fractions of the step run from 0 (start) to 1 (end).
#include "geometry/point3d.h"
#include "geometry/quaternion.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

struct StepMotion {
    // Inputs.
    Point3D startPosition;
    Point3D endPosition;
    Quaternion startOrientation;
    Quaternion endOrientation;
    Vector3D angularVelocity;
    Vector3D linearVelocity;
    // Outputs.
    double timeOfImpact = 0.0;  // fraction of the step
    Point3D contactPoint;
    Vector3D contactNormal;
    Point3D resolvedPosition;
    Quaternion resolvedOrientation;

    // A body at rest at the origin.
    StepMotion() = default;
    StepMotion(const Point3D& startPosition, const Point3D& endPosition,
               const Quaternion& startOrientation, const Quaternion& endOrientation,
               const Vector3D& angularVelocity, const Vector3D& linearVelocity)
        : startPosition(startPosition), endPosition(endPosition),
          startOrientation(startOrientation), endOrientation(endOrientation),
          angularVelocity(angularVelocity), linearVelocity(linearVelocity)
    {
    }

    // The position at fraction t: Lerp(start, end, t).
    Point3D PositionAt(double t) const { return Lerp(startPosition, endPosition, t); }
    // The orientation at fraction t: Slerp(start, end, t).
    Quaternion OrientationAt(double t) const
    {
        Quaternion orientation;
        Slerp(startOrientation, endOrientation, t, orientation);
        return orientation;
    }
};

} // namespace ns_Geometry
