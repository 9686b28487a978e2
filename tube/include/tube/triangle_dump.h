#pragma once
// "ceoas.txt": a human-readable dump of the first tube triangles, rewritten
// at every editor preview so a modder can check the index pattern.
#include "core/dyn_array.h"

#include <cstdint>
#include <string>

// Lines of triangles in the dump, and triangles per line.
constexpr int kDumpLines = 3;
constexpr int kDumpTrianglesPerLine = 16;

// The dump text: the first 48 triangles' indices as "%d %d %d | ", with a
// separator line of 65 dashes after every 16. Index positions past the end
// of the list start again at its beginning; an empty list gives the three
// separators only.
std::string TriangleDumpText(const DynArray<uint16_t>& indices);

// Writes TriangleDumpText to `path` (a data-file path, NativePath applies).
// Returns false, with a line on stderr naming the file, when it cannot be written.
bool WriteTriangleDump(const std::string& path, const DynArray<uint16_t>& indices);
