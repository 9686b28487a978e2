#include "geometry/ray3d.h"

#include "direction_parameter.h"

#include <cmath>

namespace ns_Geometry {

double Ray3D::Parameter(const Point3D& p) const { return DirectionParameter(p, origin, direction); }

bool Ray3D::Contains(const Point3D& p, double* t) const
{
    // One parameter per axis; an axis the ray does not move along gives 0.
    double along[3];
    for (int i = 0; i < 3; ++i)
        along[i] = UsableComponent(direction[i]) ? (p[i] - origin[i]) / direction[i] : 0.0;
    for (double parameter : along)
        if (parameter < -kEpsilon)
            return false;
    // Parameters of exactly 0 take no part in the agreement test.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (along[i] != 0.0 && along[j] != 0.0 && std::fabs(along[i] - along[j]) > kEpsilon)
                return false;
    if (t)
        *t = along[0] != 0.0 ? along[0] : (along[1] != 0.0 ? along[1] : along[2]);
    return true;
}

} // namespace ns_Geometry
