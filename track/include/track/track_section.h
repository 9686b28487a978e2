#pragma once
// TrackSection: one ring of the tube, at length fraction u of the centre line.
// It is also the 40-byte record of the track file (offsets in comments);
// the file is written field by field, so the in-memory padding never leaks.
#include <cstdint>

struct TrackSection {
    // Width of a section nobody has given a width yet (twice the tube radius).
    static constexpr double kDefaultWidth = 50.0;

    int32_t reserved = 0;         // offset 0, always 0; offset 4 is padding
    double u = 0.0;               // offset 8: length fraction, 0 to 1
    double width = kDefaultWidth; // offset 16: tube width in length units
    double reserved1 = 0.0;       // offset 24, always 0
    double reserved2 = 0.0;       // offset 32, always 0
};

static_assert(sizeof(TrackSection) == 40, "sections mirror the 40-byte file record");
