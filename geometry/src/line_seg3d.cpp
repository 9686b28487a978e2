#include "geometry/line_seg3d.h"

#include "geometry/line3d.h"

#include <algorithm>

namespace ns_Geometry {

bool LineSeg3D::InBounds(const Point3D& p) const
{
    for (int i = 0; i < 3; ++i)
        if (p[i] < std::min(start[i], end[i]) || p[i] > std::max(start[i], end[i]))
            return false;
    return true;
}

double Distance(const Point3D& p, const LineSeg3D& seg, Vector3D* closest)
{
    const Line3D line(seg.start, seg.end - seg.start);
    double t = 0.0;
    Point3D nearest = ClosestPoint(p, line, &t);
    double distance = 0.0;
    // A zero-length segment has no direction to project on (the line formulas
    // give NaN there); its nearest point is its start.
    if (t < 0 || seg.start == seg.end) {
        nearest = seg.start;
        distance = (p - seg.start).Length();
    } else if (t > 1) {
        nearest = seg.end;
        distance = (p - seg.end).Length();
    } else {
        distance = Distance(p, line);
    }
    if (closest)
        *closest = Vector3D(nearest.x, nearest.y, nearest.z);
    return distance;
}

} // namespace ns_Geometry
