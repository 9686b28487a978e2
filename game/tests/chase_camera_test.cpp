// The chase camera's views, read back from the recording graphics.
#include "game/ai_manager.h"
#include "game/chase_camera.h"
#include "game/game_object.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

namespace {

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

// These turn a camera record's three doubles into geometry types, so they compare directly with
// body positions and the racer's up vector.
Point3D P(const double* xyz) { return {xyz[0], xyz[1], xyz[2]}; }
Vector3D V(const double* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

void ExpectNear(const Point3D& a, const Point3D& b, double tolerance = 1e-9)
{
    EXPECT_NEAR((a - b).Length(), 0.0, tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                                  << ", " << b.y << ", " << b.z << ")";
}

// Every test calls PlaceRacer first, since it alone creates the racer, its body and the camera
// handle the other helpers dereference.
class ChaseCameraTest : public PhysicsFixture {
protected:
    // A racer of radius 2 at length fraction t, moved by one thrust step
    // so that its previous and current poses differ.
    void PlaceRacer(double t)
    {
        m_Racer = std::make_unique<Racer>(OBJECT_FIRE_FORCE, "Fire Force", m_Seams.services, &m_AI);
        m_Racer->body = PhysicsManager::CreateBody();
        RigidBody& body = *m_Racer->body;
        body.dynamic = true;
        body.radius = 2.0;
        body.thrustAcceleration = 600.0;
        body.dragCoefficient = 1.0;
        m_Racer->Place(0.7, t, 20.0, m_Track.CentreLine());
        body.AddForce(FORCE_THRUST, {}, {}, 0.0);
        PhysicsManager::Step();
        m_Racer->Refresh(-1);
        // The camera is added after the racer's Refresh, so it starts at kEye, kAt and kUp, and a
        // test can tell whether a later call moved it.
        m_Camera = m_Seams.graphics.GetCamera(m_Seams.graphics.AddCamera(kEye, kAt, kUp));
    }
    void Update() { UpdateChaseCamera(*m_Racer, m_Camera, m_Track.CentreLine(), m_Seams.graphics, m_Seams.random); }
    RecordedCamera& Camera() { return *m_Seams.graphics.Camera(m_Camera); }
    // This is the racer's camera offset direction turned by the body's previous orientation: mode
    // 0 puts the eye 34 along it, and the hood view looks 18 against it.
    Vector3D OffsetDirection() const
    {
        return m_Racer->body->previousOrientation.ToMatrix3D() * m_Racer->cameraOffsetDirection;
    }

    // The up vector is a unit vector (0.36 + 0.64 = 1), which the no-change test expects to find
    // untouched.
    static constexpr double kEye[3] = {0, 0, 0}, kAt[3] = {0, 0, 1}, kUp[3] = {0.6, 0.8, 0};
    RecordingServices m_Seams;
    AIManager m_AI{m_Seams.random};
    // A circle of radius 1000 / 2π is 1000 round, so a 50-unit step along the spline is about 0.05
    // of its length.
    RaceTrack m_Track = CircleRaceTrack(1000.0 / (2.0 * std::numbers::pi), 24); // length close to 1000
    std::unique_ptr<Racer> m_Racer;
    GrCamera* m_Camera = nullptr;
};

TEST_F(ChaseCameraTest, ModeZeroLooksTenAboveTheRacerFromBehindAndAbove)
{
    PlaceRacer(0.3);
    Update();
    const RigidBody& body = *m_Racer->body;
    // Mode 0 aims 10 along up from the current position but places the eye off the previous
    // position, and it uses no random draws.
    EXPECT_EQ(P(Camera().at), body.position + 10.0 * m_Racer->up);
    ExpectNear(P(Camera().eye), body.previousPosition + 34.0 * OffsetDirection());
    EXPECT_EQ(V(Camera().up), m_Racer->up);
    EXPECT_EQ(m_Seams.random.drawCount, 0u);
    // Behind (against the track direction) and above (along up).
    const Vector3D back = P(Camera().eye) - body.previousPosition;
    EXPECT_LT(Dot(back, body.follower.track.GetTangent(body.follower.previousT)), -30.0);
    EXPECT_GT(Dot(back, m_Racer->up), 5.0);

    m_Racer->cameraMode = 7;
    Update();
    EXPECT_EQ(P(Camera().at), body.position + 10.0 * m_Racer->up) << "an unknown mode is mode 0";
}

TEST_F(ChaseCameraTest, ADamagedRacerShakesTheTargetWithThreeDrawsInTheOrderXYZ)
{
    PlaceRacer(0.3);
    m_Racer->damaged = true;
    // Assigning a new ScriptedRandom replaces the draws and resets drawCount to 0 before the
    // update.
    m_Seams.random = ScriptedRandom({0, 199, 257});
    Update();
    const Vector3D u = m_Racer->up;
    const Vector3D offset = P(Camera().at) - m_Racer->body->position;
    // The draws are used in x, y, z order: draw 0 gives the x factor 9 instead of 10, 199 gives
    // y's 7.01, and 257 gives z's 8.43.
    EXPECT_NEAR(offset.x, 9.0 * u.x, 1e-12);
    EXPECT_NEAR(offset.y, 7.01 * u.y, 1e-12);
    EXPECT_NEAR(offset.z, (10.0 - 1.57) * u.z, 1e-12);
    EXPECT_EQ(m_Seams.random.drawCount, 3u);
}

TEST_F(ChaseCameraTest, HoodViewLooksForwardFromThePreviousPosition)
{
    PlaceRacer(0.3);
    m_Racer->cameraMode = 1;
    Update();
    const RigidBody& body = *m_Racer->body;
    EXPECT_EQ(P(Camera().eye), body.previousPosition);
    ExpectNear(P(Camera().at), body.previousPosition - 18.0 * OffsetDirection());
    EXPECT_NEAR((P(Camera().at) - P(Camera().eye)).Length(), 18.0, 1e-9);
    EXPECT_EQ(V(Camera().up), m_Racer->up);
}

TEST_F(ChaseCameraTest, ModesTwoAndThreeKeepTheUpVectorTheCameraHad)
{
    PlaceRacer(0.3);
    m_Racer->cameraMode = 1;
    Update();
    const Vector3D hoodUp = V(Camera().up);
    // The racer's up is changed after the hood update, so modes 2 and 3 are seen to keep the
    // camera's existing up rather than copy the new one.
    m_Racer->up = {0, -1, 0}; // the racer has turned since
    for (int mode : {2, 3}) {
        m_Racer->cameraMode = mode;
        Update();
        EXPECT_EQ(V(Camera().up), hoodUp) << mode;
    }
    m_Racer->cameraMode = 2;
    Update();
    // Mode 2 aims at the position itself, not 10 above it, while its eye is placed as in mode 0.
    EXPECT_EQ(P(Camera().at), m_Racer->body->position);
    ExpectNear(P(Camera().eye), m_Racer->body->previousPosition + 34.0 * OffsetDirection());
}

TEST_F(ChaseCameraTest, TrackViewNearTheStartLooksFromBeforeTheFinishLine)
{
    PlaceRacer(0.005);
    m_Racer->cameraMode = 3;
    Update();
    const Spline& line = m_Track.CentreLine();
    const Point3D& p = m_Racer->body->position;
    double u = 0;
    line.Locate(p, u);
    ASSERT_LT(u, 50.0 / line.GetLength()) << "close enough to the start for the wrap";
    // The eye is 50 units back along the line: with u near 0.005 and a length near 1000, u - 0.05
    // + 1 is about 0.955, which wraps to before the finish.
    const Point3D eye = line.GetPoint(u - 50.0 / line.GetLength() + 1.0);
    EXPECT_EQ(P(Camera().eye), eye);
    ExpectNear(P(Camera().at), p + (eye - p).Normalized() + 10.0 * line.GetTangent(u));
    EXPECT_GT(u - 50.0 / line.GetLength() + 1.0, 0.94);
}

TEST_F(ChaseCameraTest, AFinishedRacerWithADriverIsSeenFromTheFrontEvenPastTheLine)
{
    PlaceRacer(0.998);
    m_Racer->agent = m_AI.CreateAgent();
    m_Racer->cameraMode = 1;
    Update();
    const RigidBody& body = *m_Racer->body;
    const Spline& line = m_Track.CentreLine();
    double u = 0;
    line.Locate(body.position, u);
    // At u near 0.998, looking 10 units ahead gives about 0.998 + 0.01 = 1.008, past the end of
    // the line.
    const double ahead = u + 10.0 / line.GetLength();
    ASSERT_GT(ahead, 1.0) << "the look-ahead runs past the end of the track";
    ExpectNear(P(Camera().eye), body.previousPosition + 10.0 * m_Racer->up + 34.0 * line.GetTangent(ahead));
    EXPECT_EQ(P(Camera().at), body.position);
    EXPECT_EQ(V(Camera().up), m_Racer->up);
    EXPECT_GT(Dot(P(Camera().eye) - body.position, line.GetTangent(u)), 30.0) << "ahead of the racer";
}

TEST_F(ChaseCameraTest, NoBodyNoCameraOrNoCentreLineChangesNothing)
{
    PlaceRacer(0.3);
    // A racer without a body, an empty Spline and a null camera are each passed in turn, and none
    // of them may move the recorded camera.
    Racer bodiless(OBJECT_FIRE_FORCE, "Fire Force", m_Seams.services, nullptr);
    UpdateChaseCamera(bodiless, m_Camera, m_Track.CentreLine(), m_Seams.graphics, m_Seams.random);
    UpdateChaseCamera(*m_Racer, m_Camera, Spline(), m_Seams.graphics, m_Seams.random);
    UpdateChaseCamera(*m_Racer, nullptr, m_Track.CentreLine(), m_Seams.graphics, m_Seams.random);
    EXPECT_EQ(P(Camera().eye), P(kEye));
    EXPECT_EQ(P(Camera().at), P(kAt));
    EXPECT_EQ(V(Camera().up), V(kUp));
}

TEST_F(ChaseCameraTest, ThePlayersRefreshMovesCameraZero)
{
    PlaceRacer(0.3);
    // A Refresh naming an id other than the body's leaves camera 0 alone; one naming the body's id
    // moves it to mode 0's target.
    m_Racer->Refresh(static_cast<int>(m_Racer->body->id) + 1);
    EXPECT_EQ(P(Camera().eye), P(kEye)) << "another racer's refresh leaves the camera";
    m_Racer->body->id = 4;
    m_Racer->Refresh(4);
    EXPECT_EQ(P(Camera().at), m_Racer->body->position + 10.0 * m_Racer->up);
}

} // namespace
