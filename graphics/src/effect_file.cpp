/*
 * Parses the line-based effect text into an EffectSource. Parser wraps the text as a line stream,
 * counts lines and formats failures as "line N: reason". ParseEffectFile reads top-level
 * statements, handing glsl blocks to ParseGlsl and techniques to ParseTechnique, which in turn
 * hands each pass to ParsePass. Blocks are kept by name in a local map and copied into a stage's
 * source when a vertex or fragment line names them, so a block must come before any pass that uses
 * it. The first failure stops parsing and leaves out partly filled.
 */
#include "effect_file.h"

#include <map>
#include <sstream>

namespace {

struct Parser {
    std::istringstream lines;
    int lineNumber = 0;
    // May be null: failures then still return false, but no message is written.
    std::string* error;

    bool Fail(const std::string& reason)
    {
        if (error)
            *error = "line " + std::to_string(lineNumber) + ": " + reason;
        return false;
    }

    // Next line as words; false at the end of the text.
    bool NextWords(std::vector<std::string>& words, std::string* raw = nullptr)
    {
        std::string line;
        if (!std::getline(lines, line))
            return false;
        ++lineNumber;
        // raw keeps the unsplit line, so glsl text keeps its spacing and its # directives.
        if (raw)
            *raw = line;
        words.clear();
        std::istringstream split(line);
        std::string word;
        while (split >> word) {
            // A '#' as the first word empties the line, so a comment line reads like a blank one;
            // a '#' later in the line stays an ordinary word.
            if (words.empty() && word[0] == '#')
                break;
            words.push_back(word);
        }
        return true;
    }
};

// Maps a type keyword to its float count; an unknown type returns false and leaves floats
// unchanged.
bool ParameterFloats(const std::string& type, int& floats)
{
    static const std::map<std::string, int> kTypes = {{"float", 1}, {"vec2", 2}, {"vec3", 3}, {"vec4", 4}, {"mat4", 16}};
    const auto found = kTypes.find(type);
    if (found == kTypes.end())
        return false;
    floats = found->second;
    return true;
}

bool OnOff(const std::string& word, bool& out)
{
    if (word != "on" && word != "off")
        return false;
    out = word == "on";
    return true;
}

bool JoinBlocks(Parser& p, const std::map<std::string, std::string>& blocks, const std::vector<std::string>& words,
                std::string& source)
{
    // words always holds at least the keyword, since ParsePass skips empty lines before calling
    // here.
    if (words.size() < 2)
        return p.Fail(words[0] + " names no glsl block");
    for (size_t i = 1; i < words.size(); ++i) {
        const auto found = blocks.find(words[i]);
        if (found == blocks.end())
            return p.Fail("unknown glsl block " + words[i]);
        // Checked before each append, so a joined stage never exceeds 1048576 characters even when
        // one block is named many times.
        if (source.size() + found->second.size() > kEffectShaderMaxChars)
            return p.Fail(words[0] + " shader longer than 1 MB");
        // Blocks join in the order named: "vertex common lit" gives common's text followed by
        // lit's.
        source += found->second;
    }
    return true;
}

bool ParsePass(Parser& p, const std::map<std::string, std::string>& blocks, EffectPass& pass)
{
    std::vector<std::string> w;
    while (p.NextWords(w)) {
        if (w.empty())
            continue;
        const std::string& key = w[0];
        if (key == "endpass") {
            if (pass.vertexSource.empty() || pass.fragmentSource.empty())
                return p.Fail("pass without vertex or fragment shader");
            return true;
        }
        if (key == "vertex" || key == "fragment") {
            // A second vertex or fragment line in the same pass appends to that stage instead of
            // replacing it.
            if (!JoinBlocks(p, blocks, w, key == "vertex" ? pass.vertexSource : pass.fragmentSource))
                return false;
            continue;
        }
        // Every remaining statement is a key followed by exactly one value.
        if (w.size() != 2)
            return p.Fail("expected one value after " + key);
        const std::string& value = w[1];
        if (key == "blend") {
            if (value == "off")
                pass.blend = EffectBlend::Off;
            else if (value == "alpha")
                pass.blend = EffectBlend::Alpha;
            else if (value == "additive")
                pass.blend = EffectBlend::Additive;
            else
                return p.Fail("unknown blend mode " + value);
        } else if (key == "depth_test") {
            if (!OnOff(value, pass.depthTest))
                return p.Fail("depth_test takes on or off");
        } else if (key == "depth_write") {
            if (!OnOff(value, pass.depthWrite))
                return p.Fail("depth_write takes on or off");
        } else if (key == "cull") {
            if (value == "none")
                pass.cull = EffectCull::None;
            else if (value == "cw")
                pass.cull = EffectCull::Clockwise;
            else if (value == "ccw")
                pass.cull = EffectCull::CounterClockwise;
            else
                return p.Fail("unknown cull mode " + value);
        } else {
            return p.Fail("unknown pass statement " + key);
        }
    }
    // Reached when the text ends inside the pass.
    return p.Fail("pass without endpass");
}

bool ParseTechnique(Parser& p, const std::map<std::string, std::string>& blocks, EffectTechnique& technique)
{
    std::vector<std::string> w;
    while (p.NextWords(w)) {
        if (w.empty())
            continue;
        if (w[0] == "endtechnique") {
            if (technique.passes.empty())
                return p.Fail("technique " + technique.name + " has no pass");
            return true;
        }
        if (w[0] != "pass")
            return p.Fail("expected pass or endtechnique");
        // The pass is appended first and filled in place; on failure the half-filled pass stays in
        // out.
        if (!ParsePass(p, blocks, technique.passes.emplace_back()))
            return false;
    }
    return p.Fail("technique without endtechnique");
}

bool ParseGlsl(Parser& p, std::string& source)
{
    std::vector<std::string> w;
    std::string raw;
    const int start = p.lineNumber;
    while (p.NextWords(w, &raw)) {
        // Only a line whose single word is endglsl ends the block; every other line, blank and
        // comment lines included, goes in verbatim with a newline.
        if (w.size() == 1 && w[0] == "endglsl")
            return true;
        source += raw;
        source += '\n';
    }
    // On end of text the line number goes back to the glsl statement, so the error names where the
    // block began rather than the last line of the file.
    p.lineNumber = start;
    return p.Fail("glsl block without endglsl");
}

} // namespace

