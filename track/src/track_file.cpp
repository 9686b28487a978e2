#include "track/track_file.h"

#include "core/atomic_file_write.h"
#include "number_text.h"
#include "core/file_path.h"
#include "track/spline.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using ns_Geometry::Point3D;

namespace {

// The three values every writer appends after the sections; readers skip them.
constexpr double kTrailerValues[3] = {1.0, 9.817, 1.0 / 60.0};
// Header, spline count, section count and trailer: a file with nothing in it.
constexpr int64_t kSmallestFile = TrackFile::kHeaderSize + 4 + 4 + TrackFile::kTrailerSize;
// The largest file within the bounds: the most splines, points and sections.
constexpr int64_t kLargestFile = TrackFile::kHeaderSize + 4 + int64_t(TrackFile::kMaxSplines) * 4
    + int64_t(TrackFile::kMaxControlPoints) * TrackFile::kPointRecordSize + 4
    + int64_t(TrackFile::kMaxSections) * TrackFile::kSectionRecordSize + TrackFile::kTrailerSize;
static_assert(kLargestFile <= TrackFile::kMaxFileSize, "every file within the bounds can be read");
// An old file larger than this is not backed up and so not replaced.
constexpr int64_t kMaxBackupSize = 64 * 1024 * 1024;

// Little-endian reads that never pass the end of the buffer.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    int64_t Remaining() const { return static_cast<int64_t>(m_Size - m_Offset); }

    bool ReadBytes(void* out, size_t count)
    {
        if (count > m_Size - m_Offset)
            return false;
        std::memcpy(out, m_Data + m_Offset, count);
        m_Offset += count;
        return true;
    }

    bool ReadUint64(uint64_t& value, size_t bytes)
    {
        uint8_t raw[8] = {};
        if (!ReadBytes(raw, bytes))
            return false;
        value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= uint64_t(raw[i]) << (8 * i);
        return true;
    }

    bool ReadInt32(int32_t& value)
    {
        uint64_t raw = 0;
        const bool ok = ReadUint64(raw, 4);
        value = static_cast<int32_t>(static_cast<uint32_t>(raw));
        return ok;
    }

