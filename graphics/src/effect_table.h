#pragma once
// Effects are loaded once per file (recognised by GrFileId) and carry the
// parameter bindings of their annotation file; every request for an effect
// and technique gets its own shader instance. Effects and instances never
// move in memory: a GrShader pointer stays valid until it is released or
// the scene is reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effect_file.h"

// The GL program of one technique pass and where its uniforms are
// (GLuint / GLint values; -1 for a uniform the program does not use).
struct EffectProgram {
    unsigned program = 0;
    int world = -1, view = -1, projection = -1;
    int materialDiffuse = -1, materialAmbient = -1, materialSpecular = -1, materialEmissive = -1;
    int materialPower = -1;
    int lightRule = -1;
    std::vector<int> parameterLocations; // per effect parameter
};

// A binding owns a copy of the value it was last given, so it can never
// point at storage that has gone away (a removed light, a deleted object).
struct GrParamBinding {
    int parameter = -1;  // index into the effect's parameters
    int floatCount = 0;  // 0: never set
    float value[16] = {};
    bool reported = false; // its failure was shown already
};

// Which binding layout an object is drawn with: no light, the single-light
// rule, the three-light rule (its value is what shaders read as LightRule).
enum class LightRule { None = 0, Single = 1, Three = 3 };

// The GL programs of one technique pass. A pass whose code names
// GR_LIGHT_RULE is built once per light rule with that macro set to the
// rule's value, so the compiler drops the lighting the rule does not use (a
// software renderer runs both sides of every branch): then every entry is
// set. Otherwise the first entry serves every rule, reading the LightRule
// uniform.
struct PassPrograms {
    std::unique_ptr<EffectProgram> byRule[3]; // None, Single, Three
};

struct GrEffect {
    uint32_t id = 0;
    std::string file;
    std::unique_ptr<EffectSource> m_pEffect; // null when the file failed to load
    std::vector<GrParamBinding> bindings;
    // Programs per technique and pass, built the first time the effect is
    // drawn; failed is set when they could not be built.
    std::vector<std::vector<PassPrograms>> programs;
    bool gpuFailed = false;
};

struct GrShader {
    GrEffect* m_pEffect = nullptr;
    std::string m_strTechnique;
    bool reportedTechnique = false; // a missing technique is shown once
};

constexpr int kMaxBindingBytes = 64;

class EffectTable {
public:
    ~EffectTable();

    // New instance of technique in the effect file, loading the file (and
    // its annotation file) on its first request. Never null; the effect may
    // hold no program if the file failed (it is then not drawn).
    GrShader* GetShader(const std::string& file, const std::string& technique);

    // Removes the instance; shader becomes null.
    void ReleaseShader(GrShader*& shader);

    // Releases every effect (and its GPU programs) and every instance.
    void ReleaseAll();

    int EffectCount() const { return static_cast<int>(m_Effects.size()); }

private:
    std::vector<std::unique_ptr<GrEffect>> m_Effects;
    std::vector<std::unique_ptr<GrShader>> m_Shaders;
};

// The technique the shader instance names; null when its effect failed to
// load or has no technique of that name.
const EffectTechnique* TechniqueOf(const GrShader& shader);

// "dir\name.fx" -> "dir\name.ann" (last two characters become "an", then "n").
std::string AnnotationFileName(const std::string& effectFile);

// Appends a binding per name in text; at the first name the effect does not
// declare shows "FAILURE: Bad Annotation." and, on the next line, the
// annotation file of effect.file (caption: the name), and stops.
void ReadAnnotations(const std::string& text, GrEffect& effect);

// Stores a copy of byteCount bytes (at least 4, at most kMaxBindingBytes,
// whole floats) of value in binding n. Out-of-range n or sizes are ignored.
void SetBinding(GrEffect& effect, const void* value, int byteCount, int n);
