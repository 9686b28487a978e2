/*
 * Implements the body's own operations: queuing commands, moving the body together with its
 * volume's centre, and placing it on the track. Placement fills the follower's fields and runs one
 * Advance. The result then becomes both the current and the previous pose.
 */
#include "physics/rigid_body.h"

#include "physics/physics_constants.h"

#include <limits>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

void RigidBody::AddForce(int type, const Vector3D& vector, const Point3D& point, double magnitude)
{
    // Force stores point before vector, the reverse of the argument order.
    forces.push_back(Force{type, point, vector, magnitude});
}

void RigidBody::SetPosition(const Point3D& p)
{
    position = p;
    if (boundVol)
        boundVol->SetCenter(p);
}

void RigidBody::PlaceOnTrack(double angle, double t, double hoverOffset, const Spline& track, double drag)
{
    TrackFollower& f = follower;
    f.previousT = 0.0;
    f.t = t;
    f.previousAngle = 0.0;
    f.angle = angle;
    f.track = track;
    // For t = 0.01 on a track of length L, distance is 0.01 L.
    f.distance = t * f.track.GetLength();
    f.centre = f.track.GetPoint(t);
    f.up = Vector3D(0, 1, 0);
    f.hoverOffset = hoverOffset;
    // A drag of 0 (pickups) means no limit at all.
    f.maxSpeed = f.baseMaxSpeed = drag != 0.0 ? kDragSpeedFactor / drag : std::numeric_limits<double>::infinity();
    f.bobPhase = 0.0;
    f.bobStep = kBobStep;
    f.bobAmplitude = kBobAmplitude;

    // Advance uses up the queued forces and overwrites previousT and previousAngle with the values
    // just set.
    f.Advance(*this);

    orientation = f.orientation;
    SetPosition(f.UpdatePosition(false));
    // With the previous pose equal to the current one, the first collision sweep starts from the
    // placement itself.
    previousPosition = position;
    previousLinearVelocity = linearVelocity;
    previousAngularVelocity = angularVelocity;
    previousOrientation = orientation;
}
