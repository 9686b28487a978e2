#include "game/chase_camera.h"

#include "game/game_graphics.h"
#include "game/game_object.h"
#include "game/game_random.h"
#include "physics/rigid_body.h"
#include "track/spline.h"

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

namespace {

// Distances of the views, in length units.
constexpr double kChaseDistance = 32.0; // behind (or, front view, ahead of) the racer, plus its radius
constexpr double kHoodDistance = 16.0;  // hood view: target ahead of the eye, plus the radius
constexpr double kTargetHeight = 10.0;  // chase target above the racer; front view eye height
constexpr double kFrontLookAhead = 10.0; // front view: tangent taken this far ahead
constexpr double kTrackViewBehind = 50.0; // mode 3: eye on the centre line this far behind
constexpr double kTrackViewAhead = 10.0;  // mode 3: target this far along the tangent

void Set(GameGraphics& graphics, GrCamera* camera, const Point3D& eye, const Point3D& at, const Vector3D* up)
{
    const double eyeXyz[3] = {eye.x, eye.y, eye.z};
    const double atXyz[3] = {at.x, at.y, at.z};
    graphics.SetCameraEye(camera, eyeXyz);
    graphics.SetCameraAt(camera, atXyz);
    if (up) {
        const double upXyz[3] = {up->x, up->y, up->z};
        graphics.SetCameraUp(camera, upXyz);
    }
}

// A shaken target factor: 10 - (k * 0.01 + 1) with k a draw mod 200, 7.01 to 9.0.
double ShakeFactor(GameRandom& random) { return kTargetHeight - ((random.Next() % 200) * 0.01 + 1.0); }

} // namespace

void UpdateChaseCamera(const Racer& racer, GrCamera* camera, const Spline& centreLine, GameGraphics& graphics,
                       GameRandom& random)
{
    const RigidBody* body = racer.body;
    if (!camera || !body || centreLine.PointCount() < 3)
        return;
    const double r = body->radius;
    const Point3D& p0 = body->previousPosition;
    const Point3D& p = body->position;
    const Vector3D& u = racer.up;
    const double length = centreLine.GetLength();
    const Vector3D d = body->previousOrientation.ToMatrix3D() * racer.cameraOffsetDirection;

    if (racer.agent) {
        double along = 0.0;
        centreLine.Locate(p, along);
        along += kFrontLookAhead / length;
        const Point3D eye = p0 + kTargetHeight * u + (r + kChaseDistance) * centreLine.GetTangent(along);
        Set(graphics, camera, eye, p, &u);
        return;
    }

    switch (racer.cameraMode) {
    case 1:
        Set(graphics, camera, p0, p0 - (r + kHoodDistance) * d, &u);
        break;
    case 2:
        Set(graphics, camera, p0 + (r + kChaseDistance) * d, p, nullptr);
        break;
    case 3: {
        double along = 0.0;
        centreLine.Locate(p, along);
        double behind = along - kTrackViewBehind / length;
        if (behind < 0.0)
            behind += 1.0;
        const Point3D eye = centreLine.GetPoint(behind);
        const Vector3D towardsEye = (eye - p).Normalized();
        const Point3D at = p + towardsEye + kTrackViewAhead * centreLine.GetTangent(along);
        Set(graphics, camera, eye, at, nullptr);
        break;
    }
    default: {
        Vector3D f(kTargetHeight, kTargetHeight, kTargetHeight);
        if (racer.damaged) {
            f.x = ShakeFactor(random);
            f.y = ShakeFactor(random);
            f.z = ShakeFactor(random);
        }
        const Point3D at = p + Vector3D(f.x * u.x, f.y * u.y, f.z * u.z);
        Set(graphics, camera, p0 + (r + kChaseDistance) * d, at, &u);
        break;
    }
    }
}
