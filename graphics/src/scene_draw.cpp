#include "scene_draw.h"

#include "graphics/gr_light.h"
#include "light_table.h"
#include "mesh_gpu.h"
#include "mesh_table.h"
#include "particle_table.h"
#include "scene_state.h"
#include "shader_draw.h"
#include "texture_gpu.h"

namespace {

// Bindings the single-light rule fills (docs/effects.md).
enum SingleLightBinding { kLightPosition = 0, kLightColour1 = 1, kLightExtra = 7, kLightRange = 8,
                          kObjectPosition = 9, kObjectPreviousPosition = 10 };
constexpr int kSingleLightMinBindings = 8; // "more than 7"

const GrLight* LightFor(const GrObject& object, const GrMesh& mesh)
{
    if (object.lights[0])
        return object.lights[0];
    const GrVec3 centre = GrVec3TransformCoord({mesh.centre[0], mesh.centre[1], mesh.centre[2]}, object.translation);
    return GrGetLight(NearestLight(centre));
}

void BindSingleLight(GrEffect& effect, const GrLight& light)
{
    SetBinding(effect, light.position, 12, kLightPosition);
    for (int c = 0; c < 6; ++c)
        SetBinding(effect, light.colors[c], 16, kLightColour1 + c);
    SetBinding(effect, &light.extra, 4, kLightExtra);
    SetBinding(effect, &light.range, 4, kLightRange);
}

void BindPositions(GrEffect& effect, const GrObject& object)
{
    SetBinding(effect, object.translation.m[3], 12, kObjectPosition);
    SetBinding(effect, object.previousTranslation.m[3], 12, kObjectPreviousPosition);
}

// 0-2 positions, 3-5 / 6-8 / 9-11 colours 1-3 of each light, 12-14 ranges.
void BindThreeLights(GrEffect& effect, const GrLight* const lights[3])
{
    for (int k = 0; k < 3; ++k) {
        SetBinding(effect, lights[k]->position, 12, k);
        for (int c = 0; c < 3; ++c)
            SetBinding(effect, lights[k]->colors[c], 16, 3 + 3 * k + c);
        SetBinding(effect, &lights[k]->range, 4, 12 + k);
    }
}

void DrawObject(const GrObject& object, GrMesh& mesh, LightRule rule)
{
    DrawWithShader(*mesh.shader, ObjectWorldMatrix(object), rule,
                   [&](const EffectProgram& program) { DrawMeshSubsets(*mesh.m_pXFile, program); });
}

// A screen overlay (HUD sprites, the editor's cursor): every pass of its
// technique draws without the depth test, so it must come after the scene it
// lies over, whatever group the scene's objects are in. Group 0 holds the
// scene's backgrounds (the menu's and the screens' full-screen pictures),
// which draw the same way but belong behind what follows them: they are
// drawn in order, never as overlays.
bool IsOverlay(int group, const GrShader& shader)
{
    const EffectTechnique* technique = TechniqueOf(shader);
    if (group == 0 || !technique || technique->passes.empty())
        return false;
    for (const EffectPass& pass : technique->passes)
        if (pass.depthTest)
            return false;
    return true;
}

void DrawGroup(int group, bool threeLights, bool passPositions, bool overlays)
{
    for (const auto& object : Scene().groups.Drawn(group)) {
        GrMesh* mesh = MeshAt(object->mesh);
        if (!mesh || !mesh->shader || !mesh->shader->m_pEffect || !mesh->m_pXFile)
            continue;
        if (IsOverlay(group, *mesh->shader) != overlays)
            continue;
        GrEffect& effect = *mesh->shader->m_pEffect;
        LightRule rule = LightRule::None;
        // An object without all three lights assigned falls back to the
        // single-light rule rather than reading an empty slot.
        if (threeLights && object->lights[0] && object->lights[1] && object->lights[2]) {
            BindThreeLights(effect, object->lights);
            rule = LightRule::Three;
        } else {
            const GrLight* light = LightFor(*object, *mesh);
            if (light && static_cast<int>(effect.bindings.size()) >= kSingleLightMinBindings) {
                BindSingleLight(effect, *light);
                rule = LightRule::Single;
            }
            if (passPositions && (object->flags & kObjectPassPositions))
                BindPositions(effect, *object);
        }
        DrawObject(*object, *mesh, rule);
    }
}

} // namespace

void GrDrawObjectGroups(int lightingMode)
{
    const bool raceView = lightingMode == 1;
    // The scene in group order, then the overlays in group order on top of it.
    for (bool overlays : {false, true})
        for (int group = 0; group < Scene().groups.DrawnGroupCount(); ++group)
            DrawGroup(group, raceView && group == 0, !raceView, overlays);
    glBindVertexArray(0);
}

void GrInitializeScene()
{
    ResetSceneTables();
    Scene().textures.SetRoot("Data\\");
}

void GrShutdownScene()
{
    ResetSceneTables();
    DeleteWhiteTexture();
    DeleteParticleRenderer();
}
