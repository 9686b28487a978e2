// What a preview or race start costs on the CPU: building the tube mesh of
// tracks of growing length (sections 15 units apart on the straights).
#include "track/race_track.h"
#include "tube/tube_mesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// A round track of `points` control points on a circle of the given radius.
RaceTrack RoundTrack(int points, double radius)
{
    RaceTrack track;
    track.CentreLine().SetUp(ns_Geometry::Vector3D(0, 0, 1));
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        track.CentreLine().AddPoint(ns_Geometry::Point3D(radius * std::cos(a), radius * std::sin(a), 0));
    }
    track.ResampleSections();
    return track;
}

void BM_MakeTubeMesh(benchmark::State& state)
{
    const RaceTrack track = RoundTrack(24, static_cast<double>(state.range(0)));
    TubeMesh mesh;
    for (auto _ : state) {
        MakeTubeMesh(track, mesh);
        benchmark::DoNotOptimize(mesh.vertices.Data());
    }
    state.counters["sections"] = track.m_Sections.Count();
    state.counters["vertices"] = mesh.vertices.Count();
}
BENCHMARK(BM_MakeTubeMesh)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