    bool ReadDouble(double& value)
    {
        uint64_t raw = 0;
        const bool ok = ReadUint64(raw, 8);
        value = std::bit_cast<double>(raw);
        return ok;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Offset = 0;
};

// Little-endian appends to a growing byte buffer.
class ByteWriter {
public:
    void WriteUint64(uint64_t value, size_t bytes)
    {
        for (size_t i = 0; i < bytes; ++i)
            m_Bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void WriteInt32(int32_t value) { WriteUint64(static_cast<uint32_t>(value), 4); }
    void WriteDouble(double value) { WriteUint64(std::bit_cast<uint64_t>(value), 8); }
    void WriteZeros(size_t count) { m_Bytes.insert(m_Bytes.end(), count, 0); }

    // The characters up to the first NUL (at most size - 1), then zeros.
    void WriteText(const char* text, size_t size)
    {
        const size_t length = strnlen(text, size - 1);
        m_Bytes.insert(m_Bytes.end(), text, text + length);
        WriteZeros(size - length);
    }

    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<uint8_t> m_Bytes;
};

bool Fail(std::string* whyNot, const std::string& reason)
{
    if (whyNot)
        *whyNot = reason;
    return false;
}

// A 20-byte text field: cut at the first NUL and always terminated.
void ReadText(ByteReader& in, char (&text)[TrackFile::kTextSize])
{
    in.ReadBytes(text, TrackFile::kTextSize);
    text[TrackFile::kTextSize - 1] = '\0';
    const size_t length = std::strlen(text);
    std::memset(text + length, 0, TrackFile::kTextSize - length);
}

bool ReadSplines(ByteReader& in, TrackFile& out, std::string* whyNot)
{
    int32_t splineCount = 0;
    in.ReadInt32(splineCount);
    if (splineCount < 0)
        return Fail(whyNot, "negative spline count " + std::to_string(splineCount));
    if (splineCount > TrackFile::kMaxSplines)
        return Fail(whyNot, "spline count " + std::to_string(splineCount) + " is over the limit of "
                                + std::to_string(TrackFile::kMaxSplines));
    // Each spline takes at least its count; the section count and the trailer follow.
    const int64_t rest = 4 + TrackFile::kTrailerSize;
    if (int64_t(splineCount) * 4 + rest > in.Remaining())
        return Fail(whyNot, "spline count " + std::to_string(splineCount) + " does not fit in the "
                                + std::to_string(in.Remaining()) + " bytes that remain");

    out.splines.resize(splineCount);
    int64_t totalPoints = 0;
    for (int32_t s = 0; s < splineCount; ++s) {
        int32_t pointCount = 0;
        if (!in.ReadInt32(pointCount))
            return Fail(whyNot, "file ends inside spline " + std::to_string(s));
        const int64_t later = int64_t(splineCount - s - 1) * 4 + rest;
        if (pointCount < 0)
            return Fail(whyNot, "spline " + std::to_string(s) + " has a negative point count "
                                    + std::to_string(pointCount));
        if (int64_t(pointCount) * TrackFile::kPointRecordSize + later > in.Remaining())
            return Fail(whyNot, "spline " + std::to_string(s) + " claims " + std::to_string(pointCount)
                                    + " points but only " + std::to_string(in.Remaining())
                                    + " bytes remain");
        if (int64_t(pointCount) + totalPoints > TrackFile::kMaxControlPoints)
            return Fail(whyNot, "spline " + std::to_string(s) + " brings the control points to "
                                    + std::to_string(int64_t(pointCount) + totalPoints) + ", over the limit of "
                                    + std::to_string(TrackFile::kMaxControlPoints));
        totalPoints += pointCount;
        std::vector<Point3D>& points = out.splines[s];
        points.reserve(pointCount);
        for (int32_t i = 0; i < pointCount; ++i) {
            uint8_t reserved[8];
            Point3D p;
            in.ReadBytes(reserved, sizeof reserved);
            in.ReadDouble(p.x);
            in.ReadDouble(p.y);
            in.ReadDouble(p.z);
            if (!WithinTrackBounds(p))
                return Fail(whyNot, "point " + std::to_string(i) + " of spline " + std::to_string(s) + " "
                                        + OutOfBoundsText(p));
            points.push_back(p);
        }
        // The curve passes through every control point, so it is at least as
        // long as its control polygon: that cheap sum turns away most long
        // splines before the measurement.
        double polygon = 0.0;
        for (int32_t i = 0; i < pointCount; ++i)
            polygon += (points[(i + 1) % pointCount] - points[i]).Length();
        if (polygon > TrackFile::kMaxLength)
            return Fail(whyNot, "spline " + std::to_string(s) + " runs " + NumberText(polygon)
                                    + " units from control point to control point, over the length limit of "
                                    + NumberText(TrackFile::kMaxLength));
        Spline measured;
        measured.AddPoints(points.data(), pointCount);
        if (measured.GetLength() > TrackFile::kMaxLength)
            return Fail(whyNot, "spline " + std::to_string(s) + " is " + NumberText(measured.GetLength())
                                    + " units long, over the limit of " + NumberText(TrackFile::kMaxLength));
    }
    return true;
}

bool ReadSections(ByteReader& in, TrackFile& out, std::string* whyNot)
{
    int32_t sectionCount = 0;
    if (!in.ReadInt32(sectionCount))
        return Fail(whyNot, "file ends before the section count");
    if (sectionCount < 0)
        return Fail(whyNot, "negative section count " + std::to_string(sectionCount));
    if (sectionCount > TrackFile::kMaxSections)
        return Fail(whyNot, "section count " + std::to_string(sectionCount) + " is over the limit of "
                                + std::to_string(TrackFile::kMaxSections));
    const int64_t needed = int64_t(sectionCount) * TrackFile::kSectionRecordSize + TrackFile::kTrailerSize;
    if (needed > in.Remaining())
        return Fail(whyNot, "section count " + std::to_string(sectionCount) + " needs "
                                + std::to_string(needed) + " bytes but only "
                                + std::to_string(in.Remaining()) + " remain");
    out.sections.resize(sectionCount);
    for (TrackSection& section : out.sections) {
        uint8_t padding[4];
        in.ReadInt32(section.reserved);
        in.ReadBytes(padding, sizeof padding);
        in.ReadDouble(section.u);
        in.ReadDouble(section.width);
        in.ReadDouble(section.reserved1);
        in.ReadDouble(section.reserved2);
        const std::string which = "section " + std::to_string(&section - out.sections.data());
        // The tube is built and raced at these widths: a width that is not
        // a positive number within the bounds gives no tube to race in (or,
        // when huge, one that takes seconds to draw a frame).
        if (!(section.u >= 0.0 && section.u <= 1.0))
            return Fail(whyNot, which + " lies at u = " + NumberText(section.u) + ", outside 0 to 1");
        if (!(section.width > 0.0 && section.width <= TrackFile::kMaxSectionWidth))
            return Fail(whyNot, which + " has the width " + NumberText(section.width) + ", not above 0 and within "
                                    + NumberText(TrackFile::kMaxSectionWidth));
    }
    return true;
}

// Reads the whole file at `nativePath` into `bytes`, failing past `limit`
// bytes. Reads in chunks rather than trusting a size from stat: it also
// stops at the limit on endless special files.
bool ReadFileBytes(const std::string& nativePath, int64_t limit, std::vector<uint8_t>& bytes, std::string* whyNot)
{
    std::FILE* file = std::fopen(nativePath.c_str(), "rb");
    if (!file)
        return Fail(whyNot, std::string("cannot open: ") + std::strerror(errno));
    bytes.clear();
    uint8_t chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && static_cast<int64_t>(bytes.size()) <= limit)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool readError = std::ferror(file) != 0;
    const int readErrno = errno;
    std::fclose(file);
    if (readError)
        return Fail(whyNot, std::string("cannot read: ") + std::strerror(readErrno));
    if (static_cast<int64_t>(bytes.size()) > limit)
        return Fail(whyNot, "larger than the limit of " + std::to_string(limit) + " bytes");
    return true;
}

// Before `nativePath` is replaced by `bytes`: copies the file there now to
// nativePath + kTrackBackupSuffix, replacing any older backup, so a save can
// always be undone. Nothing happens when there is no file yet, when it is
// not a regular file, or when it already holds `bytes` (saving the same
// track twice keeps the backup of the track before it).
bool KeepBackup(const std::string& nativePath, const std::vector<uint8_t>& bytes, std::string* whyNot)
{
    struct stat old {};
    if (::stat(nativePath.c_str(), &old) != 0)
        return errno == ENOENT || Fail(whyNot, std::string("cannot look at the old file: ") + std::strerror(errno));
    if (!S_ISREG(old.st_mode))
        return true;
    const std::string backup = nativePath + kTrackBackupSuffix;
    std::vector<uint8_t> oldBytes;
    std::string reason;
    if (!ReadFileBytes(nativePath, kMaxBackupSize, oldBytes, &reason))
        return Fail(whyNot, "cannot keep a backup of the old file (" + reason + ")");
    if (oldBytes == bytes)
        return true;
    if (!WriteFileAtomically(backup, oldBytes, &reason))
        return Fail(whyNot, "cannot keep the old file as \"" + backup + "\" (" + reason + ")");
    return true;
}

} // namespace

