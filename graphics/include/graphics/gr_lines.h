#pragma once
// Lines and points queued for the current frame. They are drawn after the
// objects and the text with the projection only (no camera: world and view
// are identity), in their vertex colours, and then dropped.
#include "core/custom_vertex.h"

// Queues a line list: vertex pairs (0,1), (2,3), ...; an odd last vertex is
// ignored. The vertices are copied, so the caller's array may go at once.
// Nothing is queued for a null array or a count below 1.
void GrDrawLines(const CustomVertexXYZCUV* vertices, int count);

// Queues count points, each drawn 5 pixels wide. Copied like GrDrawLines.
void GrDrawPoints(const CustomVertexXYZCUV* vertices, int count);
