#pragma once
// Solids: the few convex building blocks the models are made of, added to a
// Mesh as flat-shaded triangles facing outwards.
#include "mesh.h"

#include <vector>

// A closed loop of n points around `centre`, in the x-y plane at centre.z:
// a polygon (ellipse for large n) with half-extents rx, ry, first point at
// angle `phase` (radians from +x towards +y).
std::vector<Vec3> EllipseRing(Vec3 centre, float rx, float ry, int n, float phase = 0);

// Joins consecutive rings (same point count, same order around) with bands of
// quads and closes both ends with flat caps. Each band must be convex around
// its own centre line, which holds for the hulls, pods and fins built here.
void Loft(Mesh& mesh, const std::vector<std::vector<Vec3>>& rings, int material, const Box& uvBox);

// A convex flat outline extruded by `thickness` (half to each side).
void Slab(Mesh& mesh, const std::vector<Vec3>& outline, Vec3 thickness, int material, const Box& uvBox);

// The same points with x negated: the other side of a symmetric craft.
std::vector<Vec3> MirrorX(const std::vector<Vec3>& points);
