/*
 * Finds when two oriented boxes, each moving through one step, first touch. BoxesOverlapAt runs a
 * separating-axis test on both poses at a step fraction t. SweepBoxAgainstBox bisects the fraction
 * over [0, 1], looking for a moment when the boxes do not overlap but corners of one lie within
 * kContactBand of the other. At that moment it writes the time, pose, contact point and contact
 * normal into both StepMotion objects. Every helper samples poses through OrientationAt and
 * PositionAt, so tests at the same t see the same poses.
 */
#include "geometry/box_box_sweep.h"

#include "geometry/box_pose.h"
#include "geometry/collision_constants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ns_Geometry {

namespace {

// Corners of one box that touch another, and the nearest points of the other.
struct CornerContacts {
    // Both lists are pushed together, so entry i of each describes the same contact and the two
    // lengths always match.
    std::vector<Point3D> touchingCorners;
    std::vector<Point3D> touchedPoints;
};

CornerContacts FindCornerContacts(const Box3D& x, const StepMotion& motionX, const Box3D& y,
                                  const StepMotion& motionY, double t)
{
    const Quaternion orientationY = motionY.OrientationAt(t);
    const Point3D positionY = motionY.PositionAt(t);
    const Vector3D axes[3] = {Rotate(orientationY, Vector3D(1, 0, 0)), Rotate(orientationY, Vector3D(0, 1, 0)),
                              Rotate(orientationY, Vector3D(0, 0, 1))};
    const Vector3D extents = y.HalfExtents();
    CornerContacts contacts;
    for (const Point3D& corner : BoxCornersAt(x, motionX, t)) {
        const Vector3D offset = corner - positionY;
        double cutSquared = 0.0;
        Point3D nearest = positionY;
        // The part of each local coordinate beyond y's half extent is the distance outside y. For
        // example, local 3 against extent 2 adds 1 to cutSquared and clamps to 2. A corner inside
        // y gives cutSquared 0, which also counts as touching.
        for (int k = 0; k < 3; ++k) {
            const double local = Dot(offset, axes[k]);
            const double clamped = std::clamp(local, -extents[k], extents[k]);
            cutSquared += (local - clamped) * (local - clamped);
            nearest += clamped * axes[k];
        }
        if (std::sqrt(cutSquared) < kContactBand) {
            contacts.touchingCorners.push_back(corner);
            contacts.touchedPoints.push_back(nearest);
        }
    }
    return contacts;
}

// Callers pass only non-empty lists. The sum of offsets from the origin, divided by the count, is
// the centroid.
Point3D Average(const std::vector<Point3D>& points)
{
    Vector3D sum;
    for (const Point3D& point : points)
        sum += point - Point3D();
    return Point3D() + sum / static_cast<double>(points.size());
}

// The normal of the box's face plane nearest to the motion's contact point;
// ties keep the earlier face.
Vector3D NearestFaceNormal(const Box3D& box, const StepMotion& motion, double t)
{
    double nearest = kInitialMinimum;
    Vector3D normal;
    for (const Plane3D& face : BoxFacePlanes(BoxCornersAt(box, motion, t))) {
        const double distance = std::fabs(SignedDistance(motion.contactPoint, face));
        if (distance < nearest) {
            nearest = distance;
            normal = Normal(face);
        }
    }
    return normal;
}

// Writes the time and the pose at t. The caller sets contactNormal separately.
void RecordPose(StepMotion& motion, double t, const Point3D& contactPoint)
{
    motion.timeOfImpact = t;
    motion.resolvedOrientation = motion.OrientationAt(t);
    motion.resolvedPosition = motion.PositionAt(t);
    motion.contactPoint = contactPoint;
}

// Cheap rejection using the boxes' stored centres. Each box is bounded by a sphere whose radius is
// its half-extent length, so centres farther apart than the two radii combined cannot overlap.
bool SphereBoundsOverlap(const Box3D& a, const Box3D& b)
{
    const Vector3D d = b.center - a.center;
    const double reach = a.HalfExtents().Length() + b.HalfExtents().Length();
    return Dot(d, d) < reach * reach;
}

// Faster motion gets more rounds. The count is both angular speeds, plus both travel distances
// scaled by kStepRate, plus 1, truncated. For example, two still boxes give a limit of 1, so one
// round.
int SearchRounds(const StepMotion& motionA, const StepMotion& motionB)
{
    const double limit = motionA.angularVelocity.Length() + motionB.angularVelocity.Length() +
                         (kStepRate * (motionA.endPosition - motionA.startPosition)).Length() +
                         (kStepRate * (motionB.endPosition - motionB.startPosition)).Length() + 1;
    // Also keeps a NaN or huge limit from overflowing the conversion.
    if (!(limit < kMaxBoxSearchRounds))
        return kMaxBoxSearchRounds;
    return static_cast<int>(limit);
}

} // namespace

