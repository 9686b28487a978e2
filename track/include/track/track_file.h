#pragma once
// The binary track file ("data\gob\race00.trk"), little-endian, no magic:
//   48-byte header: name char[20], int32 value 1, int32 value 2, music char[20]
//   int32 S, then S splines: int32 n, n records of 32 bytes (8 reserved, x, y, z doubles)
//   int32 M, then M sections of 40 bytes (see TrackSection)
//   three doubles: 1.0, 9.817, 1/60 (written always, ignored when read)
// TrackFile is that content as plain data; RaceTrack converts to and from it.
#include "geometry/geometry.h"
#include "track/track_section.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TrackFile {
    static constexpr int kTextSize = 20;       // name and music, NUL included
    static constexpr int kHeaderSize = 48;
    static constexpr int kPointRecordSize = 32;
    static constexpr int kSectionRecordSize = 40;
    static constexpr int kTrailerSize = 24;
    // Bounds of what a track may hold. The shipped track has 31 control
    // points within 500 units of the origin, 236 sections and a centre line
    // 3,476 units long; the bounds lie far beyond any track made by hand and
    // keep a hostile file from costing more than milliseconds to load or edit.
    // Only the centre line is used; the other splines are carried along.
    // Past this count a file is taken as hostile: each empty spline costs
    // about 1 KB in memory against 4 bytes on disk.
    static constexpr int kMaxSplines = 65536;
    // Control points in all splines together: each is measured on load.
    static constexpr int kMaxControlPoints = 1000;
    // |x|, |y| and |z| of every control point, in length units (the editor's
    // screen spans 1024 x 768). Within it rounding stays far below the
    // length measurement's tolerance.
    static constexpr double kMaxCoordinate = 100000.0;
    // Width of a section's ring, in length units: the tube may be as wide
    // as the space its control points span (the editor makes 50).
    static constexpr double kMaxSectionWidth = kMaxCoordinate;
    // Sections of the tube: 3120 rings of the 21-vertex ring shape are the
    // most a tube mesh with 16-bit indices (65,536 vertices) can hold.
    static constexpr int kMaxSections = 3120;
    // Length of any spline, in length units: sections lie at most 15 units
    // apart, so no longer centre line can get a tube of kMaxSections sections.
    static constexpr double kMaxLength = 15.0 * (kMaxSections - 1);
    // The largest file these bounds allow, rounded up.
    static constexpr int64_t kMaxFileSize = 1024 * 1024;

    char name[kTextSize] = {};  // always NUL-terminated
    int32_t headerValue1 = 0;
    int32_t headerValue2 = 0;
    char music[kTextSize] = {}; // always NUL-terminated
    std::vector<std::vector<ns_Geometry::Point3D>> splines;
    std::vector<TrackSection> sections;
};

// True when x, y and z of `p` are numbers within TrackFile::kMaxCoordinate.
bool WithinTrackBounds(const ns_Geometry::Point3D& p);
// "lies at (x, y, z), beyond the limit of ..." for a point that is not.
std::string OutOfBoundsText(const ns_Geometry::Point3D& p);

// Decodes `size` bytes at `data` into `out`. Every count is checked against
// the bytes that remain before anything is allocated; a short file, a
// negative or oversized count, or bytes after the trailer fail, and so does
// content beyond the bounds above: a coordinate that is not a number or lies
// outside kMaxCoordinate, a spline longer than kMaxLength, a section whose u
// lies outside 0 to 1 or whose width is not above 0 and within
// kMaxSectionWidth. On failure
// returns false, leaves `out` partly filled and, if `whyNot` is not null,
// stores a one-line reason (no file name in it). Name and music are cut at
// their first NUL, at most 19 characters.
bool ParseTrackFile(const uint8_t* data, size_t size, TrackFile& out, std::string* whyNot = nullptr);

// The file's bytes for `file`. Reserved and padding bytes and the bytes after
// each text's NUL are written as zeros; text longer than 19 characters is cut.
std::vector<uint8_t> SerializeTrackFile(const TrackFile& file);

// Reads and parses the file at `path` (a data-file path, opened through
// NativePath). False with a reason in `whyNot` when it cannot be read or
// is not a valid track file.
bool ReadTrackFile(const std::string& path, TrackFile& out, std::string* whyNot = nullptr);

// Appended to a track file's name for the copy of the file a save replaced.
constexpr char kTrackBackupSuffix[] = ".bak";

// Writes `file` to `path` (through NativePath) without ever leaving a
// half-written file: the bytes go to a temporary file in the same folder,
// which replaces the old file only once it is complete. The file replaced is
// kept as path + kTrackBackupSuffix ("race00.trk.bak"), written the same
// way; an older backup goes, unless the old file already holds exactly what
// is being saved (then the backup stays as it was). False with a reason in
// `whyNot` on any failure, with the old file untouched.
bool WriteTrackFile(const std::string& path, const TrackFile& file, std::string* whyNot = nullptr);
