#pragma once
// The library's scene tables: object groups, meshes, effects and shader
// instances, textures and texture sets, particle systems. One instance for
// the process, reached through Scene().
#include <memory>
#include <vector>

#include "effect_table.h"
#include "mesh_record.h"
#include "object_groups.h"
#include "particle_system.h"
#include "texture_table.h"

struct SceneState {
    ObjectGroups groups;
    std::vector<std::unique_ptr<GrMesh>> meshes; // objects refer to meshes by index
    EffectTable effects;
    TextureTable textures;
    std::vector<std::unique_ptr<GrParticleSystem>> particles;
};

SceneState& Scene();

// Back to the state after initialisation: no objects, meshes, effects,
// textures or particle systems; ten empty groups. GPU copies are deleted,
// so call it while the GL context (if any was used) is still current.
// The texture root is kept.
void ResetSceneTables();
