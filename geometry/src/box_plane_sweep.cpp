#include "geometry/box_plane_sweep.h"

#include "geometry/box_pose.h"
#include "geometry/collision_constants.h"

namespace ns_Geometry {

namespace {

double MinimumDistance(const BoxCorners& corners, const Plane3D& plane)
{
    double minimum = kInitialMinimum;
    for (const Point3D& corner : corners) {
        const double distance = SignedDistance(corner, plane);
        if (distance < minimum)
            minimum = distance;
    }
    return minimum;
}

// True if at least one corner is in front of the plane and one on or behind it.
bool Straddles(const BoxCorners& corners, const Plane3D& plane)
{
    const Point3D onPlane = plane.PointOnPlane();
    const Vector3D n = Normal(plane);
    bool inFront = false;
    bool onOrBehind = false;
    for (const Point3D& corner : corners) {
        const double side = Dot(corner - onPlane, n);
        if (side > 0)
            inFront = true;
        if (side <= 0)
            onOrBehind = true;
    }
    return inFront && onOrBehind;
}

// True if no corner is behind the plane at fraction a and none is in front at b.
bool Crossed(const Box3D& box, const Plane3D& plane, const StepMotion& motion, double a, double b)
{
    if (MinimumDistance(BoxCornersAt(box, motion, a), plane) < 0)
        return false;
    return MinimumDistance(BoxCornersAt(box, motion, b), plane) <= 0;
}

// Halves [a, b] towards the first moment at which no corner is behind the
// plane and at least one is within the contact band; writes the pose there.
bool Bisect(const Box3D& box, const Plane3D& plane, StepMotion& motion, double a, double b)
{
    for (int halving = 0; halving < kMaxPlaneHalvings; ++halving) {
        const double mid = a + (b - a) * kBisectionFactor;
        double minimum = kInitialMinimum;
        Vector3D touchingSum;
        int touching = 0;
        for (const Point3D& corner : BoxCornersAt(box, motion, mid)) {
            const double distance = SignedDistance(corner, plane);
            if (distance < minimum)
                minimum = distance;
            if (minimum < 0)
                break;  // too late: the contact lies earlier
            if (distance < kContactBand) {
                touchingSum += corner - Point3D();
                ++touching;
            }
        }
        if (minimum < 0) {
            b = mid;
        } else if (touching > 0) {
            motion.timeOfImpact = mid;
            motion.resolvedOrientation = motion.OrientationAt(mid);
            motion.resolvedPosition = motion.PositionAt(mid);
            motion.contactPoint = Point3D() + touchingSum / touching;
            return true;
        } else {
            a = mid;
        }
    }
    return false;
}

// Resolves a box that already straddles the plane at fraction t by pushing
// it along the normal until its deepest corner is kClearance in front.
void PushOut(const Box3D& box, const Plane3D& plane, StepMotion& motion, double t)
{
    const BoxCorners corners = BoxCornersAt(box, motion, t);
    const Vector3D n = Normal(plane);
    const double minimum = MinimumDistance(corners, plane);
    const double push = kClearance - minimum;
    motion.resolvedPosition = motion.startPosition + n * push;
    motion.resolvedOrientation = motion.startOrientation;
    // The contact is where the deepest corners meet the plane. (Corners taken
    // after the push lie kClearance in front, outside the contact band, so
    // they cannot name it.)
    Vector3D deepestSum;
    int deepest = 0;
    for (const Point3D& corner : corners)
        if (SignedDistance(corner, plane) < minimum + kContactBand) {
            deepestSum += corner - Point3D();
            ++deepest;
        }
    motion.contactPoint = ProjectPoint(Point3D() + deepestSum / deepest, plane);
    motion.timeOfImpact = t;
}

} // namespace

bool SweepBoxAgainstPlane(const Box3D& box, const Plane3D& plane, StepMotion& motion)
{
    motion.contactNormal = Normal(plane);
    if (Straddles(BoxCornersAt(box, motion, 0.0), plane)) {
        PushOut(box, plane, motion, 0.0);
        return true;
    }
    if (Straddles(BoxCornersAt(box, motion, 1.0), plane))
        return Bisect(box, plane, motion, 0.0, 1.0);
    // Passed wholly through within the step: the moment of contact is
    // recorded, but it is not reported as a hit.
    if (Crossed(box, plane, motion, 0.0, 1.0))
        Bisect(box, plane, motion, 0.0, 1.0);
    return false;
}

} // namespace ns_Geometry
