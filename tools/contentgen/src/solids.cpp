/*
 * Builds closed solids from rings of points: Loft joins each pair of consecutive rings with two
 * triangles per edge and caps both ends, Slab thickens a flat outline into a two-ring loft, and
 * EllipseRing and MirrorX make the rings and outlines. Each triangle goes through
 * AddFacingTriangle with a point inside the solid and the caller's uv box.
 */
#include "solids.h"

#include <cmath>

namespace {

Vec3 Centroid(const std::vector<Vec3>& points)
{
    Vec3 sum;
    for (const Vec3& p : points)
        sum = sum + p;
    // Expects at least one point.
    return sum * (1.0f / static_cast<float>(points.size()));
}

void Cap(Mesh& mesh, const std::vector<Vec3>& ring, Vec3 inside, int material, const Box& uvBox)
{
    Vec3 centre = Centroid(ring);
    for (size_t i = 0; i < ring.size(); ++i)
        mesh.AddFacingTriangle(centre, ring[i], ring[(i + 1) % ring.size()], inside, material, uvBox);
}

} // namespace

std::vector<Vec3> EllipseRing(Vec3 centre, float rx, float ry, int n, float phase)
{
    std::vector<Vec3> ring;
    for (int i = 0; i < n; ++i) {
        float a = phase + 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        ring.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a), centre.z});
    }
    return ring;
}

// Needs at least two rings, since rings[1] is read, and no ring shorter than the first; each
// band's inside point is the midpoint of its two ring centroids.
void Loft(Mesh& mesh, const std::vector<std::vector<Vec3>>& rings, int material, const Box& uvBox)
{
    for (size_t s = 0; s + 1 < rings.size(); ++s) {
        const auto& a = rings[s];
        const auto& b = rings[s + 1];
        Vec3 inside = (Centroid(a) + Centroid(b)) * 0.5f;
        for (size_t i = 0; i < a.size(); ++i) {
            size_t j = (i + 1) % a.size();
            // Degenerate ring points (a tip) give zero-area triangles; skip them.
            if (Dot(Cross(b[i] - a[i], a[j] - a[i]), Cross(b[i] - a[i], a[j] - a[i])) > 1e-10f)
                mesh.AddFacingTriangle(a[i], b[i], a[j], inside, material, uvBox);
            if (Dot(Cross(b[j] - a[j], b[i] - a[j]), Cross(b[j] - a[j], b[i] - a[j])) > 1e-10f)
                mesh.AddFacingTriangle(a[j], b[i], b[j], inside, material, uvBox);
        }
    }
    // Caps face away from the solid; a cap pulled to a point has no area and is left out.
    auto capIfOpen = [&](const std::vector<Vec3>& ring, Vec3 neighbour) {
        Vec3 c = Centroid(ring);
        float spread = 0;
        for (const Vec3& p : ring)
            spread = std::fmax(spread, Dot(p - c, p - c));
        // spread is the largest squared distance from the centroid, so a ring whose points all lie
        // within 0.001 of it gets no cap; a cap's inside point is halfway towards the neighbouring
        // ring's centroid.
        if (spread > 1e-6f)
            Cap(mesh, ring, c + (neighbour - c) * 0.5f, material, uvBox);
    };
    capIfOpen(rings.front(), Centroid(rings[1]));
    capIfOpen(rings.back(), Centroid(rings[rings.size() - 2]));
}

void Slab(Mesh& mesh, const std::vector<Vec3>& outline, Vec3 thickness, int material, const Box& uvBox)
{
    std::vector<Vec3> front, back;
    for (const Vec3& p : outline) {
        // The outline sits midway, so a thickness of 0.35 in y puts the two faces at -0.175 and
        // +0.175 around it.
        front.push_back(p - thickness * 0.5f);
        back.push_back(p + thickness * 0.5f);
    }
    Loft(mesh, {front, back}, material, uvBox);
}

std::vector<Vec3> MirrorX(const std::vector<Vec3>& points)
{
    std::vector<Vec3> mirrored;
    for (const Vec3& p : points)
        mirrored.push_back({-p.x, p.y, p.z});
    return mirrored;
}
