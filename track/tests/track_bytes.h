#pragma once
// Builds track files byte by byte, independently of the library's writer,
// so the tests can check the layout and hand the loader any bytes they like.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class TrackBytes {
public:
    TrackBytes& Int32(int32_t value) { return Raw(static_cast<uint32_t>(value), 4); }
    TrackBytes& Double(double value) { return Raw(std::bit_cast<uint64_t>(value), 8); }
    TrackBytes& Fill(size_t count, uint8_t value)
    {
        bytes.insert(bytes.end(), count, value);
        return *this;
    }
    // A 20-byte text field: the text, a NUL, then `after` up to 20 bytes.
    TrackBytes& Text(const std::string& text, uint8_t after = 0)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        if (text.size() < 20) {
            bytes.push_back(0);
            Fill(19 - text.size(), after);
        }
        return *this;
    }
    TrackBytes& Header(const std::string& name, int32_t value1, int32_t value2, const std::string& music,
                       uint8_t afterText = 0)
    {
        return Text(name, afterText).Int32(value1).Int32(value2).Text(music, afterText);
    }
    // A 32-byte point record with `reserved` in its first 8 bytes.
    TrackBytes& Point(double x, double y, double z, uint8_t reserved = 0)
    {
        return Fill(8, reserved).Double(x).Double(y).Double(z);
    }
    // A 40-byte section record with `padding` in its 4 padding bytes.
    TrackBytes& Section(double u, double width, uint8_t padding = 0)
    {
        return Int32(0).Fill(4, padding).Double(u).Double(width).Double(0).Double(0);
    }
    TrackBytes& Trailer() { return Double(1.0).Double(9.817).Double(1.0 / 60.0); }

    std::vector<uint8_t> bytes;

private:
    TrackBytes& Raw(uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
};

// Reads a little-endian value of the file at `offset` (for layout checks).
inline int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(bytes.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(value);
}

inline double DoubleAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= uint64_t(bytes.at(offset + i)) << (8 * i);
    return std::bit_cast<double>(value);
}
