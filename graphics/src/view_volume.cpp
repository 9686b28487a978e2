/*
 * Derives the six planes of a view volume from a view x projection matrix and tests bounding
 * spheres against them. WorldBoundingSphere gives the sphere of a placed mesh in world units. Each
 * plane is normalised, so MayShow can compare a signed distance directly with a radius.
 */
#include "view_volume.h"

#include <algorithm>
#include <cmath>

ViewVolume::ViewVolume(const GrMatrix& viewProjection)
{
    // clip = p * M, so clip component j is column j of M applied to (p, 1).
    auto column = [&](int j, float out[4]) {
        for (int i = 0; i < 4; ++i)
            out[i] = viewProjection.m[i][j];
    };
    float x[4], y[4], z[4], w[4];
    column(0, x);
    column(1, y);
    column(2, z);
    column(3, w);
    // -w <= x <= w, -w <= y <= w, 0 <= z <= w.
    for (int i = 0; i < 4; ++i) {
        m_Planes[0][i] = w[i] + x[i];
        m_Planes[1][i] = w[i] - x[i];
        m_Planes[2][i] = w[i] + y[i];
        m_Planes[3][i] = w[i] - y[i];
        m_Planes[4][i] = z[i];
        m_Planes[5][i] = w[i] - z[i];
    }
    for (float* plane : m_Planes) {
        const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // A zero-length normal is left unscaled rather than divided by zero.
        if (length > 0)
            for (int i = 0; i < 4; ++i)
                plane[i] /= length;
    }
}

bool ViewVolume::MayShow(const GrVec3& centre, float radius) const
{
    // A sphere is culled as soon as its centre lies more than radius behind any single plane.
    for (const float* plane : m_Planes)
        if (plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3] < -radius)
            return false;
    return true;
}

void WorldBoundingSphere(const GrMesh& mesh, const GrMatrix& world, GrVec3* centre, float* radius)
{
    *centre = GrVec3TransformCoord({mesh.centre[0], mesh.centre[1], mesh.centre[2]}, world);
    // Each row's length is one axis scale, and the largest is taken. For scales (2, 1, 3) that is
    // 3, which keeps the sphere large enough.
    float scale = 0;
    for (int row = 0; row < 3; ++row)
        scale = std::max(scale, std::sqrt(world.m[row][0] * world.m[row][0] + world.m[row][1] * world.m[row][1] +
                                          world.m[row][2] * world.m[row][2]));
    *radius = mesh.radius * scale;
}