int EffectSource::FindParameter(const std::string& name) const
{
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int EffectSource::FindTechnique(const std::string& name) const
{
    for (size_t i = 0; i < techniques.size(); ++i)
        if (techniques[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool ParseEffectFile(const std::string& text, EffectSource& out, std::string* error)
{
    Parser p{std::istringstream(text), 0, error};
    std::map<std::string, std::string> blocks;
    std::vector<std::string> w;
    out = EffectSource{};
    while (p.NextWords(w)) {
        if (w.empty())
            continue;
        // Applies only to lines read here; lines consumed by ParseGlsl and ParseTechnique are not
        // length-checked.
        for (const std::string& word : w)
            if (word.size() > kEffectNameMaxChars)
                return p.Fail("word longer than 63 characters");
        const std::string& key = w[0];
        if (key == "parameter") {
            EffectParameter parameter;
            // A fourth word must be exactly instance; any other four-word form fails the check
            // below.
            const bool instance = w.size() == 4 && w[3] == "instance";
            if ((w.size() != 3 && !instance) || !ParameterFloats(w[1], parameter.floats))
                return p.Fail("expected: parameter <float|vec2|vec3|vec4|mat4> <name> [instance]");
            parameter.name = w[2];
            parameter.instance = instance;
            if (out.FindParameter(parameter.name) >= 0)
                return p.Fail("parameter " + parameter.name + " declared twice");
            out.parameters.push_back(parameter);
        } else if (key == "glsl") {
            // count rejects a block name used twice; blocks[w[1]] then creates the empty entry
            // that ParseGlsl fills.
            if (w.size() != 2 || blocks.count(w[1]))
                return p.Fail("expected: glsl <new block name>");
            if (!ParseGlsl(p, blocks[w[1]]))
                return false;
        } else if (key == "technique") {
            // Technique names must be new and at most 27 characters long.
            if (w.size() != 2 || w[1].size() > 27 || out.FindTechnique(w[1]) >= 0)
                return p.Fail("expected: technique <new name of at most 27 characters>");
            EffectTechnique& technique = out.techniques.emplace_back();
            technique.name = w[1];
            if (!ParseTechnique(p, blocks, technique))
                return false;
        } else {
            return p.Fail("unknown statement " + key);
        }
    }
    // A file of only parameters and glsl blocks is rejected.
    if (out.techniques.empty())
        return p.Fail("no technique");
    return true;
}
