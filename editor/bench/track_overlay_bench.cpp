// The overlay is rebuilt every frame while editing: its cost for tracks of
// growing length must stay far below a 60 Hz frame (16.7 ms).
#include "editor/track_overlay.h"
#include "track/race_track.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

void BM_BuildTrackOverlay(benchmark::State& state)
{
    RaceTrack track;
    track.CentreLine().SetUp(ns_Geometry::Vector3D(0, 0, 1));
    const double radius = static_cast<double>(state.range(0));
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * std::numbers::pi * i / 24;
        track.CentreLine().AddPoint(ns_Geometry::Point3D(radius * std::cos(a), radius * std::sin(a), 0));
    }
    track.ResampleSections();
    for (auto _ : state) {
        const TrackOverlay overlay = BuildTrackOverlay(track);
        benchmark::DoNotOptimize(overlay.crossLines.data());
    }
    state.counters["sections"] = track.m_Sections.Count();
}
BENCHMARK(BM_BuildTrackOverlay)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
