#pragma once
// The light table seen from inside the library: counting, clearing and the
// nearest-light selections objects are drawn with.
#include "graphics/gr_light.h"
#include "graphics/gr_matrix.h"

int LightCount();

// Deletes every light (GrResetScene); pointers to lights become invalid.
void LightTableClear();

// Index of the light nearest to p (smallest squared distance, the first one
// on ties), or -1 when there are no lights.
int NearestLight(const GrVec3& p);

// The three-light selection for p: slots start at light 0; walking lights
// 1..count-1, a light nearer than slot 0's replaces slot 0, else one nearer
// than slot 1's replaces slot 1, else one nearer than slot 2's replaces slot
// 2. (So a light only ever replaces the first slot it beats.) Returns false,
// leaving slots untouched, when there are no lights.
bool SelectThreeLights(const GrVec3& p, int slots[3]);
