// The track file: layout, round trips, and what the loader and the saver do
// with files that are not what they should be.
#include "track/race_track.h"
#include "track/track_file.h"

#include "track_bytes.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace fs = std::filesystem;
using ns_Geometry::Point3D;

namespace {

// A small valid file: one spline of four points, three sections, with
// garbage in every byte the format gives no meaning. The counts can be
// overridden to make the file lie about its content.
std::vector<uint8_t> FourPointFile(uint8_t junk, int32_t splines = 1, int32_t points = 4, int32_t sections = 3)
{
    // Header: 20-byte name, two ints and 20-byte music, 48 bytes in all, with junk after each NUL.
    TrackBytes file;
    file.Header("Canyon Run", 7, -2, "track07.mp3", junk).Int32(splines).Int32(points);
    // Four 32-byte point records, junk in each record's first 8 bytes.
    file.Point(0, 0, 0, junk).Point(300, 0, 5, junk).Point(300, 200, 10, junk).Point(0, 200, 0, junk);
    // Three 40-byte sections and the 24-byte trailer: 48 + 4 + 4 + 128 + 4 + 120 + 24 = 332 bytes.
    file.Int32(sections).Section(0.0, 50, junk).Section(0.5, 35.5, junk).Section(1.0, 50, junk).Trailer();
    return file.bytes;
}

// One spline of `points` and `sections` sections from u 0 to 1.
std::vector<uint8_t> TrackOf(const std::vector<Point3D>& points, int sections = 2)
{
    TrackBytes file;
    file.Header("Bounds", 3, 4, "m.mp3").Int32(1).Int32(static_cast<int32_t>(points.size()));
    for (const Point3D& p : points)
        file.Point(p.x, p.y, p.z);
    file.Int32(sections);
    for (int j = 0; j < sections; ++j)
        file.Section(sections > 1 ? double(j) / (sections - 1) : 0.0, 50);
    return file.Trailer().bytes;
}

// Four points in a square with the given sections, each (u, width).
std::vector<uint8_t> TrackWithSections(const std::vector<std::pair<double, double>>& sections)
{
    TrackBytes file;
    file.Header("Sections", 3, 4, "m.mp3").Int32(1).Int32(4);
    file.Point(0, 0, 0).Point(100, 0, 0).Point(100, 100, 0).Point(0, 100, 0);
    file.Int32(static_cast<int32_t>(sections.size()));
    for (const auto& [u, width] : sections)
        file.Section(u, width);
    return file.Trailer().bytes;
}

// `count` points evenly round a circle of `radius` in the x-y plane.
std::vector<Point3D> Circle(double radius, int count)
{
    std::vector<Point3D> points;
    for (int i = 0; i < count; ++i) {
        // Same layout as CirclePoints, starting at (radius, 0, 0) and going counter-clockwise.
        const double a = 2 * M_PI * i / count;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0);
    }
    return points;
}

class TrackFileTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return scratch.PathOf(name); }

    std::vector<uint8_t> ReadBytes(const std::string& name) const
    {
        // A file that cannot be opened reads as no bytes.
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    int FileCount() const
    {
        // Counts the folder's direct entries, directories included, to show no stray files are
        // left.
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    ScratchFolder scratch{"track_file"};
    // Declared after scratch, so it is initialized from an already built ScratchFolder; swapping
    // the two members would bind a reference into an unbuilt object.
    const fs::path& folder = scratch.Path();
};

void ExpectResetState(const RaceTrack& track)
{
    ASSERT_EQ(1, track.m_Splines.Count());
    EXPECT_EQ(0, track.CentreLine().PointCount());
    ASSERT_EQ(2, track.m_Sections.Count());
    EXPECT_EQ(0.0, track.m_Sections[0].u);
    EXPECT_EQ(1.0, track.m_Sections[1].u);
    // The state a failed load must leave: one empty spline and the two default sections at u 0 and
    // 1.
    EXPECT_EQ(RaceTrack::kNewTrackWidth, track.m_Sections[0].width);
}

} // namespace

