/*
 * Draws one piece of geometry through a shader instance, once per pass of its technique. Before
 * each pass it selects that pass's program and sets its render states, matrices and effect
 * bindings.
 */
#include "shader_draw.h"

#include "camera_list.h"
#include "device.h"
#include "platform/message_box.h"

void DrawWithShader(GrShader& shader, const GrMatrix& world, LightRule rule,
                    const std::function<void(const EffectProgram&)>& drawPass)
{
    if (!shader.m_pEffect || !PrepareEffectPrograms(*shader.m_pEffect))
        return;
    GrEffect& effect = *shader.m_pEffect;
    int technique = effect.m_pEffect->FindTechnique(shader.m_strTechnique);
    if (technique < 0) {
        if (!shader.reportedTechnique)
            ShowMessageBox("FAILURE: m_pEffect->m_pEffect->SetTechnique(m_strTechnique)", shader.m_strTechnique.c_str());
        shader.reportedTechnique = true;
        // Falling back to technique 0 still draws the object, and reportedTechnique stays set, so
        // the message box appears once per shader instance.
        technique = 0;
    }
    const auto& passes = effect.m_pEffect->techniques[technique].passes;
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const EffectProgram& program = UsePassProgram(effect.programs[technique][pass], rule);
        ApplyPassStates(passes[pass]);
        SetProgramMatrices(program, world, CameraViewMatrix(), DeviceProjection());
        ApplyBindings(effect, program);
        drawPass(program);
    }
}
