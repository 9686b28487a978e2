/*
 * Holds the one scene state for the process and empties its tables back to the initial state. The
 * reset frees particle systems first, then objects, meshes, effects and textures. The public reset
 * also empties the light table.
 */
#include "scene_state.h"

#include "graphics/gr_scene.h"
#include "light_table.h"
#include "mesh_table.h"
#include "particle_table.h"

SceneState& Scene()
{
    static SceneState state;
    return state;
}

void ResetSceneTables()
{
    SceneState& scene = Scene();
    scene.particles.clear(); // before the objects they are attached to
    scene.groups.Reset();
    for (auto& mesh : scene.meshes)
        ReleaseMesh(*mesh);
    scene.meshes.clear();
    scene.effects.ReleaseAll();
    scene.textures.ReleaseAll();
}

void GrResetScene()
{
    ResetSceneTables();
    LightTableClear();
}

// A null folder sets an empty root, so texture file names are then used as given.
void GrSetTextureRoot(const char* strFolder) { Scene().textures.SetRoot(strFolder ? strFolder : ""); }

int GrEffectCount() { return Scene().effects.EffectCount(); }

int GrTextureCount() { return Scene().textures.EntryCount(); }
