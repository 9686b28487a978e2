#pragma once
// Replacing a file so that a failure at any point leaves the old one whole.
#include <cstdint>
#include <string>
#include <vector>

// Writes `bytes` to a new temporary file in the folder of `path` (a native
// path), flushes it to disk, closes it and renames it over `path`. Returns
// false, with a one-line reason in `whyNot` if not null, when any step fails;
// the temporary file is then removed and `path` is as it was.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* whyNot);
