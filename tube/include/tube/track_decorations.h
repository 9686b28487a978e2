#pragma once
// Where the track's lights and lamp models go, as plain positions; the
// graphics calls that create them live in track_graphics.cpp.
#include <cstdint>
#include <vector>

class Spline;

// Every track light has this range, these colours (red, green, blue, alpha:
// the first is the ambient term, then five full whites) and extra value.
constexpr float kTrackLightRange = 75.0f;
constexpr float kTrackLightExtra = 50.0f;
// The number of lamps the editor scatters along the centre line.
constexpr int kScatteredLamps = 30;

struct Position3f {
    float x = 0, y = 0, z = 0;
};

struct TrackDecorations {
    std::vector<Position3f> lights; // one light each
    std::vector<Position3f> lamps;  // one "data\objects\light.gob" model each
};

// The length fraction of a scattered lamp for a random integer r >= 0:
// 0.1 + (r mod 100) / 100 * (0.8 - 0.1), so lamps stand between 10 % and 79 %.
double ScatteredLampFraction(uint32_t r);

// Editor: a light at every control point, a lamp at every control point but
// the first (the start stays clear), and kScatteredLamps lamps at random
// fractions drawn from a generator seeded with `seed`.
TrackDecorations PlanEditorDecorations(const Spline& centre, uint32_t seed);

// Game: a single light at the first control point, no lamps.
TrackDecorations PlanGameDecorations(const Spline& centre);
