/*
 * Turns a parsed effect into GL programs and applies them while drawing. PrepareEffectPrograms
 * builds, once per effect, one PassPrograms for each pass of every technique, in the same order as
 * the EffectSource. A pass whose GLSL mentions GR_LIGHT_RULE is compiled once per light rule with
 * that macro defined; any other pass is compiled once. Uniform uploads go to the program in use,
 * so SetProgramMatrices, SetProgramMaterial and ApplyBindings need the program that UsePassProgram
 * has just bound.
 */
#include "effect_gpu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gl_program.h"
#include "load_failure.h"
#include "platform/message_box.h"

namespace {

constexpr LightRule kLightRules[] = {LightRule::None, LightRule::Single, LightRule::Three};
constexpr char kLightRuleMacro[] = "GR_LIGHT_RULE";

// Three goes to slot 2; None and Single use their enum value as the slot.
int RuleSlot(LightRule rule)
{
    return rule == LightRule::Three ? 2 : static_cast<int>(rule);
}

std::unique_ptr<EffectProgram> BuildProgram(const EffectSource& source, const EffectPass& pass,
                                            const std::string& defines, std::string* error)
{
    const GLuint program = GlBuildProgram(pass.vertexSource.c_str(), pass.fragmentSource.c_str(), error, defines);
    if (!program)
        return nullptr;
    auto built = std::make_unique<EffectProgram>();
    built->program = program;
    built->world = glGetUniformLocation(program, "World");
    built->view = glGetUniformLocation(program, "View");
    built->projection = glGetUniformLocation(program, "Projection");
    built->materialDiffuse = glGetUniformLocation(program, "MaterialDiffuse");
    built->materialAmbient = glGetUniformLocation(program, "MaterialAmbient");
    built->materialSpecular = glGetUniformLocation(program, "MaterialSpecular");
    built->materialEmissive = glGetUniformLocation(program, "MaterialEmissive");
    built->materialPower = glGetUniformLocation(program, "MaterialPower");
    built->lightRule = glGetUniformLocation(program, "LightRule");
    for (const EffectParameter& parameter : source.parameters)
        built->parameterLocations.push_back(parameter.instance ? -1 : glGetUniformLocation(program, parameter.name.c_str()));
    // The program must be in use for the sampler uniforms below, and it stays bound on return.
    glUseProgram(program);
    // Samplers read texture stages 0 and 1.
    glUniform1i(glGetUniformLocation(program, "Texture0"), 0);
    glUniform1i(glGetUniformLocation(program, "Texture1"), 1);
    return built;
}

// False, with the error, when a program of the pass does not build.
bool BuildPass(const EffectSource& source, const EffectPass& pass, PassPrograms& programs, std::string* error)
{
    // A plain text search, so the macro anywhere in either stage, even inside a GLSL comment,
    // triggers the per-rule builds.
    const bool perRule = pass.vertexSource.find(kLightRuleMacro) != std::string::npos ||
                         pass.fragmentSource.find(kLightRuleMacro) != std::string::npos;
    if (!perRule) {
        programs.byRule[0] = BuildProgram(source, pass, {}, error);
        return programs.byRule[0] != nullptr;
    }
    for (LightRule rule : kLightRules) {
        // Prepends a define naming the rule's integer value, the same value UsePassProgram later
        // writes to the LightRule uniform.
        const std::string define =
            std::string("#define ") + kLightRuleMacro + " " + std::to_string(static_cast<int>(rule)) + "\n";
        programs.byRule[RuleSlot(rule)] = BuildProgram(source, pass, define, error);
        // Programs built before a failure stay in byRule; PrepareEffectPrograms deletes them all.
        if (!programs.byRule[RuleSlot(rule)])
            return false;
    }
    return true;
}

} // namespace

bool PrepareEffectPrograms(GrEffect& effect)
{
    // gpuFailed latches, so an effect that failed once is never compiled again.
    if (!effect.m_pEffect || effect.gpuFailed)
        return false;
    // A non-empty list means an earlier call succeeded, so building happens at most once per
    // effect.
    if (!effect.programs.empty())
        return true;
    std::string error;
    for (const EffectTechnique& technique : effect.m_pEffect->techniques) {
        auto& passes = effect.programs.emplace_back();
        for (const EffectPass& pass : technique.passes) {
            if (!BuildPass(*effect.m_pEffect, pass, passes.emplace_back(), &error)) {
                // The whole compiler log on stderr, its first line in the box.
                std::fprintf(stderr, "%s: technique %s: %s\n", effect.file.c_str(), technique.name.c_str(), error.c_str());
                DeleteEffectPrograms(effect);
                effect.gpuFailed = true;
                // Only the first line of the compiler log goes into the message, cut at the first
                // newline.
                ReportLoadFailure("D3DXCreateEffectFromFile(...)", effect.file,
                                  "technique " + technique.name + " does not compile: " + error.substr(0, error.find('\n')));
                return false;
            }
        }
    }
    return true;
}

