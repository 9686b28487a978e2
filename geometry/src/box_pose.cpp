/*
 * Samples a box's eight corners at a step fraction of its motion and builds the six face planes
 * from them. BoxFacePlanes depends on the corner order fixed here.
 */
#include "geometry/box_pose.h"

namespace ns_Geometry {

BoxCorners BoxCornersAt(const Box3D& box, const StepMotion& motion, double t)
{
    const Vector3D h = box.HalfExtents();
    const Quaternion orientation = motion.OrientationAt(t);
    const Point3D position = motion.PositionAt(t);
    // Corners 0 to 3 form the +z face and corners 4 to 7 form the -z face, in the same order.
    // Corner i and corner i+4 therefore differ only in z.
    const Vector3D local[8] = {
        {+h.x, +h.y, +h.z}, {-h.x, +h.y, +h.z}, {-h.x, -h.y, +h.z}, {+h.x, -h.y, +h.z},
        {+h.x, +h.y, -h.z}, {-h.x, +h.y, -h.z}, {-h.x, -h.y, -h.z}, {+h.x, -h.y, -h.z},
    };
    BoxCorners corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = position + Rotate(orientation, local[i]);
    return corners;
}

BoxFaces BoxFacePlanes(const BoxCorners& c)
{
    // Three faces meet at corner 0, where all signs are +, and three meet at corner 6, where all
    // are -. Each plane's normal is the cross product of two edges from that corner, so the edge
    // order decides which way the normal points.
    return {
        Plane3D(Cross(c[1] - c[0], c[3] - c[0]), c[0]),
        Plane3D(Cross(c[4] - c[0], c[1] - c[0]), c[0]),
        Plane3D(Cross(c[3] - c[0], c[4] - c[0]), c[0]),
        Plane3D(Cross(c[7] - c[6], c[2] - c[6]), c[6]),
        Plane3D(Cross(c[2] - c[6], c[5] - c[6]), c[6]),
        Plane3D(Cross(c[5] - c[6], c[7] - c[6]), c[6]),
    };
}

} // namespace ns_Geometry
