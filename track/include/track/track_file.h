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
    // Only the centre line is used; the other splines are carried along.
    // Past this count a file is taken as hostile: each empty spline costs
    // about 1 KB in memory against 4 bytes on disk.
    static constexpr int kMaxSplines = 65536;
    // Far above any real track; bounds what a load reads into memory.
    static constexpr int64_t kMaxFileSize = 64 * 1024 * 1024;

    char name[kTextSize] = {};  // always NUL-terminated
    int32_t headerValue1 = 0;
    int32_t headerValue2 = 0;
    char music[kTextSize] = {}; // always NUL-terminated
    std::vector<std::vector<ns_Geometry::Point3D>> splines;
    std::vector<TrackSection> sections;
};

// Decodes `size` bytes at `data` into `out`. Every count is checked against
// the bytes that remain before anything is allocated; a short file, a
// negative or oversized count, or bytes after the trailer fail. On failure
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

// Writes `file` to `path` (through NativePath) without ever leaving a
// half-written file: the bytes go to a temporary file in the same folder,
// which replaces the old file only once it is complete. False with a reason
// in `whyNot` on any failure, with the old file untouched.
bool WriteTrackFile(const std::string& path, const TrackFile& file, std::string* whyNot = nullptr);