TEST_F(TrackFileTest, DefaultTrackSavesAs172Bytes)
{
    std::string whyNot;
    ASSERT_TRUE(RaceTrack().Save(PathOf("race00.trk"), &whyNot)) << whyNot;
    const std::vector<uint8_t> bytes = ReadBytes("race00.trk");
    ASSERT_EQ(172u, bytes.size());

    const std::vector<uint8_t> header = TrackBytes().Header("Test Track", 3, 4, "music000.mp3").bytes;
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    // Offsets follow from the 48-byte header: the spline count at 48, three point counts at 52-60,
    // the section count at 64.
    EXPECT_EQ(3, Int32At(bytes, 48)); // three splines, no points in any
    EXPECT_EQ(0, Int32At(bytes, 52));
    EXPECT_EQ(0, Int32At(bytes, 56));
    EXPECT_EQ(0, Int32At(bytes, 60));
    EXPECT_EQ(2, Int32At(bytes, 64)); // two sections
    // Section records start at 68 and 108; u lies 8 bytes in and width 16 bytes in, after the int
    // and 4 bytes of padding.
    EXPECT_EQ(0.0, DoubleAt(bytes, 68 + 8));
    EXPECT_EQ(20.0, DoubleAt(bytes, 68 + 16));
    EXPECT_EQ(1.0, DoubleAt(bytes, 108 + 8));
    EXPECT_EQ(20.0, DoubleAt(bytes, 108 + 16));
    // The 24-byte trailer at 148, 156 and 164 ends the file at 172.
    EXPECT_EQ(1.0, DoubleAt(bytes, 148));
    EXPECT_EQ(9.817, DoubleAt(bytes, 156));
    EXPECT_EQ(1.0 / 60.0, DoubleAt(bytes, 164));
}

TEST_F(TrackFileTest, LoadThenSaveKeepsEveryMeaningfulByte)
{
    WriteBytes("in.trk", FourPointFile(0xAB));
    RaceTrack track;
    // Reset first so that the load leaves two splines, the file's one plus the empty one it adds.
    track.Reset();
    std::string whyNot;
    ASSERT_TRUE(track.Load(PathOf("in.trk"), &whyNot)) << whyNot;
    EXPECT_STREQ("Canyon Run", track.m_Name);
    EXPECT_STREQ("track07.mp3", track.m_Music);
    EXPECT_EQ(7, track.m_HeaderValue1);
    EXPECT_EQ(-2, track.m_HeaderValue2);
    ASSERT_EQ(4, track.CentreLine().PointCount());
    EXPECT_EQ(Point3D(300, 200, 10), track.CentreLine().ControlPoint(2));
    EXPECT_GT(track.CentreLine().GetLength(), 0.0);
    ASSERT_EQ(3, track.m_Sections.Count());
    EXPECT_EQ(35.5, track.m_Sections[1].width);
    // The junk in the section's padding is not kept.
    EXPECT_EQ(0, track.m_Sections[1].reserved);

    // Drop the spare spline the load added, and the saved file is the
    // loaded one with zeros where the junk was.
    track.m_Splines.RemoveAt(1);
    ASSERT_TRUE(track.Save(PathOf("out.trk"), &whyNot)) << whyNot;
    // Rewritten from the track, every junk byte comes out as 0 while all meaningful bytes match.
    EXPECT_EQ(FourPointFile(0), ReadBytes("out.trk"));
}

TEST_F(TrackFileTest, ResetThenLoadAddsOneEmptySpline)
{
    WriteBytes("in.trk", FourPointFile(0));
    RaceTrack track;
    track.Reset();
    ASSERT_TRUE(track.Load(PathOf("in.trk")));
    ASSERT_EQ(2, track.m_Splines.Count());
    EXPECT_EQ(4, track.m_Splines[0].PointCount());
    EXPECT_EQ(0, track.m_Splines[1].PointCount());
    EXPECT_EQ(-1.0, track.m_Splines[1].GetLength());

    ASSERT_TRUE(track.Save(PathOf("out.trk")));
    const std::vector<uint8_t> saved = ReadBytes("out.trk");
    EXPECT_EQ(2, Int32At(saved, 48));
    // The spare spline costs only its 4-byte point count of 0.
    EXPECT_EQ(FourPointFile(0).size() + 4, saved.size());
}

