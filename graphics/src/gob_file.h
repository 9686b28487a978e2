#pragma once
// The object file (.gob): four words naming what to create.
//   MODEL|SPRITE  <.x file or image>  <effect file>  <technique>
#include <string>

struct GobFile {
    std::string kind;      // "MODEL" or "SPRITE" (not checked here)
    std::string file;      // .x file, or image relative to the texture root
    std::string effect;    // effect file
    std::string technique; // technique name
};

constexpr size_t kGobWordMaxChars = 249;
constexpr size_t kTechniqueMaxChars = 27;

// Parses the first four words of text; anything after them is ignored.
// False when a word is missing or longer than its bound (249 characters,
// 27 for the technique).
bool ParseGobFile(const std::string& text, GobFile& out);