bool BoxesOverlapAt(const Box3D& a, const StepMotion& motionA, const Box3D& b, const StepMotion& motionB,
                    double t)
{
    // Work in A's frame: T is the offset between the centres and R(i, j) the
    // cosine between A's axis i and B's axis j, both seen from A.
    const Quaternion toFrameA = motionA.OrientationAt(t).Inverse();
    const Quaternion relative = toFrameA * motionB.OrientationAt(t);
    // The sign of T does not matter, because every test below compares absolute values.
    const Vector3D T = Rotate(toFrameA, motionA.PositionAt(t) - motionB.PositionAt(t));
    const Matrix3D R = relative.ToMatrix3D();
    const Vector3D ea = a.HalfExtents();
    const Vector3D eb = b.HalfExtents();

    // On each candidate axis, the projected distance between centres is compared with the sum of
    // the two boxes' projected radii. If the distance is larger, that axis separates the boxes.
    for (int i = 0; i < 3; ++i)  // A's face axes
        if (std::fabs(T[i]) > ea[i] + eb[0] * std::fabs(R(i, 0)) + eb[1] * std::fabs(R(i, 1)) +
                                  eb[2] * std::fabs(R(i, 2)))
            return false;
    for (int j = 0; j < 3; ++j)  // B's face axes
        if (std::fabs(T[0] * R(0, j) + T[1] * R(1, j) + T[2] * R(2, j)) >
            ea[0] * std::fabs(R(0, j)) + ea[1] * std::fabs(R(1, j)) + ea[2] * std::fabs(R(2, j)) + eb[j])
            return false;
    // For the axis A_i x B_j, both projections are written using entries of R only, so no cross
    // product is formed.
    for (int i = 0; i < 3; ++i)  // the nine edge-cross axes
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            if (std::fabs(T[i2] * R(i1, j) - T[i1] * R(i2, j)) >
                ea[i1] * std::fabs(R(i2, j)) + ea[i2] * std::fabs(R(i1, j)) + eb[j1] * std::fabs(R(i, j2)) +
                    eb[j2] * std::fabs(R(i, j1)))
                return false;
        }
    // No axis separated the boxes. Equality counts as overlap, because every test uses a strict >.
    return true;
}

bool SweepBoxAgainstBox(const Box3D& a, StepMotion& motionA, const Box3D& b, StepMotion& motionB)
{
    // Overlap at the start of the step is reported as a hit without writing a pose or contact into
    // either motion.
    if (BoxesOverlapAt(a, motionA, b, motionB, 0.0))
        return true;
    if (!SphereBoundsOverlap(a, b))
        return false;

    const int rounds = SearchRounds(motionA, motionB);
    double from = 0.0;
    double to = 1.0;
    for (int round = 0; round < rounds; ++round) {
        // mid lies kBisectionFactor of the way from from to to.
        const double mid = from + (to - from) * kBisectionFactor;
        if (BoxesOverlapAt(a, motionA, b, motionB, mid)) {
            to = mid;  // already inside each other: the contact lies earlier
            continue;
        }
        // X's corners touch Y: X's motion gets the corners, Y's the points on Y.
        StepMotion* motionX = &motionA;
        StepMotion* motionY = &motionB;
        // A's corners are tried against B first. Only if none touch are B's corners tried against
        // A, with the two motion pointers swapped to match.
        CornerContacts contacts = FindCornerContacts(a, motionA, b, motionB, mid);
        if (contacts.touchingCorners.empty()) {
            std::swap(motionX, motionY);
            contacts = FindCornerContacts(b, motionB, a, motionA, mid);
        }
        // Neither box touches the other at mid, so the contact lies later and the lower bound
        // moves up.
        if (contacts.touchingCorners.empty()) {
            from = mid;
            continue;
        }
        // The box whose corners touch gets the centroid of those corners. The other box gets the
        // centroid of the nearest points on itself.
        RecordPose(*motionX, mid, Average(contacts.touchingCorners));
        RecordPose(*motionY, mid, Average(contacts.touchedPoints));
        // Each box's normal comes from its own face plane nearest to its own contact point,
        // evaluated at the same mid.
        motionA.contactNormal = NearestFaceNormal(a, motionA, mid);
        motionB.contactNormal = NearestFaceNormal(b, motionB, mid);
        return true;
    }
    // All rounds ran without finding a touching moment. The result is no hit, and the motions keep
    // what they held before.
    return false;
}

} // namespace ns_Geometry
