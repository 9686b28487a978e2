#pragma once
// RaceTrack: the whole description of a race track — its centre line, the
// tube sections along it, the cross-section shapes the tube is built from and
// a small header — and its binary file (track/track_file.h).
// The editor builds tracks with z up; the game rotates a loaded track into
// its y-up frame once per race (RotateIntoGameFrame).
#include "core/custom_vertex.h"
#include "core/dyn_array.h"
#include "track/cross_section_shapes.h"
#include "track/spline.h"
#include "track/track_section.h"
#include "track/tube_segment.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct TrackFile;

class RaceTrack {
public:
    // Width of the two sections of a fresh track (the default track's ring
    // lasts until the editor first resamples it to TrackSection::kDefaultWidth).
    static constexpr double kNewTrackWidth = 20.0;
    // Sections are reserved and grown in steps of this many.
    static constexpr int kSectionStep = 2000;
    // Spacing of resampled sections, in length units.
    static constexpr double kMinSectionSpacing = 1.0;
    static constexpr double kMaxSectionSpacing = 15.0;

    // Element 0 is the centre line; the others are only carried through
    // load and save.
    DynArray<Spline> m_Splines;
    DynArray<TubeSegment> m_TubeSegments;
    // Tube sections in increasing u.
    DynArray<TrackSection> m_Sections{kSectionStep, kSectionStep};
    DynArray<CustomVertexXYZCUV> m_Shapes[kShapeCount];
    char m_Name[20] = "Test Track";   // NUL-terminated
    int32_t m_HeaderValue1 = 3;       // stored and loaded, not interpreted
    int32_t m_HeaderValue2 = 4;       // stored and loaded, not interpreted
    char m_Music[20] = "music000.mp3"; // NUL-terminated; stored, not interpreted
    // Graphics group holding the tube's pieces once the mesh is built; -1 before.
    int m_Mesh = -1;

    // The default track: three empty splines, the tube segment (0, 2), two
    // sections (u 0 and 1, width 20), the three shapes, the default header.
    RaceTrack();

    // Clears the splines to a single empty one and restores the default
    // sections and tube segment. Shapes, header and m_Mesh stay as they are.
    void Reset();

    // Reads a track file (a data-file path, opened through NativePath),
    // checking it against the bounds of TrackFile. Like
    // the game and the editor expect, it does not reset first: each stored
    // spline i appends one empty spline and fills the spline at index i, so
    // after Reset a file with S splines leaves S + 1, the last one empty.
    // A missing, truncated or malformed file returns false, stores a one-line
    // reason in `whyNot` (if not null; the caller adds the file name when it
    // tells the user) and leaves the track Reset.
    bool Load(const std::string& fileName, std::string* whyNot = nullptr);
    // Load from `size` bytes at `data` instead of a file; same results.
    bool LoadFromMemory(const uint8_t* data, size_t size, std::string* whyNot = nullptr);
    // Writes the track file: every spline (empty ones too), every section.
    // The old file is replaced only once the new one is complete, so a
    // false result (reason in `whyNot`) leaves it intact. Shows nothing:
    // the editor tells the user "Save successful!" after a true result.
    bool Save(const std::string& fileName, std::string* whyNot = nullptr) const;

    // The centre line (spline 0). Valid as long as the track; moves if
    // m_Splines grows (a Load).
    Spline& CentreLine() { return m_Splines[0]; }
    const Spline& CentreLine() const { return m_Splines[0]; }
    // Editor edits. Each keeps the track within the bounds of TrackFile, so
    // that whatever the editor builds can be saved, loaded and given a tube:
    // an edit that would leave them (a point beyond TrackFile::kMaxCoordinate,
    // more than TrackFile::kMaxControlPoints points, a centre line longer than
    // TrackFile::kMaxLength or needing more than TrackFile::kMaxSections
    // sections) returns false with a one-line reason in `whyNot` (if not
    // null) and leaves the track as it was.
    // Appends a control point to the centre line, then resamples.
    bool AddControlPoint(const ns_Geometry::Point3D& point, std::string* whyNot = nullptr);
    // Moves centre-line control point `index` to `point`, re-measures and
    // resamples.
    bool MoveControlPoint(int index, const ns_Geometry::Point3D& point, std::string* whyNot = nullptr);
    // After a control point was moved in place: re-measures the centre line
    // and resamples. On false the point stays moved (the caller puts it
    // back, as MoveControlPoint does) and the sections stay as they were.
    bool ControlPointMoved(std::string* whyNot = nullptr);

    // Editor: regenerates the sections along the centre line, width 50 each,
    // 15 length units apart on straights and down to 1 unit where the
    // tangent turns (spacing = cube of the cosine of the turn over the next
    // 15 units), from u = 0 to a last section at exactly 1. A centre line
    // longer than TrackFile::kMaxLength, or one needing more than
    // TrackFile::kMaxSections sections, keeps the old sections and gives
    // false (reason in `whyNot`). Otherwise true: nothing changes with fewer
    // than three control points, and a centre line of length 0 gets just
    // the sections at u 0 and 1.
    bool ResampleSections(std::string* whyNot = nullptr);
    // Game: width of the section nearest to u among the two around it (the
    // later one on a tie); 50 when no section lies beyond u.
    double WidthAt(double u) const;
    // Game: turns the centre line from the editor's z-up frame into the
    // game's y-up frame, (x, y, z) -> (x, -z, y). Sections are unchanged.
    void RotateIntoGameFrame();

private:
    // Control points in all splines together.
    int TotalControlPoints() const;
    // Replaces the sections with the two of a fresh track.
    void SetNewTrackSections();
    // Puts what a parsed file holds into the track (the spline rule above).
    void Apply(const TrackFile& file);
    // The track as file content.
    TrackFile ToFile() const;
};
