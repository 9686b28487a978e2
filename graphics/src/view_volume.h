#pragma once
// The camera's view volume as six planes, so objects that cannot show are
// not sent to the renderer at all: on a software renderer every vertex of
// every drawn object costs time, seen or not.
#include "graphics/gr_matrix.h"
#include "mesh_record.h"

class ViewVolume {
public:
    // From view x projection (row vectors; the projection maps depth to clip
    // z from 0 to w, as the library's projections do).
    explicit ViewVolume(const GrMatrix& viewProjection);

    // False only when the sphere lies wholly outside the volume.
    bool MayShow(const GrVec3& centre, float radius) const;

private:
    float m_Planes[6][4]; // a x + b y + c z + d >= 0 inside, (a, b, c) of length 1
};

// The bounding sphere of the mesh placed by `world`, in world units: the
// box centre moved and the box's half diagonal grown by the largest scale.
void WorldBoundingSphere(const GrMesh& mesh, const GrMatrix& world, GrVec3* centre, float* radius);
