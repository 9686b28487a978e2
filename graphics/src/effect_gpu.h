#pragma once
// The GPU side of effects: one GL program per technique pass, its render
// states, and the uniforms the library feeds (matrices, material, bindings).
#include <epoxy/gl.h>

#include <vector>

#include "effect_table.h"
#include "graphics/gr_matrix.h"
#include "mesh_record.h"

// Builds the programs of every technique pass on first use (one per light
// rule for a pass whose code names GR_LIGHT_RULE). On a compile or
// link error: the log on stderr, a box (caption "ERROR", once per run)
// "FAILED: D3DXCreateEffectFromFile(...)" with the file name, the technique
// and the log's first line, and false from then on.
bool PrepareEffectPrograms(GrEffect& effect);

// Deletes the programs (GL is touched only if some were built).
void DeleteEffectPrograms(GrEffect& effect);

// Blend, depth and cull state of a pass.
void ApplyPassStates(const EffectPass& pass);

void SetProgramMatrices(const EffectProgram& program, const GrMatrix& world, const GrMatrix& view,
                        const GrMatrix& projection);

// The program of a prepared pass that draws with the rule's bindings, its
// LightRule uniform (if it has one) set to the rule. The program is in use.
const EffectProgram& UsePassProgram(const PassPrograms& programs, LightRule rule);

void SetProgramMaterial(const EffectProgram& program, const GrMaterial& material);

// Uploads every binding that has a value to its uniform, in binding order.
// Per-instance parameters are skipped (they come from the instance stream).
// A value shorter than its parameter sets its first components (the others
// read 0); a longer one shows "Cannot set float array annotation."
// ("ERROR") once for that binding and is not applied.
void ApplyBindings(GrEffect& effect, const EffectProgram& program);
