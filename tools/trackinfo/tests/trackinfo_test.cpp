// Runs the trackinfo program on files written here and checks its exit
// code and what it prints.
#include "track/race_track.h"

#include "track_bytes.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace fs = std::filesystem;
using ns_Geometry::Point3D;

namespace {

// exitCode stays -1 when the shell did not exit normally, a value no test expects.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, since the iterator range is then empty.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TrackinfoTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return scratch.PathOf(name); }

    // Binary mode keeps the bytes unchanged; an existing file of that name is overwritten.
    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    ProgramRun Trackinfo(const std::string& arguments) const
    {
        // The command runs through the shell with the arguments unquoted. stdout and stderr go to
        // files in the scratch folder, which each run overwrites. timeout stops a program that
        // hangs instead of letting it stall the test.
        const std::string command = std::string("timeout -k 5 20 ") + TRACKINFO_PATH + " " + arguments + " > "
            + PathOf("stdout.txt") + " 2> " + PathOf("stderr.txt");
        ProgramRun run;
        const int status = std::system(command.c_str());
        // std::system returns a wait status, so the exit code must be taken out with WEXITSTATUS.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadText(folder / "stdout.txt");
        run.err = ReadText(folder / "stderr.txt");
        return run;
    }

    // scratch must be declared before folder: members are initialised in declaration order, and
    // folder is a reference into scratch.
    ScratchFolder scratch{"trackinfo"};
    const fs::path& folder = scratch.Path();
};

// A header and one spline whose point count is `points`, followed by
// four real points, three sections and the trailer.
std::vector<uint8_t> TrackClaiming(int32_t points)
{
    // One spline that claims `points` points but is always followed by exactly four. So only a
    // claim of 4 gives a valid file; INT_MAX outruns the remaining bytes and INT_MIN is negative.
    TrackBytes file;
    file.Header("Claims", 3, 4, "m.mp3").Int32(1).Int32(points);
    file.Point(0, 0, 0).Point(100, 0, 0).Point(100, 100, 0).Point(0, 100, 0);
    file.Int32(3).Section(0, 50).Section(0.5, 40).Section(1, 50).Trailer();
    return file.bytes;
}

} // namespace

TEST_F(TrackinfoTest, DescribesTheDefaultTrack)
{
    // The default track has three empty splines and two sections of width 20. So the centre line
    // has 0 points and its length is still -1.
    ASSERT_TRUE(RaceTrack().Save(PathOf("race00.trk")));
    const ProgramRun run = Trackinfo(PathOf("race00.trk"));
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("", run.err);
    for (const char* line : {"name: Test Track\n", "music: music000.mp3\n", "splines: 3\n",
                             "centre line control points: 0\n", "sections: 2\n", "centre line length: -1\n",
                             "section u: 0 to 1\n", "section width: 20 to 20\n"})
        EXPECT_NE(std::string::npos, run.out.find(line)) << line << "in:\n" << run.out;
}

TEST_F(TrackinfoTest, DescribesAnEditedTrack)
{
    RaceTrack track;
    // Reset leaves a single empty spline, which gives "splines: 1".
    track.Reset();
    for (const Point3D& p : {Point3D(0, 0), Point3D(400, 0), Point3D(400, 300), Point3D(0, 300)})
        track.AddControlPoint(p);
    // Each added point resamples to width-50 sections, so widening one of them makes the width
    // range 50 to 64. Index 3 needs at least four sections.
    track.m_Sections[3].width = 64;
    ASSERT_TRUE(track.Save(PathOf("edited.trk")));

    const ProgramRun run = Trackinfo(PathOf("edited.trk"));
    EXPECT_EQ(0, run.exitCode);
    // Uses the track's own section count and length with the same %g format trackinfo prints, so
    // the text matches exactly.
    char expected[200];
    std::snprintf(expected, sizeof expected, "splines: 1\ncentre line control points: 4\nsections: %d\n"
                  "centre line length: %g\nsection u: 0 to 1\nsection width: 50 to 64\n",
                  track.m_Sections.Count(), track.CentreLine().GetLength());
    EXPECT_NE(std::string::npos, run.out.find(expected)) << run.out;
}

TEST_F(TrackinfoTest, BadFilesGiveOneLineNamingFileAndProblem)
{
    std::vector<uint8_t> good = TrackClaiming(4);
    WriteBytes("good.trk", good);
    // The unchanged file must pass first, so the failures below come from the changes alone.
    ASSERT_EQ(0, Trackinfo(PathOf("good.trk")).exitCode);

    // Dropping the last byte cuts into the trailer.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> trailing = good;
    trailing.insert(trailing.end(), {'x', 'y', 'z'});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* problem;
    } cases[] = {
        {"truncated.trk", truncated, "remain"},
        {"huge.trk", TrackClaiming(INT_MAX), "claims 2147483647 points"},
        {"two_to_the_31.trk", TrackClaiming(INT_MIN), "negative point count"},
        {"trailing.trk", trailing, "3 bytes of unexpected data"},
        {"tiny.trk", {1, 2, 3}, "only 3 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.name, c.bytes);
        const ProgramRun run = Trackinfo(PathOf(c.name));
        EXPECT_EQ(1, run.exitCode);
        EXPECT_EQ("", run.out);
        // A find result of 0 means the message starts with this prefix.
        EXPECT_EQ(0u, run.err.find("trackinfo: " + PathOf(c.name) + ": ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.problem)) << run.err;
        // The only newline is the last character, so the message is one line.
        EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "one line only";
    }

    const ProgramRun missing = Trackinfo(PathOf("missing.trk"));
    EXPECT_EQ(1, missing.exitCode);
    // The text after "cannot open" is the system's message for a missing file.
    EXPECT_EQ("trackinfo: " + PathOf("missing.trk") + ": cannot open: No such file or directory\n", missing.err);
}

TEST_F(TrackinfoTest, WithoutAFileItPrintsUsage)
{
    // No file argument means argc is 1, which trackinfo answers with the usage line and exit 2.
    const ProgramRun run = Trackinfo("");
    EXPECT_EQ(2, run.exitCode);
    EXPECT_EQ("usage: trackinfo FILE\n", run.err);
}