TEST_F(TrackFileTest, NoSplinesLeaveTheCentreLineEmpty)
{
    TrackBytes file;
    file.Header("Empty", 3, 4, "m.mp3").Int32(0).Int32(0).Trailer();
    RaceTrack track;
    track.Reset();
    std::string whyNot;
    ASSERT_TRUE(track.LoadFromMemory(file.bytes.data(), file.bytes.size(), &whyNot)) << whyNot;
    ASSERT_EQ(1, track.m_Splines.Count());
    EXPECT_EQ(0, track.CentreLine().PointCount());
    EXPECT_EQ(0, track.m_Sections.Count());
    // With no sections in the file the list is empty but grows by kSectionStep.
    EXPECT_EQ(RaceTrack::kSectionStep, track.m_Sections.GrowthStep());
}

TEST_F(TrackFileTest, NamesAreBoundedAndTerminated)
{
    const std::string nineteen = "Nineteen characters";
    ASSERT_EQ(19u, nineteen.size());
    // Twenty characters and no NUL: cut to nineteen on load.
    const std::string twenty = "Twenty characters!!!";
    TrackBytes file;
    // The name's 19 characters plus NUL fill exactly 20 bytes; the music fills all 20 with no NUL.
    file.Header(nineteen, 3, 4, twenty).Int32(0).Int32(0).Trailer();
    // 20 + 4 + 4 + 20 header bytes, two zero counts and the 24-byte trailer make 80.
    ASSERT_EQ(80u, file.bytes.size());

    RaceTrack track;
    ASSERT_TRUE(track.LoadFromMemory(file.bytes.data(), file.bytes.size()));
    EXPECT_EQ(nineteen, track.m_Name);
    EXPECT_EQ(twenty.substr(0, 19), track.m_Music);

    // Reset keeps the loaded header, so the save writes the names as loaded.
    track.Reset();
    ASSERT_TRUE(track.Save(PathOf("names.trk")));
    const std::vector<uint8_t> saved = ReadBytes("names.trk");
    const std::vector<uint8_t> header = TrackBytes().Header(nineteen, 3, 4, twenty.substr(0, 19)).bytes;
    EXPECT_TRUE(std::equal(header.begin(), header.end(), saved.begin()));
}

