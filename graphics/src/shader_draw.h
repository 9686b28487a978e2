#pragma once
// Drawing through a shader instance: the technique's passes with their
// render states, the World/View/Projection matrices and the effect's
// bindings; the caller's routine draws the geometry once per pass.
#include <functional>

#include "effect_gpu.h"

// World is the object's matrix; View and Projection are this frame's; rule
// says how the effect's light bindings were filled for this draw. An
// effect that failed to load or build draws nothing; a missing technique
// shows "FAILURE: m_pEffect->m_pEffect->SetTechnique(m_strTechnique)"
// (caption: the technique) once per instance and draws with the first one.
void DrawWithShader(GrShader& shader, const GrMatrix& world, LightRule rule,
                    const std::function<void(const EffectProgram&)>& drawPass);
