#pragma once
// TrackFollower: the part of a body that binds it to the track. The body sits
// at the point of the track's centre curve a fraction t along it, turned by
// `angle` about the track direction and hung `hoverOffset` away from the
// curve. Speeds are along the track (forward) and about it (angular).
#include "geometry/geometry.h"
#include "track/spline.h"

#include <limits>

struct RigidBody;

class TrackFollower {
public:
    // One step of the motion model (kPhysicsStep seconds): turns the body's
    // queued forces into forward and angular speeds within the limits,
    // empties the queue, advances distance and angle (wrapped once), and sets
    // the body's velocity vectors, the centre point and the orientation.
    // Saves the body's and the follower's previous values first.
    void Advance(RigidBody& body);
    // The body position for the current state: centre - up * hoverOffset,
    // plus the bob oscillation (+-kBobAmplitude) when `bob` is true.
    ns_Geometry::Point3D UpdatePosition(bool bob) const;
    // Recomputes orientation and up from t and angle. The body's x, y, z axes
    // are the track's side, up and forward directions turned by the angle.
    void UpdateOrientation();
    // Returns to the previous t and angle and puts the body there (position
    // without bob, orientation); velocities are left alone.
    void Rewind(RigidBody& body);
    // A boost: the speed limit becomes `speed` and the body moves at it along the track.
    void SetSpeed(double speed, RigidBody& body);
    // Ends a boost: the limit returns to the one set at placement.
    void ResetMaxSpeed();

    Spline track;                  // the body's own copy of the centre curve; L = its length
    ns_Geometry::Point3D centre;   // centre-curve point at t
    ns_Geometry::Vector3D up;      // unit; points from the body towards the centre curve
    ns_Geometry::Quaternion orientation;
    double previousT = 0.0;
    double t = 0.0; // fraction of the track length, 0..1
    double previousDistance = 0.0;
    double distance = 0.0; // along the track, 0..L
    double previousAngle = 0.0;
    double angle = 0.0;       // radians, 0..2pi
    double hoverOffset = 0.0; // distance of the body from the centre curve
    double maxSpeed = 0.0;     // limit of both speeds; +infinity when the drag is 0
    double baseMaxSpeed = 0.0; // the limit set at placement
    double bobPhase = 0.0;     // radians
    double bobStep = 0.0;      // added to bobPhase every step
    double bobAmplitude = 0.0;
    bool boosted = false;

private:
    // Wraps distance into 0..L and angle into 0..2pi, once each way.
    void WrapDistanceAndAngle();
};