TEST_F(TrackFileTest, BadFilesAreRejectedAndLeaveTheTrackReset)
{
    const std::vector<uint8_t> good = FourPointFile(0);
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    // A spline count one past the limit, then that many zero point counts, a zero section count
    // and an all-zero trailer, so the size fits the claim.
    std::vector<uint8_t> manyEmptySplines = TrackBytes().Header("x", 3, 4, "y").Int32(TrackFile::kMaxSplines + 1).bytes;
    manyEmptySplines.resize(manyEmptySplines.size() + 4 * (TrackFile::kMaxSplines + 1) + 4 + 24, 0);
    // The 260-byte file of three points about 10^9 units apart.
    const std::vector<uint8_t> farApart = TrackOf({{0, 0, 0}, {1e9, 0, 0}, {0, 1e9, 0}});
    // 1000 points at +-10^30: once a 32-second load.
    std::vector<Point3D> huge;
    for (int i = 0; i < TrackFile::kMaxControlPoints; ++i)
        huge.emplace_back(i % 2 ? 1e30 : -1e30, i % 3 ? 1e30 : -1e30, 0.0);
    // 1001 points in two splines.
    TrackBytes tooManyPoints;
    // 600 + 401 points: each spline alone is within the limit, only their total is not.
    tooManyPoints.Header("x", 3, 4, "y").Int32(2).Int32(600);
    for (int i = 0; i < 600; ++i)
        tooManyPoints.Point(i % 7, i % 5, 0);
    tooManyPoints.Int32(401);
    for (int i = 0; i < 401; ++i)
        tooManyPoints.Point(i % 7, i % 5, 0);
    tooManyPoints.Int32(0).Trailer();
    // A curve longer than its control polygon: the polygon alone is within the limit.
    const double side = TrackFile::kMaxLength / 4.001;
    const std::vector<Point3D> square = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};

    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "only 0 bytes"},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 30), "only 30 bytes"},
        {"negative spline count", FourPointFile(0, -1), "negative spline count"},
        {"spline count beyond the file", FourPointFile(0, 1000), "does not fit"},
        {"spline count of 2^31 - 1", FourPointFile(0, INT_MAX), "over the limit"},
        {"too many splines", manyEmptySplines, "over the limit"},
        {"point count beyond the file", FourPointFile(0, 1, INT_MAX), "claims 2147483647 points"},
        {"point count of 2^31", FourPointFile(0, 1, INT_MIN), "negative point count"},
        {"point count one too many", FourPointFile(0, 1, 5), "unexpected data"},
        {"point count one too few", FourPointFile(0, 1, 3), "unexpected data"},
        {"negative section count", FourPointFile(0, 1, 4, -3), "negative section count"},
        {"section count beyond the file", FourPointFile(0, 1, 4, 1 << 30), "section count"},
        {"section count one too many", FourPointFile(0, 1, 4, 4), "section count 4"},
        {"section count one too few", FourPointFile(0, 1, 4, 2), "40 bytes of unexpected data"},
        {"trailing garbage", trailing, "1 bytes of unexpected data"},
        {"points 10^9 apart", farApart, "point 1 of spline 0 lies at (1e+09, 0, 0), beyond the limit of 100000"},
        {"points at 10^30", TrackOf(huge), "point 0 of spline 0 lies at (-1e+30, -1e+30, 0), beyond the limit"},
        {"coordinate just past the limit", TrackOf({{0, 0, 0}, {10, 0, 0}, {0, 10, -100000.001}}),
         "point 2 of spline 0 lies at"},
        {"coordinate not a number", TrackOf({{0, 0, 0}, {NAN, 0, 0}, {0, 10, 0}}), "lies at (nan, 0, 0)"},
        {"infinite coordinate", TrackOf({{0, 0, 0}, {10, 0, 0}, {0, -INFINITY, 0}}), "lies at (0, -inf, 0)"},
        {"too many control points", tooManyPoints.bytes, "brings the control points to 1001, over the limit of 1000"},
        {"control polygon too long", TrackOf({{-50000, 0, 0}, {50000, 0, 0}, {0, 1, 0}}),
         "runs 200000 units from control point to control point, over the length limit of 46785"},
        {"curve too long", TrackOf(square), "spline 0 is "},
        {"too many sections", TrackOf(Circle(500, 8), TrackFile::kMaxSections + 1),
         "section count 3121 is over the limit of 3120"},
        {"width not a number", TrackWithSections({{0, 50}, {1, NAN}}), "section 1 has the width nan"},
        {"infinite width", TrackWithSections({{0, INFINITY}, {1, 50}}), "section 0 has the width inf"},
        {"negative width", TrackWithSections({{0, -50}, {1, 50}}), "section 0 has the width -50"},
        {"zero width", TrackWithSections({{0, 50}, {1, 0}}), "section 1 has the width 0"},
        {"width past the limit", TrackWithSections({{0, 1e9}, {1, 50}}), "section 0 has the width 1e+09"},
        {"length fraction not a number", TrackWithSections({{NAN, 50}, {1, 50}}), "section 0 lies at u = nan"},
        {"length fraction below 0", TrackWithSections({{-0.5, 50}, {1, 50}}), "section 0 lies at u = -0.5"},
        {"length fraction past 1", TrackWithSections({{0, 50}, {1.5, 50}}), "section 1 lies at u = 1.5"},
    };
    // Each track first loads the good file, so a failed load must actively reset it, not merely
    // leave it untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaceTrack track;
        ASSERT_TRUE(track.LoadFromMemory(good.data(), good.size()));
        std::string whyNot;
        EXPECT_FALSE(track.LoadFromMemory(c.bytes.data(), c.bytes.size(), &whyNot));
        // Only a part of the reason is matched, so the wording around it may change.
        EXPECT_NE(std::string::npos, whyNot.find(c.reason)) << whyNot;
        ExpectResetState(track);
    }
}

