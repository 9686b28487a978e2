#pragma once
// Our effect file format (docs/effects.md): declared parameters, named GLSL
// blocks, and techniques made of passes that join blocks into a vertex and a
// fragment shader with their render states.
#include <string>
#include <vector>

struct EffectParameter {
    std::string name;
    int floats = 1;        // float 1, vec2 2, vec3 3, vec4 4, mat4 16
    bool instance = false; // fed per particle as a vertex attribute
};

enum class EffectBlend { Off, Alpha, Additive };
enum class EffectCull { None, Clockwise, CounterClockwise }; // the winding not drawn

struct EffectPass {
    std::string vertexSource;
    std::string fragmentSource;
    EffectBlend blend = EffectBlend::Off;
    bool depthTest = true;
    bool depthWrite = true;
    EffectCull cull = EffectCull::CounterClockwise;
};

struct EffectTechnique {
    std::string name;
    std::vector<EffectPass> passes;
};

struct EffectSource {
    std::vector<EffectParameter> parameters;
    std::vector<EffectTechnique> techniques;

    // Index of the named parameter or technique, -1 when absent.
    int FindParameter(const std::string& name) const;
    int FindTechnique(const std::string& name) const;
};

constexpr size_t kEffectNameMaxChars = 63;
// Longest GLSL source a pass may join into one stage (the shipped ones are a
// few KB): naming a block over and over must not make the reader run out of memory.
constexpr size_t kEffectShaderMaxChars = 1u << 20;

// Parses text. False with a one-line reason ("line 12: unknown blend mode")
// in *error when the text does not follow the format.
bool ParseEffectFile(const std::string& text, EffectSource& out, std::string* error);
