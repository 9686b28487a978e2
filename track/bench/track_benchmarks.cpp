// Cost of measuring, resampling and loading tracks.
#include "track/race_track.h"
#include "track/track_file.h"

#include "../tests/test_tracks.h"

#include <benchmark/benchmark.h>

using ns_Geometry::Point3D;

namespace {

Spline SplineThrough(const std::vector<Point3D>& points)
{
    Spline spline;
    spline.AddPoints(points.data(), static_cast<int>(points.size()));
    return spline;
}

// Measuring a 24-point track of a few thousand units, as every edit does.
void BM_ComputeLengthsOrdinaryTrack(benchmark::State& state)
{
    Spline spline = SplineThrough(OrdinaryTrackPoints());
    for (auto _ : state) {
        spline.ComputeLengths();
        benchmark::DoNotOptimize(spline.m_Length);
    }
}
BENCHMARK(BM_ComputeLengthsOrdinaryTrack);

// The worst case the depth bound allows: coordinates so large that no
// stretch ever meets the tolerance, so every segment halves to the bound.
void BM_ComputeLengthsHugeCoordinates(benchmark::State& state)
{
    Spline spline = SplineThrough(CirclePoints(1e15, 3));
    for (auto _ : state) {
        spline.ComputeLengths();
        benchmark::DoNotOptimize(spline.m_Length);
    }
}
BENCHMARK(BM_ComputeLengthsHugeCoordinates)->Unit(benchmark::kMillisecond);

// Resampling a loop of length 1500 (about 100 sections), as every drag frame does.
void BM_ResampleSections(benchmark::State& state)
{
    RaceTrack track;
    track.Reset();
    for (const Point3D& p : CirclePoints(240, 16))
        track.CentreLine().m_Points.Append(p);
    track.CentreLine().ComputeLengths();
    for (auto _ : state) {
        track.ResampleSections();
        benchmark::DoNotOptimize(track.m_Sections.Count());
    }
}
BENCHMARK(BM_ResampleSections);

// Loading a track of `points` control points and its sections from memory.
void BM_LoadFromMemory(benchmark::State& state)
{
    RaceTrack source;
    source.Reset();
    for (const Point3D& p : CirclePoints(2000, static_cast<int>(state.range(0))))
        source.CentreLine().m_Points.Append(p);
    source.ControlPointMoved();
    TrackFile file;
    for (const Spline& spline : source.m_Splines)
        file.splines.emplace_back(spline.m_Points.begin(), spline.m_Points.end());
    file.sections.assign(source.m_Sections.begin(), source.m_Sections.end());
    const std::vector<uint8_t> bytes = SerializeTrackFile(file);
    for (auto _ : state) {
        RaceTrack track;
        track.Reset();
        benchmark::DoNotOptimize(track.LoadFromMemory(bytes.data(), bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadFromMemory)->Arg(16)->Arg(256);

// The slowest file within the bounds: the most control points, on a loop
// just short of the length limit, and the most sections.
void BM_LoadLargestTrack(benchmark::State& state)
{
    TrackFile file;
    file.splines.push_back(CirclePoints(TrackFile::kMaxLength / 6.3, TrackFile::kMaxControlPoints));
    for (int j = 0; j < TrackFile::kMaxSections; ++j) {
        TrackSection section;
        section.u = double(j) / (TrackFile::kMaxSections - 1);
        file.sections.push_back(section);
    }
    const std::vector<uint8_t> bytes = SerializeTrackFile(file);
    for (auto _ : state) {
        RaceTrack track;
        track.Reset();
        if (!track.LoadFromMemory(bytes.data(), bytes.size()))
            state.SkipWithError("the largest track did not load");
    }
}
BENCHMARK(BM_LoadLargestTrack)->Unit(benchmark::kMillisecond);

// The worst click: a tight zigzag so near the section limit that the next
// point is refused after a full resample.
void BM_AddControlPointRefusedAtTheSectionLimit(benchmark::State& state)
{
    RaceTrack track;
    track.Reset();
    int i = 0;
    while (track.AddControlPoint(Point3D(i * 2.0, (i % 2) * 20.0, 0)))
        ++i;
    const Point3D refused(i * 2.0, (i % 2) * 20.0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(track.AddControlPoint(refused));
}
BENCHMARK(BM_AddControlPointRefusedAtTheSectionLimit)->Unit(benchmark::kMillisecond);

} // namespace
