#include "geometry/triangle3d.h"

#include "geometry/plane3d.h"

#include <cmath>

namespace ns_Geometry {

namespace {
// Edge normals closer than this (as a dot product) count as pointing the same way.
constexpr double kSameSide = 0.9999;
} // namespace

bool Triangle3D::Contains(const Point3D& p) const
{
    const Plane3D plane(Cross(P2 - P1, P3 - P1), P2);
    if (!plane.Contains(p))
        return false;
    // p is inside when it lies on the same side of all three edges, i.e. the
    // three edge-to-point cross products point the same way.
    const Vector3D n1 = Cross(P2 - P1, p - P1).Normalized();
    const Vector3D n2 = Cross(P3 - P2, p - P2).Normalized();
    const Vector3D n3 = Cross(P1 - P3, p - P3).Normalized();
    if (!(Dot(n1, n2) > kSameSide && Dot(n1, n3) > kSameSide && Dot(n2, n3) > kSameSide))
        return false;
    // Compare signs on n2's largest component. (On an axis where n2 is only
    // rounding noise, as for a point a hair off an axis-aligned plane, the
    // signs would be noise too.)
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(n2[i]) > std::fabs(n2[k]))
            k = i;
    if (n2[k] == 0.0)
        return false;
    return n1[k] / n2[k] > 0 && n3[k] / n2[k] > 0;
}

} // namespace ns_Geometry
