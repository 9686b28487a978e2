#pragma once
// Helpers for tests that read the committed data tree. They run with the
// repository root as working folder, so data-file names ("data\cfg\app.asm")
// resolve through NativePath exactly as they do for the game.
#include <string>
#include <vector>

// Whole file as text; empty when it cannot be read.
std::string ReadText(const std::string& dataName);
// Whether the data-file name resolves to an existing file.
bool DataFileExists(const std::string& dataName);
// Files below `folder` (a path from the working folder, e.g. "data") whose
// names end in `extension` (empty: all), as "data/..." paths, sorted.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension = "");
// White-space separated words of a text.
std::vector<std::string> Words(const std::string& text);
