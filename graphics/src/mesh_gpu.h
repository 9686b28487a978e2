#pragma once
// The GPU copy of a mesh's geometry and the mesh draw routine.
#include "effect_gpu.h"
#include "mesh_record.h"

// Uploads the geometry when it changed since the last upload, then for each
// material: sets its colours, binds its texture set, draws its subset.
// Needs a current GL context and program.
void DrawMeshSubsets(GrXFile& geometry, const EffectProgram& program);

// Uploads the geometry when it changed since the last upload (or never was).
void UploadMeshIfStale(GrXFile& geometry);

// Deletes the GPU copy if there is one (only then is GL touched).
void DeleteMeshGpuCopy(GrXFile& geometry);
