#pragma once
// The parameter shared by lines and rays: where p lies along origin + t * d.
#include "geometry/point3d.h"
#include "geometry/vector3d.h"

namespace ns_Geometry {

// True if a direction component is far enough from 0 to divide by.
inline bool UsableComponent(double component) { return component > kEpsilon || component < -kEpsilon; }

// (p_i - o_i) / d_i on the first usable axis (x, then y, then z); 0 if none.
inline double DirectionParameter(const Point3D& p, const Point3D& origin, const Vector3D& direction)
{
    for (int i = 0; i < 3; ++i)
        if (UsableComponent(direction[i]))
            return (p[i] - origin[i]) / direction[i];
    return 0.0;
}

} // namespace ns_Geometry
