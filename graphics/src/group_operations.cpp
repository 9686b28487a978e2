// The facade's operations over whole groups: batch changes of the distinct
// meshes of a group, cutting triangle lists into objects, triangle search
// and light assignment.
#include <algorithm>
#include <cassert>

#include "graphics/gr_objects.h"
#include "light_table.h"
#include "mesh_geometry.h"
#include "mesh_table.h"
#include "scene_state.h"

namespace {

// Applies operation once to every distinct mesh of the drawn group.
template <typename Operation>
void ForEachDistinctMesh(int group, Operation operation)
{
    for (int index : Scene().groups.DistinctMeshes(group))
        if (GrMesh* mesh = MeshAt(index))
            operation(*mesh);
}

// One object from a run of indices: the run's distinct vertices in order of
// first appearance, and the run rewritten to index them.
void CreateObjectFromRun(const DynArray<CustomVertexXYZCUV>& vertices, const DynArray<uint16_t>& indices, int first,
                         int count, int group)
{
    std::vector<uint16_t> listed; // original index of each gathered vertex
    std::vector<uint16_t> run;
    std::vector<CustomVertexXYZCUV> gathered;
    for (int i = first; i < first + count; ++i) {
        const uint16_t original = indices[i];
        if (original >= vertices.Count())
            return; // an index past the vertex list: the run is unusable
        auto found = std::find(listed.begin(), listed.end(), original);
        if (found == listed.end()) {
            listed.push_back(original);
            gathered.push_back(vertices[original]);
            found = listed.end() - 1;
        }
        run.push_back(static_cast<uint16_t>(found - listed.begin()));
    }
    GrCreateObjectFromVertices(gathered.data(), static_cast<int>(gathered.size()), run.data(),
                               static_cast<int>(run.size()), group);
}

} // namespace

void GrSetGroupTexture(int material, const char* strFile, int group)
{
    assert(strFile);
    if (strFile)
        ForEachDistinctMesh(group, [&](GrMesh& mesh) { SetMeshTexture(mesh, material, strFile); });
}

void GrSetGroupShader(const char* strShader, const char* strTechnique, int group)
{
    assert(strShader && strTechnique);
    if (strShader && strTechnique)
        ForEachDistinctMesh(group, [&](GrMesh& mesh) { SetMeshShader(mesh, strShader, strTechnique); });
}

void GrTransformGroup(const double* pMat, int group)
{
    assert(pMat);
    if (!pMat)
        return;
    const GrMatrix matrix = GrMatrixFromDoubles(pMat);
    ForEachDistinctMesh(group, [&](GrMesh& mesh) { TransformMesh(mesh, matrix); });
}

int GrObjectsFromTriangles(const DynArray<CustomVertexXYZCUV>& vertices, const DynArray<uint16_t>& indices,
                           int polysPerObject)
{
    assert(polysPerObject > 0);
    const int group = Scene().groups.DrawnGroupCount();
    if (polysPerObject < 1)
        return group;
    // Whole triangles only; the rest (fewer than a run) is one last object.
    const int total = indices.Count() - indices.Count() % 3;
    const int runLength = 3 * std::min(polysPerObject, total / 3 + 1); // no overflow for huge counts
    for (int first = 0; first < total; first += runLength)
        CreateObjectFromRun(vertices, indices, first, std::min(runLength, total - first), group);
    return group;
}

void GrFindTriangles(const double* pPoint, const double* radius, DynArray<double>* out, int group)
{
    assert(pPoint && radius && out);
    if (!pPoint || !radius || !out)
        return;
    std::vector<double> found;
    for (const auto& object : Scene().groups.Drawn(group))
        if (const GrMesh* mesh = MeshAt(object->mesh))
            FindMeshTriangles(*mesh, pPoint, *radius, found);
    for (double value : found)
        out->Append(value);
}

void GrAssignLights(int group)
{
    for (const auto& object : Scene().groups.Drawn(group)) {
        const GrMesh* mesh = MeshAt(object->mesh);
        if (!mesh)
            continue;
        const GrVec3 centre = GrVec3TransformCoord({mesh->centre[0], mesh->centre[1], mesh->centre[2]}, object->translation);
        int slots[3];
        if (!SelectThreeLights(centre, slots))
            continue;
        for (int k = 0; k < 3; ++k)
            object->lights[k] = GrGetLight(slots[k]);
    }
}
