#pragma once
// GrObject: everything drawn as geometry is a placement plus a mesh of the
// mesh table. Objects are owned by the object groups; callers hold the
// pointer from creation until GrDestroyObject, GrSplitObject or GrResetScene.
#include <memory>
#include <string>
#include <vector>

#include "graphics/gr_matrix.h"
#include "hot_spot_file.h"

struct GrLight;

struct GrObject {
    GrMatrix translation = GrMatrixIdentity();         // row 3 holds the position
    GrMatrix previousTranslation = GrMatrixIdentity(); // before the latest position change
    GrMatrix rotation = GrMatrixIdentity();
    GrMatrix scale = GrMatrixIdentity(); // stored for callers; drawing ignores it
    GrMatrix extra = GrMatrixIdentity(); // stored for callers; drawing ignores it
    int flags = 0;                       // bit 0: feed position and previous position to the effect
    std::string name;                    // at most 63 characters
    int mesh = -1;                       // index into the mesh table, -1 for none
    int group = 0;
    const GrLight* lights[3] = {};       // filled by GrAssignLights
    std::vector<std::unique_ptr<GrHotSpot>> m_HotSpots;
};

constexpr int kObjectPassPositions = 1;
constexpr size_t kObjectNameMaxChars = 63;

// rotation x translation: the matrix the object is drawn with.
GrMatrix ObjectWorldMatrix(const GrObject& object);

// Row 3 of the translation matrix.
void ObjectPosition(const GrObject& object, float out[3]);

// (0, 1, 0) turned by the translation matrix with its translation zeroed.
void ObjectUpAxis(const GrObject& object, float out[3]);
