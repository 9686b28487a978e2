/*
 * Computes a file identity from three words of the file's contents and a sum of words of its name,
 * then rotates the result by the name length. GrFileId combines ContentHash and NameSum by XOR;
 * ContentHash reads through WordAt, which turns any read outside the file into zero.
 */
#include "file_id.h"

#include <cstdio>
#include <cstring>

#include "core/file_path.h"

namespace {

uint32_t ByteSwap(uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// The little-endian word at offset; bytes past the end of the file read as 0.
uint32_t WordAt(std::FILE* file, long offset)
{
    unsigned char bytes[4] = {};
    if (offset >= 0 && std::fseek(file, offset, SEEK_SET) == 0)
        (void)std::fread(bytes, 1, 4, file);
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

uint32_t ContentHash(const char* name)
{
    uint32_t h = 0xAAAAAAAA;
    std::FILE* file = std::fopen(NativePath(name).c_str(), "rb");
    if (!file)
        return h;
    long size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    h = WordAt(file, 0);
    h = ByteSwap(h);
    // For a file under four bytes, size - 4 is negative, so WordAt gives 0 for the last word.
    h = ByteSwap(h + WordAt(file, size - 4));
    h = ByteSwap(h + WordAt(file, size / 2));
    std::fclose(file);
    return h;
}

// Sum of the name's words at word positions 0, 4, 8, ... below length/4 + 1;
// bytes past the terminator count as zero.
uint32_t NameSum(const char* name, size_t length)
{
    // Example: length 20 gives words 6, so w takes 0 and 4 and reads bytes 0..3 and 16..19.
    const size_t words = length / 4 + 1;
    uint32_t sum = 0;
    for (size_t w = 0; w < words; w += 4) {
        uint32_t word = 0;
        for (size_t b = 0; b < 4; ++b) {
            const size_t at = 4 * w + b;
            const uint32_t byte = at < length ? static_cast<unsigned char>(name[at]) : 0;
            word |= byte << (8 * b);
        }
        sum += word;
    }
    return sum;
}

} // namespace

uint32_t GrFileId(const char* name)
{
    if (!name || !*name)
        return kFileIdNoName;
    const size_t length = std::strlen(name);
    uint32_t h = ContentHash(name) ^ NameSum(name, length);
    const unsigned k = length % 32;
    if (k == 0)
        return h;
    // The rotation count is length % 32 (a 33-character name rotates by 1); the rotation goes left
    // when the top and bottom bits of h agree, right otherwise.
    const bool sameEnds = (h >> 31) == (h & 1u);
    return sameEnds ? (h << k) | (h >> (32 - k)) : (h >> k) | (h << (32 - k));
}
