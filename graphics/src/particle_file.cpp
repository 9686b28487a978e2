/*
 * Parses a particle settings file into a particle system record, one labelled field at a time, in
 * a fixed order. Every read passes through a FieldScanner, which remembers the label it tried
 * last. On the first failed read, ParseParticleFile returns that label and stops, so the fields
 * after it keep whatever the record already held. Counts are clamped to the slot count, colours
 * set only r, g and b, and the final "Life Variation" line may be missing without counting as a
 * failure.
 */
#include "particle_system.h"

#include <algorithm>

#include "text_scanner.h"

namespace {

// The texture name is read as a single word of at most this many characters.
constexpr size_t kTextureMaxChars = 255;

// The text being read and the label of the value read last, which is the
// one that failed once reading stops.
struct FieldScanner {
    TextScanner scan;
    // The label starts empty, and the parser returns the empty string for success, so only a
    // failed read can hand back a non-empty label.
    const char* label = "";
};

// One "Label : %f" line. The white space before the label stands for the
// line ends the file's formats end with.
bool ReadLabel(FieldScanner& fields, const char* label)
{
    fields.label = label;
    TextScanner& scan = fields.scan;
    return scan.Literal(" ") && scan.Literal(label) && scan.Literal(" : ");
}

bool ReadFloat(FieldScanner& scan, const char* label, float& out)
{
    return ReadLabel(scan, label) && scan.scan.Float(out);
}

bool ReadInt(FieldScanner& scan, const char* label, int& out)
{
    return ReadLabel(scan, label) && scan.scan.Int(out);
}

// "Label : %f,%f,%f": only r, g, b are read; alpha keeps its value.
bool ReadColour(FieldScanner& fields, const char* label, float colour[4])
{
    float rgb[3];
    TextScanner& scan = fields.scan;
    if (!(ReadLabel(fields, label) && scan.Float(rgb[0]) && scan.Literal(",") &&
          scan.Float(rgb[1]) && scan.Literal(",") && scan.Float(rgb[2])))
        return false;
    std::copy(rgb, rgb + 3, colour);
    return true;
}

unsigned ClampCount(int value)
{
    // Counts are read as int and clamped before the unsigned cast, so a negative count becomes 0
    // instead of wrapping: -5 gives 0 and 20000 gives 10000.
    return static_cast<unsigned>(std::clamp(value, 0, static_cast<int>(kMaxParticlesPerSystem)));
}

} // namespace

std::string ParseParticleFile(const std::string& text, GrParticleSystem& s)
{
    FieldScanner scan{TextScanner(text)};
    int number = 0;
    if (!ReadInt(scan, "Starting Particles", number))
        return scan.label;
    s.particleCount = ClampCount(number);
    if (!ReadInt(scan, "Max Particles", number))
        return scan.label;
    s.maxParticles = ClampCount(number);
    if (!ReadFloat(scan, "Particles Per Second", s.particlesPerSecond) || !ReadFloat(scan, "Lifespan", s.lifespan) ||
        !ReadFloat(scan, "Direction Randomness", s.directionRandomness))
        return scan.label;
    if (!ReadInt(scan, "MOVING?", number))
        return scan.label;
    // Any non-zero value turns emitter movement on.
    s.moving = number != 0;
    std::string texture;
    // The word goes into a local string first, so a failed read leaves s.texture as it was.
    if (!(ReadLabel(scan, "Texture") && scan.scan.Word(texture, kTextureMaxChars)))
        return scan.label;
    s.texture = texture;
    if (!ReadFloat(scan, "Gravity Start", s.gravityStart) || !ReadFloat(scan, "Gravity Variation", s.gravityVariation) ||
        !ReadFloat(scan, "Gravity End", s.gravityEnd) || !ReadFloat(scan, "Size Start", s.sizeStart) ||
        !ReadFloat(scan, "Size Variation", s.sizeVariation) || !ReadFloat(scan, "Size End", s.sizeEnd) ||
        !ReadFloat(scan, "Alpha Start", s.alphaStart) || !ReadFloat(scan, "Alpha Variation", s.alphaVariation) ||
        !ReadFloat(scan, "Alpha End", s.alphaEnd) || !ReadColour(scan, "Color Start", s.colourStart) ||
        !ReadColour(scan, "Color Variation", s.colourVariation) || !ReadColour(scan, "Color End", s.colourEnd) ||
        !ReadFloat(scan, "Speed", s.speed) || !ReadFloat(scan, "Speed Variation", s.speedVariation) ||
        !ReadFloat(scan, "Life", s.life))
        return scan.label;
    // The result is ignored: without a "Life Variation" line, lifeVariation keeps its prior value
    // and the parse still counts as complete.
    ReadFloat(scan, "Life Variation", s.lifeVariation);
    return "";
}
