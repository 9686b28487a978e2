/*
 * Owns the scene's lights as heap objects in a growable table, indexed by insertion order. Callers
 * add lights, fetch them by index, move them all by one matrix, and pick the nearest one or three
 * for a point. Indices stay valid until LightTableClear empties the table.
 */
#include "light_table.h"

#include "graphics/gr_light.h"

#include "core/dyn_array.h"

#include <cassert>
#include <memory>

namespace {

// Held by pointer so that objects' light slots survive the table growing.
DynArray<std::unique_ptr<GrLight>> g_Lights;

float SquaredDistance(const GrVec3& p, const GrLight& light)
{
    const float dx = p.x - light.position[0];
    const float dy = p.y - light.position[1];
    const float dz = p.z - light.position[2];
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

// Colours come in as 0–255 channels and are stored as 0–1 floats. The returned index is the new
// light's position in the table.
int GrAddLight(const float* position, float range, const GrLightColor colors[6], float extra)
{
    assert(position && colors);
    auto light = std::make_unique<GrLight>();
    GrSetLightPosition(position, light.get());
    for (int i = 0; i < 6; ++i) {
        light->colors[i][0] = colors[i].red / 255.0f;
        light->colors[i][1] = colors[i].green / 255.0f;
        light->colors[i][2] = colors[i].blue / 255.0f;
        light->colors[i][3] = colors[i].alpha / 255.0f;
    }
    light->range = range;
    light->extra = extra;
    g_Lights.Append(std::move(light));
    return g_Lights.Count() - 1;
}

GrLight* GrGetLight(int index)
{
    // An out-of-range index, negative included, gives null rather than failing.
    if (index < 0 || index >= g_Lights.Count())
        return nullptr;
    return g_Lights[index].get();
}

void GrSetLightPosition(const float* position, GrLight* light)
{
    assert(position && light);
    for (int i = 0; i < 3; ++i)
        light->position[i] = position[i];
}

void GrTransformLights(const double* matrix16)
{
    assert(matrix16);
    const GrMatrix m = GrMatrixFromDoubles(matrix16);
    for (auto& light : g_Lights) {
        // Each position is taken through the full transform, including the divide by w.
        const GrVec3 moved = GrVec3TransformCoord({light->position[0], light->position[1], light->position[2]}, m);
        light->position[0] = moved.x;
        light->position[1] = moved.y;
        light->position[2] = moved.z;
    }
}

int LightCount() { return g_Lights.Count(); }

void LightTableClear() { g_Lights.Clear(); }

int NearestLight(const GrVec3& p)
{
    int nearest = -1;
    float nearestDistance = 0;
    for (int i = 0; i < g_Lights.Count(); ++i) {
        const float d = SquaredDistance(p, *g_Lights[i]);
        // The strict < keeps the earlier light when distances tie.
        if (nearest < 0 || d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
    }
    return nearest;
}

bool SelectThreeLights(const GrVec3& p, int slots[3])
{
    if (g_Lights.Empty())
        return false;
    float distances[3];
    // All three slots start at light 0, so with a single light every slot holds 0. For example,
    // with distances 4, 1 and 9 for lights 0, 1 and 2, light 1 beats slot 0 and light 2 beats
    // none, giving slots 1, 0, 0.
    const float d0 = SquaredDistance(p, *g_Lights[0]);
    for (int s = 0; s < 3; ++s) {
        slots[s] = 0;
        distances[s] = d0;
    }
    for (int i = 1; i < g_Lights.Count(); ++i) {
        const float d = SquaredDistance(p, *g_Lights[i]);
        for (int s = 0; s < 3; ++s) {
            if (d < distances[s]) {
                slots[s] = i;
                distances[s] = d;
                break;
            }
        }
    }
    return true;
}
