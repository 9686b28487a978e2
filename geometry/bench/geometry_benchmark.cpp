// The geometry calls that run many times per frame: the sphere pair test of
// the physics collision pass, point-to-segment distance of the spline, the
// triangle inside test, and the box sweeps that a box-shaped body would cost.
#include "geometry/geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace ns_Geometry;

namespace {

// Two unit spheres with centres about 1.51 apart overlap, so this times the hitting case with
// default motions.
void SphereSphereCollide(benchmark::State& state)
{
    const Sphere3D a(Point3D(0, 0, 0), 1.0);
    const Sphere3D b(Point3D(1.5, 0.2, 0), 1.0);
    StepMotion motionA;
    StepMotion motionB;
    for (auto _ : state)
        benchmark::DoNotOptimize(a.Collide(b, motionA, motionB));
}
BENCHMARK(SphereSphereCollide);

void PointToSegmentDistance(benchmark::State& state)
{
    const LineSeg3D seg(Point3D(0, 0, 0), Point3D(10, 3, -2));
    Point3D p(4, 5, 6);
    Vector3D closest;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Distance(p, seg, &closest));
        // The point moves a little each iteration so every call gets a new input.
        p.x += 1e-9;
    }
}
BENCHMARK(PointToSegmentDistance);

void TriangleContains(benchmark::State& state)
{
    const Triangle3D triangle(Point3D(0, 0, 0), Point3D(4, 0, 1), Point3D(0, 4, 2));
    // The point lies on the triangle's plane (z = x/4 + y/2 gives 0.75) and inside it, so the full
    // test runs.
    const Point3D p(1, 1, 0.75);
    for (auto _ : state)
        benchmark::DoNotOptimize(triangle.Contains(p));
}
BENCHMARK(TriangleContains);

void BoxPlaneSweepFalling(benchmark::State& state)
{
    const Box3D box(Point3D(-0.5, -0.5, -0.5), Point3D(0.5, 0.5, 0.5));
    const Plane3D ground(Vector3D(0, 1, 0), Point3D(0, 0, 0));
    // cos 0.2 with sin 0.2 about z makes a unit quaternion used as the end orientation.
    const Quaternion turn(std::cos(0.2), Vector3D(0, 0, std::sin(0.2)));
    for (auto _ : state) {
        // The motion is rebuilt each iteration because a sweep may write into it; the box falls
        // from y 1.5 to 0.2, and with half extent 0.5 it crosses the ground.
        StepMotion motion(Point3D(0, 1.5, 0), Point3D(0, 0.2, 0), Quaternion(), turn, Vector3D(), Vector3D());
        benchmark::DoNotOptimize(SweepBoxAgainstPlane(box, ground, motion));
    }
}
BENCHMARK(BoxPlaneSweepFalling);

void BoxBoxSweepApproach(benchmark::State& state)
{
    const Box3D a(Point3D(0.5, -0.5, -0.5), Point3D(1.5, 0.5, 0.5));
    const Box3D b(Point3D(1.0, -0.5, -0.5), Point3D(2.0, 0.5, 0.5));
    for (auto _ : state) {
        // Box a, centred at x 1 with half extent 0.5, sweeps from -3 to 1 towards b, which stays
        // at 1.5, and ends overlapping it.
        StepMotion motionA(Point3D(-3, 0, 0), Point3D(1, 0, 0), Quaternion(), Quaternion(), Vector3D(), Vector3D());
        StepMotion motionB(Point3D(1.5, 0, 0), Point3D(1.5, 0, 0), Quaternion(), Quaternion(), Vector3D(), Vector3D());
        benchmark::DoNotOptimize(a.Collide(b, motionA, motionB));
    }
}
BENCHMARK(BoxBoxSweepApproach);

} // namespace
