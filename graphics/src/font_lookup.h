#pragma once
// Finds the font file for one of the game's face names.
#include <string>

struct FontFile {
    std::string path;
    int faceIndex = 0; // face inside a collection file
};

// The game names its faces with the weight in the name. "Ariel" (the game's
// spelling) and "Arial" map to Liberation Sans, "Ariel Black" and "Arial
// Black" to Liberation Sans Bold, "Courier" to Liberation Mono; any other
// name is passed to fontconfig as a family; a trailing " Bold" or " Black"
// becomes the bold weight instead ("Liberation Serif Bold"). Fontconfig
// substitutes a similar face for unknown families, so text still shows.
// Returns false when fontconfig finds no font file at all.
bool FindFontFile(const char* faceName, FontFile* found);
