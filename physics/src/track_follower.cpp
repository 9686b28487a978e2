/*
 * Moves a body along its copy of the track spline. Advance saves the previous state, reads signed
 * forward and angular speeds from the velocity vectors, and applies each queued command. It then
 * clamps both speeds to maxSpeed, advances distance and angle, and recomputes t, the velocity
 * vectors, the centre and the orientation. UpdatePosition places the body relative to that centre.
 * Rewind returns to the values Advance saved, so it undoes only the latest Advance. SetSpeed and
 * ResetMaxSpeed change the limit that Advance clamps to.
 */
#include "physics/track_follower.h"

#include "physics/physics_constants.h"
#include "physics/rigid_body.h"

#include <cmath>
#include <numbers>

using ns_Geometry::Matrix3D;
using ns_Geometry::Point3D;
using ns_Geometry::Quaternion;
using ns_Geometry::Vector3D;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The speed a velocity vector stands for: its length, negative when it
// points against the track direction.
double SignedSpeed(const Vector3D& velocity, const Vector3D& trackDirection)
{
    const double speed = velocity.Length();
    // Velocities are stored as tangent * speed, so the sign comes from the tangent. A vector of
    // length 5 against the tangent reads as -5.
    return Dot(velocity, trackDirection) < 0 ? -speed : speed;
}

} // namespace

void TrackFollower::WrapDistanceAndAngle()
{
    const double length = track.GetLength();
    // Only one length is removed or added, so the result lands in 0..L only while a step moves
    // less than L.
    if (distance > length)
        distance -= length;
    if (distance < 0)
        distance += length;
    if (angle > kTwoPi)
        angle -= kTwoPi;
    else if (angle < 0)
        angle += kTwoPi;
}

void TrackFollower::Advance(RigidBody& body)
{
    // The bob phase also advances on the Advance run at placement.
    bobPhase += bobStep;

    body.previousPosition = body.position;
    body.previousOrientation = body.orientation;
    body.previousLinearVelocity = body.linearVelocity;
    body.previousAngularVelocity = body.angularVelocity;
    previousT = t;
    previousAngle = angle;
    previousDistance = distance;

    const Vector3D direction = track.GetTangent(t);
    // The speeds keep their old magnitudes but take their sign against the current tangent.
    double v = SignedSpeed(body.linearVelocity, direction);
    double w = SignedSpeed(body.angularVelocity, direction);

    for (const Force& force : body.forces) {
        switch (force.type) {
        case FORCE_THRUST:
            // With a thrust of 30, each queued thrust adds 0.5, and two in the queue add 1.0.
            v += body.thrustAcceleration * kPhysicsStep;
            break;
        case FORCE_BRAKE: {
            // A forward speed of zero or less becomes 0. The angular speed moves one strafe step
            // towards 0 and snaps to 0 when it is within a step.
            v = v > 0 ? v - body.brakeAcceleration * kPhysicsStep : 0.0;
            const double s = body.strafeAcceleration * kPhysicsStep;
            if (w > s)
                w -= s;
            else if (w < -s)
                w += s;
            else
                w = 0.0;
            break;
        }
        case FORCE_STRAFE_PLUS:
            // The limit is checked before adding, so w can pass it by one step. With a strafe of
            // 2, w goes from 1.56 to 1.5933.
            if (w < kStrafeSpeedLimit)
                w += body.strafeAcceleration * kPhysicsStep;
            break;
        case FORCE_STRAFE_MINUS:
            if (w > -kStrafeSpeedLimit)
                w -= body.strafeAcceleration * kPhysicsStep;
            break;
        default:
            break;
        }
    }

    // One limit bounds both speeds; a body never moves backwards along the track.
    if (v > maxSpeed)
        v = maxSpeed;
    else if (v < 0)
        v = 0.0;
    // The same maxSpeed bounds the angular speed, so a drag of 0 leaves both speeds unbounded.
    if (w > maxSpeed)
        w = maxSpeed;
    else if (w < -maxSpeed)
        w = -maxSpeed;

    // Clearing the queue here means each command acts in one step only.
    body.forces.clear();

    distance += v * kPhysicsStep;
    angle += w * kPhysicsStep;
    WrapDistanceAndAngle();
    // Because distance has already been wrapped, t stays in 0..1.
    t = distance / track.GetLength();

    const Vector3D newDirection = track.GetTangent(t);
    body.linearVelocity = newDirection * v;
    body.angularVelocity = newDirection * w;
    centre = track.GetPoint(t);
    UpdateOrientation();
}

Point3D TrackFollower::UpdatePosition(bool bob) const
{
    double offset = hoverOffset;
    if (bob)
        offset += std::sin(bobPhase) * bobAmplitude;
    return centre - up * offset;
}

void TrackFollower::UpdateOrientation()
{
    Vector3D forward = track.GetTangent(t);
    // The world up cannot make a frame with a vertical track direction.
    Vector3D reference(0, 1, 0);
    if (forward == Vector3D(0, 1, 0) || forward == Vector3D(0, -1, 0))
        reference = Vector3D(0, 0, -1);

    // side is perpendicular to the reference and the tangent, and trackUp is perpendicular to
    // both.
    const Vector3D side = Cross(reference, forward).Normalized();
    const Vector3D trackUp = Cross(forward, side).Normalized();
    forward = forward.Normalized();

    // Columns side, up, forward: the track's frame as a rotation.
    const Matrix3D frame(side.x, trackUp.x, forward.x,
                         side.y, trackUp.y, forward.y,
                         side.z, trackUp.z, forward.z);
    const Quaternion trackFrame = Quaternion::FromMatrix3D(frame);
    // A half-angle quaternion for a rotation of angle radians about forward.
    const Quaternion turn(std::cos(angle / 2), forward * std::sin(angle / 2));

    // The turn is applied after the track frame, rolling that frame about the track direction.
    orientation = turn * trackFrame;
    // up is the orientation's y axis; UpdatePosition subtracts it, so the body hangs hoverOffset
    // on the side away from it.
    up = Rotate(orientation, Vector3D(0, 1, 0)).Normalized();
}

void TrackFollower::Rewind(RigidBody& body)
{
    t = previousT;
    angle = previousAngle;
    // previousT came out of Advance already in 0..1; one wrap each way is kept anyway.
    if (t > 1)
        t -= 1;
    else if (t < 0)
        t += 1;
    distance = track.GetLength() * t;
    WrapDistanceAndAngle();
    centre = track.GetPoint(t);
    UpdateOrientation();
    // Only body.position is set, not the bounding volume's centre; callers follow with
    // SetPosition, as ApplyResponses does.
    body.position = UpdatePosition(false);
    body.orientation = orientation;
}

void TrackFollower::SetSpeed(double speed, RigidBody& body)
{
    maxSpeed = speed;
    // The body moves at speed along the current tangent, and the next Advance clamps to this same
    // new limit.
    body.linearVelocity = track.GetTangent(t) * speed;
    boosted = true;
}

void TrackFollower::ResetMaxSpeed()
{
    // The velocity is kept as it is; the next Advance clamps it to the restored limit.
    maxSpeed = baseMaxSpeed;
    boosted = false;
}
