/*
 * Resolves one of the game's face names to a font file through fontconfig. The name is split into
 * a family and a bold flag, replaced wholesale when it matches an alias, turned into a pattern and
 * matched against a configuration loaded on first use. The path and face index of the best match
 * are copied out.
 */
#include "font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

#include <cstring>

namespace {

struct FaceAlias {
    const char* gameName;
    const char* family;
    bool bold;
};

// Metric-compatible stand-ins for the faces the game was made with.
constexpr FaceAlias kAliases[] = {
    {"Ariel", "Liberation Sans", false},
    {"Ariel Black", "Liberation Sans", true},
    {"Arial", "Liberation Sans", false},
    {"Arial Black", "Liberation Sans", true},
    {"Courier", "Liberation Mono", false},
    {"Courier New", "Liberation Mono", false},
};

FcConfig* Config()
{
    // Loaded once: scanning the font folders is the slow part.
    static FcConfig* config = FcInitLoadConfigAndFonts();
    return config;
}

} // namespace

bool FindFontFile(const char* faceName, FontFile* found)
{
    // A null configuration (fontconfig failed to load) makes every lookup fail.
    if (!faceName || !Config())
        return false;
    std::string family = faceName;
    bool bold = false;
    // The game's face names hold a weight ("Arial Black"); fontconfig keeps
    // families and weights apart ("Liberation Serif" + bold).
    for (const char* weight : {" Bold", " Black"}) {
        const size_t at = family.size() >= std::strlen(weight) ? family.size() - std::strlen(weight) : std::string::npos;
        if (at != std::string::npos && strcasecmp(family.c_str() + at, weight) == 0) {
            family.erase(at);
            bold = true;
        }
    }
    // Aliases are compared with the full original name, case-insensitively, and override the
    // family and weight found above.
    for (const FaceAlias& alias : kAliases) {
        if (strcasecmp(alias.gameName, faceName) == 0) {
            family = alias.family;
            bold = alias.bold;
        }
    }

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Configuration substitutions and then defaults are applied before matching, the order
    // fontconfig expects for FcFontMatch.
    FcConfigSubstitute(Config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(Config(), pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return false;

    FcChar8* file = nullptr;
    int index = 0;
    const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    if (ok) {
        // The file string belongs to match, so it is copied before match is destroyed.
        found->path = reinterpret_cast<const char*>(file);
        found->faceIndex = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
    }
    FcPatternDestroy(match);
    return ok;
}
