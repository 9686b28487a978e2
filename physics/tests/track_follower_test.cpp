/*
 * Checks TrackFollower, which moves a RigidBody along a spline: how queued forces change its
 * forward and angular speeds, how distance and angle advance and wrap, and how placement,
 * orientation, bob, rewind and boost behave. Speeds are not stored as scalars: SetSpeeds writes
 * them as vectors along the track tangent, and ForwardSpeed and AngularSpeed read them back as a
 * dot product with the same tangent. Tests call Advance directly without a PhysicsManager. As the
 * cases show, each Advance applies a sixtieth of an acceleration and moves distance and angle by a
 * sixtieth of the speeds, so an acceleration of 6 changes a speed by 0.1.
 */
#include "physics/physics_constants.h"
#include "physics/rigid_body.h"

#include "track_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace ns_Geometry;

namespace {

constexpr double kPi = std::numbers::pi;

// The forward and angular speeds a body's velocity vectors stand for.
double ForwardSpeed(const RigidBody& body)
{
    const Vector3D direction = body.follower.track.GetTangent(body.follower.t);
    return Dot(body.linearVelocity, direction);
}
double AngularSpeed(const RigidBody& body)
{
    const Vector3D direction = body.follower.track.GetTangent(body.follower.t);
    return Dot(body.angularVelocity, direction);
}

// Compares component by component so that rounding in rotations can pass within a tolerance.
void ExpectNear(const Vector3D& actual, const Vector3D& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A racer with accelerations of 6 on a circle of radius 100.
class TrackFollowerTest : public testing::Test {
protected:
    // The placement's last argument of 1.0 gives a maximum speed of 300 / 1.0 = 300.
    void SetUp() override
    {
        body.thrustAcceleration = 6.0;
        body.brakeAcceleration = 6.0;
        body.strafeAcceleration = 6.0;
        body.PlaceOnTrack(0.0, 0.25, 10.0, track, 1.0); // max speed 300
    }
    // Gives the body these speeds along and about the track direction.
    void SetSpeeds(double v, double w)
    {
        const Vector3D direction = body.follower.track.GetTangent(body.follower.t);
        body.linearVelocity = direction * v;
        body.angularVelocity = direction * w;
    }

    Spline track = CircleTrack();
    RigidBody body;
};

} // namespace

TEST_F(TrackFollowerTest, ForcesChangeTheSpeedsAsQueued)
{
    struct Case {
        const char* label;
        double v, w;
        std::vector<int> forces;
        double expectedV, expectedW;
    } cases[] = {
        {"no force keeps both speeds", 1.5, -0.4, {}, 1.5, -0.4},
        {"thrust adds a sixtieth of the acceleration", 0.0, 0.0, {FORCE_THRUST}, 0.1, 0.0},
        {"two thrusts in one frame add twice", 1.0, 0.0, {FORCE_THRUST, FORCE_THRUST}, 1.2, 0.0},
        {"brake below the step clamps to zero", 0.05, 0.0, {FORCE_BRAKE}, 0.0, 0.0},
        {"brake slows forward speed", 1.0, 0.0, {FORCE_BRAKE}, 0.9, 0.0},
        {"brake turns positive angular speed towards zero", 1.0, 0.3, {FORCE_BRAKE}, 0.9, 0.2},
        {"brake stops small angular speed", 1.0, 0.05, {FORCE_BRAKE}, 0.9, 0.0},
        {"brake turns negative angular speed towards zero", 1.0, -0.3, {FORCE_BRAKE}, 0.9, -0.2},
        {"strafe plus below pi/2", 0.0, 1.5, {FORCE_STRAFE_PLUS}, 0.0, 1.6},
        {"strafe plus ignored at pi/2 and above", 0.0, 1.6, {FORCE_STRAFE_PLUS}, 0.0, 1.6},
        {"strafe minus above -pi/2", 0.0, -1.5, {FORCE_STRAFE_MINUS}, 0.0, -1.6},
        {"strafe minus ignored at -pi/2 and below", 0.0, -1.6, {FORCE_STRAFE_MINUS}, 0.0, -1.6},
        {"other types are carried and ignored", 2.0, 0.5, {6, 3}, 2.0, 0.5},
        {"forces apply in queue order", 0.0, 0.0, {FORCE_THRUST, FORCE_BRAKE, FORCE_THRUST}, 0.1, 0.0},
        {"a body never moves backwards", -2.0, 0.0, {}, 0.0, 0.0},
        {"forward speed limited by max speed", 300.0, 0.0, {FORCE_THRUST}, 300.0, 0.0},
        {"angular speed limited by max speed", 0.0, 400.0, {}, 0.0, 300.0},
        {"negative angular speed limited by max speed", 0.0, -400.0, {}, 0.0, -300.0},
    };
    // SetUp runs again for each case so that the t and speeds left by the previous case's Advance
    // are reset.
    for (const Case& c : cases) {
        SetUp();
        SetSpeeds(c.v, c.w);
        for (int type : c.forces)
            body.AddForce(type, Vector3D(), Point3D(), 0.0);
        // Forces are applied in queue order before speeds are clamped: brake turns 0.05 into 0.05
        // - 0.1, clamped to 0, and 0.3 into 0.2; 1.5 + 0.1 is 1.6, but strafe does nothing once
        // 1.6 ≥ pi/2 ≈ 1.571.
        body.follower.Advance(body);
        EXPECT_NEAR(ForwardSpeed(body), c.expectedV, 1e-12) << c.label;
        EXPECT_NEAR(AngularSpeed(body), c.expectedW, 1e-12) << c.label;
        // Advance consumes the whole queue, including types it ignores.
        EXPECT_TRUE(body.forces.empty()) << c.label << ": the step empties the queue";
    }
}

TEST_F(TrackFollowerTest, ThrustEveryStepGainsATenthUntilTheSpeedLimit)
{
    // Re-placing with a last argument of 500 divides the limit: 300 / 500 = 0.6.
    body.PlaceOnTrack(0.0, 0.25, 10.0, track, 500.0); // 300 / 500 = 0.6 per second
    EXPECT_DOUBLE_EQ(body.follower.maxSpeed, 0.6);
    // Each thrust adds 6 / 60 = 0.1 until the sixth step reaches 0.6, after which the limit holds
    // it there.
    const double expected[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.6, 0.6};
    for (double v : expected) {
        body.AddForce(FORCE_THRUST, Vector3D(), Point3D(), 0.0);
        body.follower.Advance(body);
        EXPECT_NEAR(ForwardSpeed(body), v, 1e-12);
    }
}

TEST_F(TrackFollowerTest, DistanceAndAngleAdvanceAndWrapOnce)
{
    TrackFollower& f = body.follower;
    const double length = f.track.GetLength();
    struct Case {
        const char* label;
        double distance, angle, v, w;
        double expectedDistance, expectedAngle;
    } cases[] = {
        {"plain advance", 100.0, 1.0, 6.0, 0.6, 100.1, 1.01},
        {"distance wraps past the end", length - 0.01, 1.0, 1.2, 0.0, 0.01, 1.0},
        {"angle wraps past 2 pi", 100.0, 2 * kPi - 0.005, 0.0, 0.6, 100.0, 0.005},
        {"angle wraps below 0", 100.0, 0.005, 0.0, -0.6, 100.0, 2 * kPi - 0.005},
    };
    for (const Case& c : cases) {
        f.distance = c.distance;
        // distance and t must agree, since the expectations check t as distance / length.
        f.t = c.distance / length;
        f.angle = c.angle;
        SetSpeeds(c.v, c.w);
        f.Advance(body);
        EXPECT_NEAR(f.distance, c.expectedDistance, 1e-9) << c.label;
        EXPECT_NEAR(f.t, c.expectedDistance / length, 1e-12) << c.label;
        EXPECT_NEAR(f.angle, c.expectedAngle, 1e-12) << c.label;
        // Advance stores the values from before the step as the previous pose.
        EXPECT_EQ(f.previousDistance, c.distance) << c.label;
        EXPECT_EQ(f.previousAngle, c.angle) << c.label;
    }
}

TEST_F(TrackFollowerTest, PlacementSetsTheFollowerAndMakesThePreviousPoseCurrent)
{
    const TrackFollower& f = body.follower;
    EXPECT_DOUBLE_EQ(f.t, 0.25);
    EXPECT_DOUBLE_EQ(f.distance, 0.25 * f.track.GetLength());
    EXPECT_EQ(f.maxSpeed, 300.0);
    EXPECT_EQ(f.baseMaxSpeed, 300.0);
    // bobPhase starts from zero and placement's single Advance adds one kBobStep.
    EXPECT_DOUBLE_EQ(f.bobPhase, kBobStep) << "placement runs one Advance";
    EXPECT_EQ(f.bobAmplitude, kBobAmplitude);
    // Placement makes the previous pose equal the current one, so the first step's motion starts
    // where the body was placed.
    EXPECT_EQ(body.previousPosition, body.position);
    EXPECT_NEAR((body.position - f.centre).Length(), 10.0, 1e-9) << "hangs hover offset from the curve, no bob";

    RigidBody pickup;
    pickup.boundVol = std::make_unique<Sphere3D>(Point3D(), 2.0);
    pickup.PlaceOnTrack(1.0, 0.5, 20.0, track, 0.0);
    // A last argument of 0.0 gives an infinite maximum speed.
    EXPECT_EQ(pickup.follower.maxSpeed, std::numeric_limits<double>::infinity());
    EXPECT_EQ(pickup.boundVol->GetCenter(), pickup.position) << "the volume moves with the body";

    // Without a limit from above, any speed is kept.
    const Vector3D direction = pickup.follower.track.GetTangent(pickup.follower.t);
    pickup.linearVelocity = direction * 1.0e6;
    pickup.angularVelocity = direction * 1.0e6;
    pickup.follower.Advance(pickup);
    EXPECT_NEAR(ForwardSpeed(pickup), 1.0e6, 1e-3);
    EXPECT_NEAR(AngularSpeed(pickup), 1.0e6, 1e-3);
}

TEST_F(TrackFollowerTest, BodyAxesAreTheTracksSideUpAndForwardTurnedByTheAngle)
{
    TrackFollower& f = body.follower;
    const Vector3D forward = f.track.GetTangent(f.t);
    // The side axis is the world up crossed with forward, so on this level circle the body's y
    // axis is world up.
    const Vector3D side = Cross(Vector3D(0, 1, 0), forward).Normalized();

    f.angle = 0.0;
    f.UpdateOrientation();
    ExpectNear(Rotate(f.orientation, Vector3D(1, 0, 0)), side, 1e-12, "x axis = side");
    ExpectNear(Rotate(f.orientation, Vector3D(0, 1, 0)), Vector3D(0, 1, 0), 1e-12, "y axis = up of a level track");
    ExpectNear(Rotate(f.orientation, Vector3D(0, 0, 1)), forward, 1e-12, "z axis = forward");
    ExpectNear(f.up, Vector3D(0, 1, 0), 1e-12, "up");
    const Vector3D hangAt0 = f.UpdatePosition(false) - f.centre;
    // At angle 0 the hover offset of 10 points against up, hanging the body below the curve.
    ExpectNear(hangAt0, Vector3D(0, -10, 0), 1e-12, "angle 0 hangs below the curve");

    f.angle = kPi;
    f.UpdateOrientation();
    ExpectNear(Rotate(f.orientation, Vector3D(0, 0, 1)), forward, 1e-12, "forward is unchanged by the turn");
    // A half turn of the angle puts the body 10 above the curve.
    ExpectNear(f.UpdatePosition(false) - f.centre, -1.0 * hangAt0, 1e-12, "angle pi is the opposite side");

    f.angle = kPi / 2;
    f.UpdateOrientation();
    ExpectNear(f.UpdatePosition(false) - f.centre, side * 10.0, 1e-12, "a quarter turn hangs along the side");
}

TEST(TrackFollowerVerticalTest, AVerticalTrackDirectionStillGivesAFiniteOrientation)
{
    RigidBody body;
    body.PlaceOnTrack(0.0, 0.0, 5.0, VerticalTrack(), 1.0);
    TrackFollower& f = body.follower;
    // Half-way along segment 1 the direction is exactly straight up.
    f.t = (f.track.m_Knots[0] + f.track.m_Knots[1]) / 2;
    ASSERT_EQ(f.track.GetTangent(f.t), Vector3D(0, 1, 0));

    f.UpdateOrientation();
    const Vector3D x = Rotate(f.orientation, Vector3D(1, 0, 0));
    const Vector3D z = Rotate(f.orientation, Vector3D(0, 0, 1));
    for (double c : {f.orientation.w, f.orientation.x, f.orientation.y, f.orientation.z})
        EXPECT_TRUE(std::isfinite(c));
    ExpectNear(z, Vector3D(0, 1, 0), 1e-12, "forward is up the track");
    EXPECT_NEAR(x.Length(), 1.0, 1e-12);
    EXPECT_NEAR(Dot(x, z), 0.0, 1e-12);
    // Up crossed with a vertical forward is zero, so (0, 0, -1) serves as the reference: (0, 0,
    // -1) × (0, 1, 0) = (1, 0, 0).
    ExpectNear(x, Cross(Vector3D(0, 0, -1), Vector3D(0, 1, 0)), 1e-12, "side from the (0, 0, -1) reference");
}

TEST_F(TrackFollowerTest, BobOscillatesTheHoverDistance)
{
    TrackFollower& f = body.follower;
    for (double phase : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
        f.bobPhase = phase;
        // Phase pi/2 gives 10 + kBobAmplitude, phase 3 pi/2 gives 10 - kBobAmplitude; std::abs
        // covers the length of an offset that would turn negative.
        const double expected = 10.0 + std::sin(phase) * kBobAmplitude;
        EXPECT_NEAR((f.UpdatePosition(true) - f.centre).Length(), std::abs(expected), 1e-12) << "phase " << phase;
        // UpdatePosition(false) leaves out the bob, so the hover stays at exactly 10.
        EXPECT_NEAR((f.UpdatePosition(false) - f.centre).Length(), 10.0, 1e-12) << "phase " << phase;
    }
}

TEST_F(TrackFollowerTest, RewindReturnsToThePreviousPlaceKeepingTheVelocities)
{
    TrackFollower& f = body.follower;
    SetSpeeds(30.0, 0.9);
    // The first Advance sets a known pose; the second moves on from it, so the rewind has a
    // previous pose to return to.
    f.Advance(body);
    const double startT = f.t, startAngle = f.angle;
    const Point3D startPosition = f.UpdatePosition(false);

    f.Advance(body);
    const Vector3D velocity = body.linearVelocity, spin = body.angularVelocity;
    ASSERT_NE(f.t, startT);

    // Rewind restores t, angle and distance from the previous pose, places the body without the
    // bob and copies the orientation, while the velocities stay untouched.
    f.Rewind(body);
    EXPECT_DOUBLE_EQ(f.t, startT);
    EXPECT_DOUBLE_EQ(f.angle, startAngle);
    EXPECT_DOUBLE_EQ(f.distance, startT * f.track.GetLength());
    ExpectNear(body.position - startPosition, Vector3D(), 1e-12, "position without bob");
    EXPECT_EQ(body.orientation.w, f.orientation.w);
    EXPECT_EQ(body.linearVelocity, velocity);
    EXPECT_EQ(body.angularVelocity, spin);
}

TEST_F(TrackFollowerTest, SetSpeedBoostsAndResetMaxSpeedEndsTheBoost)
{
    TrackFollower& f = body.follower;
    // A speed above the limit of 300 raises maxSpeed to it and marks the follower boosted.
    f.SetSpeed(600.0, body);
    EXPECT_TRUE(f.boosted);
    EXPECT_EQ(f.maxSpeed, 600.0);
    EXPECT_NEAR(ForwardSpeed(body), 600.0, 1e-9);
    f.Advance(body);
    EXPECT_NEAR(ForwardSpeed(body), 600.0, 1e-9) << "the boosted limit allows the boosted speed";

    // ResetMaxSpeed restores baseMaxSpeed, so the next Advance clamps the 600 back to 300.
    f.ResetMaxSpeed();
    EXPECT_FALSE(f.boosted);
    EXPECT_EQ(f.maxSpeed, 300.0);
    f.Advance(body);
    EXPECT_NEAR(ForwardSpeed(body), 300.0, 1e-9);
}
