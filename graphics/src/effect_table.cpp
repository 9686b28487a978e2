/*
 * Loads each effect file once, with its annotation file, into a table keyed by GrFileId, and hands
 * out a new shader instance per request that points at the shared effect. GetShader loads an
 * unseen file through LoadEffect, which parses the effect and lets ReadAnnotations turn the names
 * in the annotation file into bindings that SetBinding later fills. Effects and instances are held
 * by unique pointers, so their addresses survive vector growth.
 */
#include "effect_table.h"

#include <algorithm>
#include <cstring>

#include "effect_gpu.h"
#include "file_id.h"
#include "load_failure.h"
#include "platform/message_box.h"
#include "text_scanner.h"

EffectTable::~EffectTable() = default;

std::string AnnotationFileName(const std::string& effectFile)
{
    // Drops the last two characters and appends "ann": "a.fx" gives "a." + "ann" = "a.ann"; a name
    // shorter than two characters gives just "ann".
    return effectFile.substr(0, effectFile.size() >= 2 ? effectFile.size() - 2 : 0) + "ann";
}

void ReadAnnotations(const std::string& text, GrEffect& effect)
{
    TextScanner scan(text);
    std::string name;
    while (!scan.AtEnd()) {
        const bool read = scan.Word(name, kEffectNameMaxChars);
        // A name that could not be read (too long) or that the effect does not declare stops the
        // scan; the bindings appended so far stay.
        if (!read || effect.m_pEffect->FindParameter(name) < 0) {
            const std::string text = "FAILURE: Bad Annotation.\n" + AnnotationFileName(effect.file);
            ShowMessageBox(text.c_str(), read ? name.c_str() : "(name longer than 63 characters)");
            return;
        }
        GrParamBinding binding;
        binding.parameter = effect.m_pEffect->FindParameter(name);
        effect.bindings.push_back(binding);
    }
}

void SetBinding(GrEffect& effect, const void* value, int byteCount, int n)
{
    if (n < 0 || n >= static_cast<int>(effect.bindings.size()) || !value || byteCount < 4 ||
        byteCount > kMaxBindingBytes)
        return;
    GrParamBinding& binding = effect.bindings[n];
    // Only whole floats are kept: 10 bytes give floatCount 2 and copy 8 bytes; the 64-byte limit
    // matches the 16 floats of value.
    binding.floatCount = byteCount / 4;
    std::memcpy(binding.value, value, static_cast<size_t>(binding.floatCount) * 4);
}

namespace {

std::unique_ptr<GrEffect> LoadEffect(const std::string& file, uint32_t id)
{
    auto effect = std::make_unique<GrEffect>();
    effect->id = id;
    effect->file = file;
    std::string text, error;
    auto source = std::make_unique<EffectSource>();
    if (!ReadTextFile(file, text)) {
        error = OpenFailure(file);
        if (error.empty())
            error = "the file is too large to be an effect";
    } else if (ParseEffectFile(text, *source, &error)) {
        effect->m_pEffect = std::move(source);
    }
    // A failed load still returns an effect with a null m_pEffect, and GetShader stores it, so
    // later requests for the same file find it by id instead of loading it again.
    if (!effect->m_pEffect) {
        ReportLoadFailure("D3DXCreateEffectFromFile(...)", file, error);
        return effect;
    }
    // An effect that declares parameters but binds none of them draws with
    // none set (no lights, no particle colours): a missing or empty
    // annotation file is told.
    const std::string annotations = AnnotationFileName(file);
    std::string names;
    const bool read = ReadTextFile(annotations, names);
    if (read)
        ReadAnnotations(names, *effect);
    // A missing or blank annotation file is reported only when the effect has parameters to bind.
    if (!effect->m_pEffect->parameters.empty()) {
        std::string why;
        if (!read)
            why = OpenFailure(annotations).empty() ? "the file is too large" : OpenFailure(annotations);
        else if (names.find_first_not_of(" \t\r\n") == std::string::npos)
            why = "the file is empty";
        if (!why.empty())
            ReportLoadFailure("reading the annotation file", annotations,
                              why + "; the parameters of " + file + " get no values");
    }
    return effect;
}

} // namespace

GrShader* EffectTable::GetShader(const std::string& file, const std::string& technique)
{
    const uint32_t id = GrFileId(file.c_str());
    // Effects are matched by the file hash alone, so two paths with equal hashes share one effect.
    auto found = std::find_if(m_Effects.begin(), m_Effects.end(), [&](const auto& e) { return e->id == id; });
    GrEffect* effect = nullptr;
    if (found != m_Effects.end()) {
        effect = found->get();
    } else {
        m_Effects.push_back(LoadEffect(file, id));
        effect = m_Effects.back().get();
    }
    // Every call adds a new instance, even for a file and technique already requested.
    auto shader = std::make_unique<GrShader>();
    shader->m_pEffect = effect;
    shader->m_strTechnique = technique;
    m_Shaders.push_back(std::move(shader));
    return m_Shaders.back().get();
}

void EffectTable::ReleaseShader(GrShader*& shader)
{
    if (!shader)
        return;
    std::erase_if(m_Shaders, [&](const auto& s) { return s.get() == shader; });
    shader = nullptr;
}

const EffectTechnique* TechniqueOf(const GrShader& shader)
{
    const EffectSource* source = shader.m_pEffect ? shader.m_pEffect->m_pEffect.get() : nullptr;
    const int technique = source ? source->FindTechnique(shader.m_strTechnique) : -1;
    return technique < 0 ? nullptr : &source->techniques[technique];
}

void EffectTable::ReleaseAll()
{
    // Programs are deleted while the effects still exist; instances are cleared before the effects
    // they point into.
    for (auto& effect : m_Effects)
        DeleteEffectPrograms(*effect);
    m_Shaders.clear();
    m_Effects.clear();
}
