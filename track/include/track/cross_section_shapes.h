#pragma once
// The cross-section shapes a tube can be built from. Each lies in the plane
// z = 0 with x across the track and y along the track's up direction, both in
// units of the section width; normals are zero, colour opaque white, v = 0.
#include "core/custom_vertex.h"
#include "core/dyn_array.h"

enum CrossSectionShape { kSlabShape = 0, kHalfPipeShape = 1, kRingShape = 2, kShapeCount = 3 };

// Fills `out` (emptied first) with the vertices of `shape`: 4 for the slab,
// 9 for the half pipe, 21 for the ring (radius 0.5, from the top (0, 0.5)
// clockwise seen from +z; its last vertex repeats the first with u = 1 to
// close the texture seam). Any other shape number leaves `out` empty.
void BuildCrossSectionShape(CrossSectionShape shape, DynArray<CustomVertexXYZCUV>& out);
