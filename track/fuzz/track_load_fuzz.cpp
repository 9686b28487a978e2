// Feeds arbitrary bytes to the track loader: it must reject what it cannot
// read without crashing, reading past the end or allocating without bound,
// and leave the track usable either way. What it accepts must save back to
// a file of the same size that loads to the same content.
#include "track/race_track.h"
#include "track/track_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckSavedFormRoundTrips(const uint8_t* data, size_t size)
{
    TrackFile file;
    if (!ParseTrackFile(data, size, file))
        return;
    const std::vector<uint8_t> saved = SerializeTrackFile(file);
    TrackFile again;
    if (saved.size() != size || !ParseTrackFile(saved.data(), saved.size(), again)
        || SerializeTrackFile(again) != saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RaceTrack track;
    track.Reset();
    std::string whyNot;
    const bool loaded = track.LoadFromMemory(data, size, &whyNot);
    // A failed load leaves the reset track and says why.
    if (!loaded && (whyNot.empty() || track.m_Splines.Count() != 1 || track.m_Sections.Count() != 2))
        std::abort();
    // Whatever was loaded can be evaluated and queried.
    const Spline& centre = track.CentreLine();
    double u = 0.0;
    centre.GetPoint(0.5);
    centre.GetTangent(1.01);
    centre.Locate(ns_Geometry::Point3D(1, 2, 3), u);
    track.WidthAt(0.5);
    CheckSavedFormRoundTrips(data, size);
    return 0;
}
