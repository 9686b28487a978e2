/*
 * Parameter, closest-point and distance queries for a line given by an origin and a direction that
 * need not be unit length.
 */
#include "geometry/line3d.h"

#include "direction_parameter.h"

namespace ns_Geometry {

double Line3D::Parameter(const Point3D& p) const { return DirectionParameter(p, origin, direction); }

Point3D ClosestPoint(const Point3D& p, const Line3D& line, double* t)
{
    const Vector3D w = p - line.origin;
    const double length = line.direction.Length();
    // Projects w onto the direction. For example, direction (2,0,0) and w (4,1,0) give (4,0,0).
    const Vector3D projection = (Dot(w, line.direction) / (length * length)) * line.direction;
    if (t) {
        *t = projection.Length() / length;
        if (Dot(projection, line.direction) < 0)
            *t = -*t;
    }
    return line.origin + projection;
}

double Distance(const Point3D& p, const Line3D& line)
{
    // The cross product's length is the parallelogram's area, and dividing by the base length
    // gives its height.
    return Cross(line.direction, p - line.origin).Length() / line.direction.Length();
}

} // namespace ns_Geometry