TEST_F(TrackFileTest, EveryCutOrExtensionOfAGoodFileIsRejected)
{
    const std::vector<uint8_t> good = FourPointFile(0x5A);
    // Every prefix of the file, from empty to one byte short, is rejected with a reason.
    for (size_t size = 0; size < good.size(); ++size) {
        TrackFile file;
        std::string whyNot;
        EXPECT_FALSE(ParseTrackFile(good.data(), size, file, &whyNot)) << "cut at " << size;
        EXPECT_FALSE(whyNot.empty());
    }
    std::vector<uint8_t> longer = good;
    // Appending 1 to 40 zero bytes, one at a time, is rejected as well.
    for (int extra = 1; extra <= 40; ++extra) {
        longer.push_back(0);
        TrackFile file;
        EXPECT_FALSE(ParseTrackFile(longer.data(), longer.size(), file)) << extra << " extra bytes";
    }
}

TEST_F(TrackFileTest, UnreadableFilesFailWithTheReason)
{
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {PathOf("missing.trk"), "cannot open: No such file or directory"},
        {folder.string(), "cannot read: Is a directory"},
        {"/dev/zero", "larger than the limit"}, // endless: reading must stop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RaceTrack track;
        std::string whyNot;
        EXPECT_FALSE(track.Load(c.path, &whyNot));
        // Only the start of the message is compared, from the operating system's error text.
        EXPECT_EQ(c.reason, whyNot.substr(0, std::strlen(c.reason)));
        ExpectResetState(track);
    }
}

TEST_F(TrackFileTest, ParsingIntoUsedContentStartsAfresh)
{
    const std::vector<uint8_t> bytes = FourPointFile(0);
    TrackFile file;
    ASSERT_TRUE(ParseTrackFile(bytes.data(), bytes.size(), file));
    // The second parse into the same TrackFile replaces the content rather than adding to it.
    ASSERT_TRUE(ParseTrackFile(bytes.data(), bytes.size(), file));
    ASSERT_EQ(1u, file.splines.size());
    EXPECT_EQ(4u, file.splines[0].size());
    EXPECT_EQ(3u, file.sections.size());
}

TEST_F(TrackFileTest, DataFilePathsUseBackslashesAndAnyCase)
{
    fs::create_directories(folder / "data" / "gob");
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    RaceTrack track;
    // A default track saved through a backslash path into the lowercase folders.
    const bool saved = track.Save("data\\gob\\race00.trk");
    RaceTrack loaded;
    loaded.Reset();
    const bool read = loaded.Load("Data\\GOB\\Race00.TRK");
    // The working folder is restored before any assertion, since a failed ASSERT returns early and
    // would leave it changed for later tests.
    fs::current_path(previous);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(fs::exists(folder / "data" / "gob" / "race00.trk"));
    EXPECT_TRUE(read);
    // The default track's three splines plus the one the load appends after Reset.
    EXPECT_EQ(4, loaded.m_Splines.Count());
}

TEST_F(TrackFileTest, TracksUpToEveryBoundLoad)
{
    // The most points and sections, on a loop just short of the length
    // limit, at the coordinate limit.
    std::vector<Point3D> points = Circle(TrackFile::kMaxLength / (2 * M_PI) - 1, TrackFile::kMaxControlPoints);
    for (Point3D& p : points)
        p.z = TrackFile::kMaxCoordinate;
    const std::vector<uint8_t> bytes = TrackOf(points, TrackFile::kMaxSections);
    RaceTrack track;
    std::string whyNot;
    ASSERT_TRUE(track.LoadFromMemory(bytes.data(), bytes.size(), &whyNot)) << whyNot;
    EXPECT_EQ(TrackFile::kMaxControlPoints, track.CentreLine().PointCount());
    EXPECT_EQ(TrackFile::kMaxSections, track.m_Sections.Count());
    EXPECT_LE(track.CentreLine().GetLength(), TrackFile::kMaxLength);
    // The curve runs within 10 units of the limit, so the length check cannot have much slack.
    EXPECT_GT(track.CentreLine().GetLength(), TrackFile::kMaxLength - 10);
}

