// One physics step of a race: 4 racers driving and 30 pickups on the wall of
// a 40-point track.
#include "geometry/sphere3d.h"
#include "physics/physics_manager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace ns_Geometry;

namespace {

Spline RaceTrack()
{
    Spline spline;
    for (int i = 0; i < 40; ++i) {
        // a takes 40 equal steps round a full turn; for i = 10, a = pi/2 and the point is about
        // (0, -40, 400), since 40 * sin(3pi/2) = -40.
        const double a = 2.0 * std::numbers::pi * i / 40;
        // A wavy loop of about 3 km, so the tangent and the frame vary.
        spline.AddPoint(Point3D(500 * std::cos(a), 40 * std::sin(3 * a), 400 * std::sin(a)));
    }
    return spline;
}

void BM_PhysicsStep(benchmark::State& state)
{
    PhysicsManager::Acquire();
    const Spline track = RaceTrack();
    std::vector<RigidBody*> racers;
    for (int i = 0; i < 4; ++i) {
        RigidBody* racer = PhysicsManager::CreateBody();
        racer->id = i;
        racer->dynamic = true;
        racer->thrustAcceleration = 30.0;
        racer->strafeAcceleration = 2.0;
        racer->boundVol = std::make_unique<Sphere3D>(Point3D(), 5.0);
        // The racers start at angles 0, 0.8, 1.6 and 2.4 radians, t from 0 to 0.03, and 20 from
        // the centre curve; a drag of 1.5 gives a speed limit of 300 / 1.5 = 200.
        racer->PlaceOnTrack(i * 0.8, 0.01 * i, 20.0, track, 1.5);
        racers.push_back(racer);
    }
    for (int i = 0; i < 30; ++i) {
        RigidBody* pickup = PhysicsManager::CreateBody();
        pickup->id = 4 + i;
        pickup->boundVol = std::make_unique<Sphere3D>(Point3D(), 3.0);
        // A drag of 0 leaves pickups unlimited, but they are not dynamic, so the step never moves
        // them; they only pair with racers.
        pickup->PlaceOnTrack(i * 2.1, i / 30.0, 25.0, track, 0.0);
    }

    // Each thrust adds 30 / 60 = 0.5 to a racer's forward speed per step, up to 200.
    for (auto _ : state) {
        for (RigidBody* racer : racers) {
            racer->AddForce(FORCE_THRUST, Vector3D(), Point3D(), 0.0);
            racer->AddForce(FORCE_STRAFE_PLUS, Vector3D(), Point3D(), 0.0);
        }
        PhysicsManager::Step();
    }
    // Release deletes every body, so the pointers in racers dangle after it.
    PhysicsManager::Release();
}

} // namespace

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);
