#pragma once
// The skeleton of the track drawn over the editing view: a line across the
// track at every section, the control points, and the centre and both side
// lines. Built fresh every frame; drawing copies the vertices.
#include "core/custom_vertex.h"

#include <cstdint>
#include <vector>

class RaceTrack;

// Colours as 0xAARRGGBB.
constexpr uint32_t kCrossLineColour = 0xFFB48080;    // (180, 128, 128)
constexpr uint32_t kControlPointColour = 0xFFFFFFFF; // white
constexpr uint32_t kCentreLineColour = 0xFF0000FF;   // blue
constexpr uint32_t kOtherSideColour = 0xFF00FF00;    // green
constexpr uint32_t kSideColour = 0xFFFF0000;         // red
// The side lines are drawn this far from the centre line (times the side vector).
constexpr double kOverlaySideDistance = 25.0;

struct TrackOverlay {
    // Line list: one pair per section, and once more for section 0 to close the loop.
    std::vector<CustomVertexXYZCUV> crossLines;
    // Point list: every control point (empty without points).
    std::vector<CustomVertexXYZCUV> controlPoints;
    // Line lists of one vertex per section, only with more than two control
    // points: joined in pairs, so each shows every other gap between sections.
    std::vector<CustomVertexXYZCUV> centre;
    std::vector<CustomVertexXYZCUV> otherSide;
    std::vector<CustomVertexXYZCUV> side;
};

TrackOverlay BuildTrackOverlay(const RaceTrack& track);
