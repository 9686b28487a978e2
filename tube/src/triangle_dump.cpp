/*
 * Formats the start of a 16-bit index list as text and writes it to a file. TriangleDumpText
 * builds the whole string in memory, and WriteTriangleDump converts the path, opens the file,
 * writes that string and reports failures on stderr.
 */
#include "tube/triangle_dump.h"

#include "core/file_path.h"

#include <cstdio>

namespace {
const char kSeparator[] = "\n-----------------------------------------------------------------\n";
}

std::string TriangleDumpText(const DynArray<uint16_t>& indices)
{
    std::string text;
    const int count = indices.Count();
    int position = 0;
    for (int line = 0; line < kDumpLines; ++line) {
        // A list shorter than the dump is read round and round; an empty
        // one has nothing to print.
        for (int t = 0; t < kDumpTrianglesPerLine && count > 0; ++t) {
            // 64 bytes hold the longest entry: three five-digit values and the separators take 20
            // characters.
            char triangle[64];
            // Example with four indices: position 3 reads indices 3, 0 and 1, so a printed
            // triangle can straddle the wrap.
            std::snprintf(triangle, sizeof triangle, "%d %d %d | ", indices[position % count],
                          indices[(position + 1) % count], indices[(position + 2) % count]);
            text += triangle;
            position += 3;
        }
        text += kSeparator;
    }
    return text;
}

bool WriteTriangleDump(const std::string& path, const DynArray<uint16_t>& indices)
{
    const std::string native = NativePath(path);
    std::FILE* file = std::fopen(native.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "tube: cannot write the triangle dump \"%s\"\n", native.c_str());
        return false;
    }
    const std::string text = TriangleDumpText(indices);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The file is closed even when the write fell short, and a failed close also counts as
    // failure, since buffered text may not have reached the file.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        std::fprintf(stderr, "tube: writing the triangle dump \"%s\" failed\n", native.c_str());
    return written && closed;
}
