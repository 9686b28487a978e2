/*
 * Holds a track's splines, sections, tube segments and header text, and moves them between memory
 * and track files. Loading parses into a TrackFile, then Apply copies it in; a failed load resets
 * the track instead. Control-point edits touch only the centre line, then remeasure it and respace
 * the sections; if respacing refuses, the edit is undone so the points, lengths and sections agree
 * again.
 */
#include "track/race_track.h"

#include "track/track_file.h"

#include <cstring>

using ns_Geometry::Point3D;

namespace {

// The fresh track's splines: the centre line and two spare ones.
constexpr int kNewTrackSplines = 3;

// The single tube segment every track has: the ring from section 0 on.
const TubeSegment kRingAllTheWay{0, kRingShape};

bool Refuse(std::string* whyNot, const std::string& reason)
{
    if (whyNot)
        *whyNot = reason;
    return false;
}

} // namespace

// Builds three splines where Reset leaves one. Each cross-section shape is built only here; Reset
// leaves those vertex arrays as they are.
RaceTrack::RaceTrack()
{
    for (int i = 0; i < kNewTrackSplines; ++i)
        m_Splines.Append(Spline());
    m_TubeSegments.Append(kRingAllTheWay);
    SetNewTrackSections();
    for (int shape = 0; shape < kShapeCount; ++shape)
        BuildCrossSectionShape(static_cast<CrossSectionShape>(shape), m_Shapes[shape]);
}

// Gives two sections of equal width at u = 0 and u = 1. WidthAt takes the nearer section, so every
// u from 0 to just below 1 gets kNewTrackWidth.
void RaceTrack::SetNewTrackSections()
{
    m_Sections.Clear();
    TrackSection start;
    start.u = 0.0;
    start.width = kNewTrackWidth;
    TrackSection end = start;
    end.u = 1.0;
    m_Sections.Append(start);
    m_Sections.Append(end);
}

// Recreates only the centre line. m_Name, m_Music and the header values keep what they had.
void RaceTrack::Reset()
{
    m_Splines.Clear();
    m_Splines.Append(Spline());
    SetNewTrackSections();
    m_TubeSegments.Clear();
    m_TubeSegments.Append(kRingAllTheWay);
}

bool RaceTrack::Load(const std::string& fileName, std::string* whyNot)
{
    TrackFile file;
    // Even a failed load discards the current track, so the caller is left with the reset track.
    if (!ReadTrackFile(fileName, file, whyNot)) {
        Reset();
        return false;
    }
    Apply(file);
    return true;
}

bool RaceTrack::LoadFromMemory(const uint8_t* data, size_t size, std::string* whyNot)
{
    TrackFile file;
    if (!ParseTrackFile(data, size, file, whyNot)) {
        Reset();
        return false;
    }
    Apply(file);
    return true;
}

void RaceTrack::Apply(const TrackFile& file)
{
    // Copies the text arrays whole. ParseTrackFile has already zero-filled them past their
    // terminator.
    std::memcpy(m_Name, file.name, sizeof m_Name);
    m_HeaderValue1 = file.headerValue1;
    m_HeaderValue2 = file.headerValue2;
    std::memcpy(m_Music, file.music, sizeof m_Music);

    // Stored spline i goes into the spline at index i, after one empty spline
    // has been appended per stored spline: on a reset track this leaves one
    // spare empty spline at the end, which every reader accepts.
    for (size_t i = 0; i < file.splines.size(); ++i) {
        m_Splines.Append(Spline());
        const std::vector<Point3D>& points = file.splines[i];
        m_Splines[static_cast<int>(i)].AddPoints(points.data(), static_cast<int>(points.size()));
    }

    // Replaces the current sections with the file's outright; they are not respaced for the loaded
    // centre line.
    m_Sections.Clear();
    for (const TrackSection& section : file.sections)
        m_Sections.Append(section);
}

TrackFile RaceTrack::ToFile() const
{
    TrackFile file;
    std::memcpy(file.name, m_Name, sizeof file.name);
    file.name[sizeof file.name - 1] = '\0';
    file.headerValue1 = m_HeaderValue1;
    file.headerValue2 = m_HeaderValue2;
    std::memcpy(file.music, m_Music, sizeof file.music);
    file.music[sizeof file.music - 1] = '\0';
    for (const Spline& spline : m_Splines)
        file.splines.emplace_back(spline.m_Points.begin(), spline.m_Points.end());
    file.sections.assign(m_Sections.begin(), m_Sections.end());
    return file;
}

bool RaceTrack::Save(const std::string& fileName, std::string* whyNot) const
{
    return WriteTrackFile(fileName, ToFile(), whyNot);
}

// Sums points over every spline, the same total the file reader holds to kMaxControlPoints.
int RaceTrack::TotalControlPoints() const
{
    int total = 0;
    for (const Spline& spline : m_Splines)
        total += spline.PointCount();
    return total;
}

bool RaceTrack::AddControlPoint(const Point3D& point, std::string* whyNot)
{
    if (!WithinTrackBounds(point))
        return Refuse(whyNot, "the point " + OutOfBoundsText(point));
    if (TotalControlPoints() >= TrackFile::kMaxControlPoints)
        return Refuse(whyNot, "the track already has " + std::to_string(TotalControlPoints())
                                  + " control points, the most it may hold");
    Spline& centre = CentreLine();
    centre.AddPoint(point);
    // ResampleSections assigns m_Sections only on success. After a refusal the old sections still
    // stand, so only the spline needs restoring.
    if (ControlPointMoved(whyNot))
        return true;
    // The refused attempt already rewrote lengths and knots for the longer list, so they are
    // remeasured after the point is removed.
    centre.m_Points.RemoveAt(-1);
    centre.ComputeLengths();
    return false;
}

bool RaceTrack::MoveControlPoint(int index, const Point3D& point, std::string* whyNot)
{
    if (!WithinTrackBounds(point))
        return Refuse(whyNot, "the point " + OutOfBoundsText(point));
    Spline& centre = CentreLine();
    const Point3D old = centre.ControlPoint(index);
    centre.ControlPoint(index) = point;
    if (ControlPointMoved(whyNot))
        return true;
    centre.ControlPoint(index) = old;
    centre.ComputeLengths();
    return false;
}

bool RaceTrack::ControlPointMoved(std::string* whyNot)
{
    // Remeasures first, because ResampleSections reads the new length and the tangents, which
    // depend on the knots.
    CentreLine().ComputeLengths();
    return ResampleSections(whyNot);
}