void DeleteEffectPrograms(GrEffect& effect)
{
    for (auto& passes : effect.programs)
        for (PassPrograms& pass : passes)
            for (auto& program : pass.byRule)
                if (program && program->program)
                    glDeleteProgram(program->program);
    // clear destroys the EffectProgram objects; their GL names were deleted just above.
    effect.programs.clear();
}

void ApplyPassStates(const EffectPass& pass)
{
    if (pass.blend == EffectBlend::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha computes source * a + destination * (1 - a); additive adds source * a onto the
        // destination.
        glBlendFunc(GL_SRC_ALPHA, pass.blend == EffectBlend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    }
    if (pass.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(pass.depthWrite ? GL_TRUE : GL_FALSE);
    if (pass.cull == EffectCull::None) {
        glDisable(GL_CULL_FACE);
    } else {
        // Clockwise on screen is the front of a left-handed mesh.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        // With clockwise as the front face, CounterClockwise culls back faces (the
        // counter-clockwise ones) and Clockwise culls the clockwise front faces, so each mode
        // drops the winding it names.
        glCullFace(pass.cull == EffectCull::CounterClockwise ? GL_BACK : GL_FRONT);
    }
}

void SetProgramMatrices(const EffectProgram& program, const GrMatrix& world, const GrMatrix& view,
                        const GrMatrix& projection)
{
    // Transposed upload: GLSL then reads the rows as the library writes them.
    glUniformMatrix4fv(program.world, 1, GL_TRUE, &world.m[0][0]);
    glUniformMatrix4fv(program.view, 1, GL_TRUE, &view.m[0][0]);
    glUniformMatrix4fv(program.projection, 1, GL_TRUE, &projection.m[0][0]);
}

const EffectProgram& UsePassProgram(const PassPrograms& programs, LightRule rule)
{
    const auto& specialised = programs.byRule[RuleSlot(rule)];
    // Falls back to slot 0 when the pass has no per-rule variants; the LightRule uniform still
    // tells that shared program which rule is active.
    const EffectProgram& program = specialised ? *specialised : *programs.byRule[0];
    glUseProgram(program.program);
    glUniform1i(program.lightRule, static_cast<int>(rule));
    return program;
}

void SetProgramMaterial(const EffectProgram& program, const GrMaterial& material)
{
    glUniform4fv(program.materialDiffuse, 1, material.diffuse);
    glUniform4fv(program.materialAmbient, 1, material.ambient);
    glUniform4fv(program.materialSpecular, 1, material.specular);
    glUniform4fv(program.materialEmissive, 1, material.emissive);
    glUniform1f(program.materialPower, material.power);
}

void ApplyBindings(GrEffect& effect, const EffectProgram& program)
{
    for (GrParamBinding& binding : effect.bindings) {
        const EffectParameter& parameter = effect.m_pEffect->parameters[binding.parameter];
        const GLint location = program.parameterLocations[binding.parameter];
        // Unset bindings and instance parameters are skipped. The size check comes before the
        // location check, so an oversized value is reported even when this pass lacks the uniform.
        if (binding.floatCount == 0 || parameter.instance)
            continue;
        if (binding.floatCount > parameter.floats) {
            if (!binding.reported)
                ShowMessageBox("Cannot set float array annotation.", "ERROR");
            // The message box appears once per binding; reported suppresses it on later passes and
            // frames.
            binding.reported = true;
            continue;
        }
        if (location < 0)
            continue; // declared, but this pass does not use it
        // A shorter value sets the first components; the rest read as zero.
        float value[16] = {};
        std::copy(binding.value, binding.value + binding.floatCount, value);
        switch (parameter.floats) {
        case 1: glUniform1fv(location, 1, value); break;
        case 2: glUniform2fv(location, 1, value); break;
        case 3: glUniform3fv(location, 1, value); break;
        case 4: glUniform4fv(location, 1, value); break;
        // Any other count is 16, a mat4, uploaded transposed like the matrices in
        // SetProgramMatrices.
        default: glUniformMatrix4fv(location, 1, GL_TRUE, value); break;
        }
    }
}
