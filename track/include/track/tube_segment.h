#pragma once
// TubeSegment: which cross-section shape the tube uses from which section on.
// Tracks have the single entry (0, 2): the ring all the way round.
#include <cstdint>

struct TubeSegment {
    int32_t firstSection = 0;
    int32_t shapeIndex = 2;
};