TEST_F(TrackFileTest, SaveKeepsTheReplacedFileAsABackup)
{
    const std::vector<uint8_t> shipped = FourPointFile(0x33);
    WriteBytes("race00.trk", shipped);
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder / "race00.trk", mode);

    // The empty track replaces the file, which moves beside it unchanged.
    std::string whyNot;
    ASSERT_TRUE(RaceTrack().Save(PathOf("race00.trk"), &whyNot)) << whyNot;
    EXPECT_EQ(172u, ReadBytes("race00.trk").size());
    EXPECT_EQ(shipped, ReadBytes("race00.trk.bak"));
    EXPECT_EQ(2, FileCount()) << "no temporary file is left behind";
    // The new file keeps the replaced file's permissions.
    EXPECT_EQ(mode, fs::status(folder / "race00.trk").permissions());

    // Saving the same track again keeps the backup of the track before it.
    ASSERT_TRUE(RaceTrack().Save(PathOf("race00.trk")));
    // A save whose content equals the current file leaves the backup alone.
    EXPECT_EQ(shipped, ReadBytes("race00.trk.bak"));

    // A different track makes the 172-byte file the backup.
    RaceTrack edited;
    ASSERT_TRUE(edited.LoadFromMemory(shipped.data(), shipped.size()));
    // Loading the shipped file makes the track differ from the 172-byte file on disk.
    ASSERT_TRUE(edited.Save(PathOf("race00.trk")));
    EXPECT_EQ(172u, ReadBytes("race00.trk.bak").size());
    EXPECT_EQ(2, FileCount());

    // A first save has nothing to back up.
    ASSERT_TRUE(RaceTrack().Save(PathOf("new.trk")));
    // No backup is made when there was no file to replace.
    EXPECT_FALSE(fs::exists(folder / "new.trk.bak"));
}

TEST_F(TrackFileTest, SaveThatCannotKeepTheBackupFailsAndChangesNothing)
{
    const std::vector<uint8_t> shipped = FourPointFile(0);
    WriteBytes("race00.trk", shipped);
    // A folder in the backup's place cannot be replaced by a file.
    fs::create_directories(folder / "race00.trk.bak" / "inside");
    std::string whyNot;
    EXPECT_FALSE(RaceTrack().Save(PathOf("race00.trk"), &whyNot));
    EXPECT_NE(std::string::npos, whyNot.find("cannot keep the old file as \"" + PathOf("race00.trk.bak") + "\""))
        << whyNot;
    // The old file is untouched, the folder stays, and no temporary file is left.
    EXPECT_EQ(shipped, ReadBytes("race00.trk"));
    EXPECT_TRUE(fs::is_directory(folder / "race00.trk.bak" / "inside"));
    EXPECT_EQ(2, FileCount());
}

TEST_F(TrackFileTest, SaveIntoAMissingFolderFails)
{
    std::string whyNot;
    EXPECT_FALSE(RaceTrack().Save(PathOf("no/such/folder/race00.trk"), &whyNot));
    EXPECT_FALSE(whyNot.empty());
}

TEST_F(TrackFileTest, FailedWriteKeepsTheOldFile)
{
    // Let files grow to only 100 bytes, so the 172-byte save fails part-way
    // (EFBIG instead of the default SIGXFSZ). A 332-byte old file already
    // fails as its backup is written; a 10-byte one is backed up, and then
    // the save itself fails.
    const struct {
        const char* what;
        std::vector<uint8_t> old;
        int filesAfter;
    } cases[] = {
        {"backup fails", FourPointFile(0), 1},
        {"save fails", std::vector<uint8_t>(10, 'x'), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder so file counts are not carried over.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteBytes("race00.trk", c.old);
        rlimit previous {};
        ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &previous));
        // Ignoring SIGXFSZ makes an oversized write fail with EFBIG instead of ending the process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 100;
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
        std::string whyNot;
        const bool saved = RaceTrack().Save(PathOf("race00.trk"), &whyNot);
        // Limits and handler are restored before any check, so a failing expectation cannot leave
        // them in force.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(saved);
        EXPECT_NE(std::string::npos, whyNot.find("cannot write")) << whyNot;
        // Either way the original file is still there with its old bytes.
        EXPECT_EQ(c.old, ReadBytes("race00.trk"));
        EXPECT_EQ(c.filesAfter, FileCount());
        if (c.filesAfter == 2) {
            // In the save-fails case the 10-byte backup was written before the 172-byte save hit
            // the limit.
            EXPECT_EQ(c.old, ReadBytes("race00.trk.bak"));
        }
    }
}