bool WithinTrackBounds(const Point3D& p)
{
    for (double c : {p.x, p.y, p.z}) {
        if (!(std::fabs(c) <= TrackFile::kMaxCoordinate))
            return false;
    }
    return true;
}

std::string OutOfBoundsText(const Point3D& p)
{
    return "lies at (" + NumberText(p.x) + ", " + NumberText(p.y) + ", " + NumberText(p.z) + "), beyond the limit of "
        + NumberText(TrackFile::kMaxCoordinate) + " units from the origin on each axis";
}

bool ParseTrackFile(const uint8_t* data, size_t size, TrackFile& out, std::string* whyNot)
{
    if (static_cast<int64_t>(size) < kSmallestFile)
        return Fail(whyNot, "only " + std::to_string(size) + " bytes, a track file has at least "
                                + std::to_string(kSmallestFile));
    out = TrackFile();
    ByteReader in(data, size);
    ReadText(in, out.name);
    in.ReadInt32(out.headerValue1);
    in.ReadInt32(out.headerValue2);
    ReadText(in, out.music);
    if (!ReadSplines(in, out, whyNot) || !ReadSections(in, out, whyNot))
        return false;
    for (double ignored : kTrailerValues) {
        if (!in.ReadDouble(ignored))
            return Fail(whyNot, "file ends inside the closing values");
    }
    if (in.Remaining() > 0)
        return Fail(whyNot, std::to_string(in.Remaining()) + " bytes of unexpected data after the track");
    return true;
}

std::vector<uint8_t> SerializeTrackFile(const TrackFile& file)
{
    ByteWriter out;
    out.WriteText(file.name, TrackFile::kTextSize);
    out.WriteInt32(file.headerValue1);
    out.WriteInt32(file.headerValue2);
    out.WriteText(file.music, TrackFile::kTextSize);
    out.WriteInt32(static_cast<int32_t>(file.splines.size()));
    for (const std::vector<Point3D>& points : file.splines) {
        out.WriteInt32(static_cast<int32_t>(points.size()));
        for (const Point3D& p : points) {
            out.WriteZeros(8);
            out.WriteDouble(p.x);
            out.WriteDouble(p.y);
            out.WriteDouble(p.z);
        }
    }
    out.WriteInt32(static_cast<int32_t>(file.sections.size()));
    for (const TrackSection& section : file.sections) {
        out.WriteInt32(section.reserved);
        out.WriteZeros(4);
        out.WriteDouble(section.u);
        out.WriteDouble(section.width);
        out.WriteDouble(section.reserved1);
        out.WriteDouble(section.reserved2);
    }
    for (double value : kTrailerValues)
        out.WriteDouble(value);
    return out.Take();
}

bool ReadTrackFile(const std::string& path, TrackFile& out, std::string* whyNot)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(NativePath(path), TrackFile::kMaxFileSize, bytes, whyNot))
        return false;
    return ParseTrackFile(bytes.data(), bytes.size(), out, whyNot);
}

bool WriteTrackFile(const std::string& path, const TrackFile& file, std::string* whyNot)
{
    const std::string native = NativePath(path);
    const std::vector<uint8_t> bytes = SerializeTrackFile(file);
    return KeepBackup(native, bytes, whyNot) && WriteFileAtomically(native, bytes, whyNot);
}
