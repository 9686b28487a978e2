// The score files: what a line must be to count, generated tables for what
// is missing, and saving that never loses the old file.
#include "scores/high_scores.h"

#include "scripted_random.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Each test works in its own scratch folder; the helpers write and read raw bytes there, and
// FileCount counts what the folder holds, which shows files that loading created or that saving
// left behind.
class HighScoreFileTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return scratch.PathOf(name); }
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int FileCount() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    ScratchFolder scratch{"high_scores"};
    // Declared after scratch, so it refers to a folder already made: members initialise in
    // declaration order.
    const fs::path& folder = scratch.Path();
};

// Ten lines "Lnn t" with times 50000, 51000, ...
std::string TenLines()
{
    std::string text;
    // Initials "L10" to "L19" are exactly three characters, and the ascending times need no
    // sorting.
    for (int i = 0; i < kHighScoreEntries; ++i)
        text += "L" + std::to_string(10 + i) + " " + std::to_string(50000 + 1000 * i) + "\n";
    return text;
}

// A generated entry has time firstMs + stepMs * i at place i, the listed initials and no mark.
void ExpectGenerated(const HighScoreTable& table, double firstMs, double stepMs, const char* const initials[10])
{
    for (int i = 0; i < kHighScoreEntries; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(firstMs + stepMs * i, table.Entry(i).timeMs);
        EXPECT_STREQ(initials[i], table.Entry(i).initials.data());
        EXPECT_FALSE(table.Entry(i).isNew);
    }
}

} // namespace

TEST(HighScoreTextTest, WhatALineMustBe)
{
    const struct {
        const char* line;
        bool parses;
        const char* initials;
        double ms;
    } cases[] = {
        {"AB  5000", true, "AB ", 5000},          // the third initial is a space
        {"QVX 60000", true, "QVX", 60000},
        {"    12", true, "   ", 12},              // three spaces as initials
        {"ABC5000", true, "ABC", 5000},           // no blank needed
        {"ABC \t 7 \r", true, "ABC", 7},          // blanks and a CR around the number
        {"ABC 4294967295", true, "ABC", 4294967295.0},
        {"ABC 4294967296", false, "", 0},         // beyond 32 bits
        {"ABC 99999999999999999999999", false, "", 0},
        {"ABC -5", false, "", 0},
        {"ABC 12x", false, "", 0},
        {"ABC 12 34", false, "", 0},
        {"ABC", false, "", 0},                    // a missing number is no entry
        {"ABC ", false, "", 0},
        {"AB", false, "", 0},
        {"", false, "", 0},
    };
    // Each case is the whole text with no newline, so it also exercises a last line that ends at
    // the end of the text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<HighScoreEntry> entries = ParseHighScoreText(c.line);
        // ASSERT so entries[0] is never read when nothing parsed.
        ASSERT_EQ(c.parses ? 1u : 0u, entries.size());
        if (c.parses) {
            EXPECT_STREQ(c.initials, entries[0].initials.data());
            EXPECT_EQ(c.ms, entries[0].timeMs);
            EXPECT_FALSE(entries[0].isNew);
        }
    }
}

TEST(HighScoreTextTest, BadLinesAreSkippedAndAtMostTenTaken)
{
    // "junk", the empty line and "DEF x" fail; "ABC 1" and the control-byte line parse, leaving
    // room for eight GHI lines, 100 to 107.
    std::string text = "junk\nABC 1\n\n\x01\x02\x03 2\nDEF x\n";
    for (int i = 0; i < 20; ++i)
        text += "GHI " + std::to_string(100 + i) + "\n";
    const std::vector<HighScoreEntry> entries = ParseHighScoreText(text);
    ASSERT_EQ(10u, entries.size());
    EXPECT_STREQ("ABC", entries[0].initials.data());
    EXPECT_STREQ("\x01\x02\x03", entries[1].initials.data());
    EXPECT_EQ(107, entries[9].timeMs);
}

TEST(HighScoreTextTest, OnlyTheFirstBytesAreRead)
{
    // A valid line beyond the limit is not read: the reader never scans more.
    std::string text(kMaxHighScoreFileBytes - 4, '\n');
    // 4092 newlines put the line at byte 4092, so the limit cuts it to "ABC ", which has no
    // digits.
    text += "ABC 1\n";
    EXPECT_TRUE(ParseHighScoreText(text).empty());
}

TEST(HighScoreTextTest, SavedTextReadsBackTheSameTable)
{
    HighScoreTable table;
    const char* initials[] = {"ACE", "A Z", "   ", "\x01\x02\x03", "Q\tV", "ZUL", "KRA", "TEP", "WOD", "END"};
    for (int i = 0; i < kHighScoreEntries; ++i) {
        std::copy(initials[i], initials[i] + 3, table.Entry(i).initials.begin());
        table.Entry(i).timeMs = 1000.9 * i;   // saved truncated
    }
    const std::string text = HighScoreText(table);
    // The 24 characters are the first three lines, "ACE 0", "A Z 1000" and "    2001" with their
    // newlines, 1000.9 and 2001.8 truncated.
    EXPECT_EQ("ACE 0\nA Z 1000\n    2001\n", text.substr(0, 24));
    const std::vector<HighScoreEntry> back = ParseHighScoreText(text);
    ASSERT_EQ(10u, back.size());
    for (int i = 0; i < kHighScoreEntries; ++i) {
        // Whole arrays compare, so the tab, blanks, control bytes and terminator all come back
        // unchanged.
        EXPECT_EQ(table.Entry(i).initials, back[i].initials) << i;
        EXPECT_EQ(static_cast<double>(static_cast<int>(1000.9 * i)), back[i].timeMs) << i;
    }
}

TEST_F(HighScoreFileTest, MissingFilesGiveGeneratedTablesFromTheDraws)
{
    // Races take draws 0 to 9 and laps 14 down to 10 then 4 down to 0; mod 5 these give the two
    // initial lists below, 14 giving index 4, "WOD".
    ScriptedRandom random({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 13, 12, 11, 10, 4, 3, 2, 1, 0});
    HighScores scores;
    scores.Load(random, PathOf("topRaces.txt"), PathOf("topLaps.txt"));
    const char* races[] = {"QVX", "ZUL", "KRA", "TEP", "WOD", "QVX", "ZUL", "KRA", "TEP", "WOD"};
    const char* laps[] = {"WOD", "TEP", "KRA", "ZUL", "QVX", "WOD", "TEP", "KRA", "ZUL", "QVX"};
    ExpectGenerated(scores.topRaces, 360000, 2200, races);
    ExpectGenerated(scores.topLaps, 60000, 1300, laps);
    // Ten draws per table: every place of both is generated.
    EXPECT_EQ(20u, random.drawCount);
    EXPECT_EQ(0, FileCount()) << "loading creates nothing";
}

TEST_F(HighScoreFileTest, AWholeFileIsReadWithoutDraws)
{
    Write("topLaps.txt", TenLines());
    ScriptedRandom random;
    HighScores scores;
    scores.Load(random, PathOf("missing.txt"), PathOf("topLaps.txt"));
    EXPECT_EQ(10u, random.drawCount) << "only the missing race table draws";
    for (int i = 0; i < kHighScoreEntries; ++i) {
        EXPECT_EQ(50000 + 1000 * i, scores.topLaps.Entry(i).timeMs);
        EXPECT_EQ("L" + std::to_string(10 + i), scores.topLaps.Entry(i).initials.data());
    }
}

TEST_F(HighScoreFileTest, DamagedFilesKeepWhatParsesAndNeverFail)
{
    // Only the first 4096 bytes are read, and that single line's number overflows 32 bits, so
    // nothing parses.
    const std::string huge = std::string(20 * 1024 * 1024, '7');   // one endless number
    // "BOB 70" parses as 70; in "binary" the second line has a zero byte where a blank or digit
    // must be; of the hostile numbers only "EEE 0050000" parses, as 50000.
    const struct {
        const char* name;
        std::string text;
        int fromFile;
    } cases[] = {
        {"empty", "", 0},
        {"short", "ACE 50000\nBOB 70000\nCAT 65000\n", 3},
        {"cut in a line", "ACE 50000\nBOB 70", 2},
        {"binary", std::string("\0\xff\x80\n\x7f\x01 \0 ", 9) + "\n\n", 0},
        {"a missing number", "ACE\nBOB 51000\n", 1},
        {"a 20 MB line", huge, 0},
        {"hostile numbers", "AAA -1\nBBB 1e9\nCCC 0x10\nDDD 18446744073709551617\nEEE 0050000\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("topLaps.txt", c.text);
        // The test counts on every draw giving "WOD", so entries with other initials are the
        // file's.
        ScriptedRandom random({4});
        HighScores scores;
        scores.Load(random, PathOf("none.txt"), PathOf("topLaps.txt"));
        // The missing race file takes ten draws; the lap file one per place its text did not fill.
        EXPECT_EQ(10u + (kHighScoreEntries - c.fromFile), random.drawCount);
        int kept = 0;
        for (int i = 0; i < kHighScoreEntries; ++i) {
            const HighScoreEntry& entry = scores.topLaps.Entry(i);
            if (i > 0) {
                // The order holds even when the file's own times are out of order, as in "short".
                EXPECT_LE(scores.topLaps.Entry(i - 1).timeMs, entry.timeMs) << "sorted";
            }
            kept += std::string(entry.initials.data()) != "WOD";
        }
        EXPECT_EQ(c.fromFile, kept);
    }
}

TEST_F(HighScoreFileTest, ShortFileEntriesAreKeptAndGeneratedOnesFillTheRest)
{
    Write("topLaps.txt", "ACE 50000\nBOB 70000\nCAT 65000\n");
    ScriptedRandom random({1});
    HighScores scores;
    scores.Load(random, PathOf("none.txt"), PathOf("topLaps.txt"));
    // Generated places 3..9: 63900, 65200, ... 71700; sorted in with the file's.
    const double expected[] = {50000, 63900, 65000, 65200, 66500, 67800, 69100, 70000, 70400, 71700};
    // CAT's 65000 lands between generated 63900 and 65200, and BOB's 70000 between 69100 and
    // 70400.
    const char* initials[] = {"ACE", "ZUL", "CAT", "ZUL", "ZUL", "ZUL", "ZUL", "BOB", "ZUL", "ZUL"};
    for (int i = 0; i < kHighScoreEntries; ++i) {
        EXPECT_EQ(expected[i], scores.topLaps.Entry(i).timeMs) << i;
        EXPECT_STREQ(initials[i], scores.topLaps.Entry(i).initials.data()) << i;
    }
}

TEST_F(HighScoreFileTest, UnreadableThingsGiveTheGeneratedTable)
{
    // A folder named like the file: stat succeeds but the read fails, so the table is generated.
    fs::create_directories(folder / "topLaps.txt");   // a folder where the file should be
    // /dev/zero opens and reads; its 4096 zero bytes form one line with no digits, so no entry
    // parses either.
    for (const std::string& path : {PathOf("topLaps.txt"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        ScriptedRandom random({2});
        HighScores scores;
        scores.Load(random, PathOf("none.txt"), path);
        EXPECT_EQ(20u, random.drawCount);
        EXPECT_EQ(60000, scores.topLaps.Entry(0).timeMs);
        // A draw of 2 gives "KRA" at every generated place, down to the tenth.
        EXPECT_STREQ("KRA", scores.topLaps.Entry(9).initials.data());
    }
}

TEST_F(HighScoreFileTest, TheDataPathsAreUsedFromTheWorkingFolder)
{
    fs::create_directories(folder / "Data");   // any case, as data paths allow
    ScriptedRandom random;
    HighScores scores;
    HighScores again;
    bool saved = false;
    {
        const WorkingFolder inFolder(folder);
        // Load and Save use the default data paths; the expectations below show they reach the
        // existing "Data" folder.
        scores.Load(random);
        scores.topLaps.Insert("ACE", 1234);
        saved = scores.Save();
        again.Load(random);
    }

    ASSERT_TRUE(saved);
    // The inserted 1234 takes place 0 and the generated 60000 moves to place 1.
    EXPECT_EQ("ACE 1234\nQVX 60000\n", Read("Data/topLaps.txt").substr(0, 19));
    EXPECT_TRUE(fs::exists(folder / "Data" / "topRaces.txt"));
    EXPECT_STREQ("ACE", again.topLaps.Entry(0).initials.data());
    // The saved lap table was full, so reloading keeps it as saved: ACE, 60000, 61300, with 70400
    // pushed off by the insert.
    EXPECT_EQ(61300, again.topLaps.Entry(2).timeMs);
    EXPECT_FALSE(again.topLaps.Entry(0).isNew) << "marks are not saved";
}

TEST_F(HighScoreFileTest, SaveReplacesBothFilesAndLeavesNothingElse)
{
    Write("topRaces.txt", "old\n");
    Write("topLaps.txt", "old\n");
    ScriptedRandom random;
    HighScores scores;
    scores.Load(random, PathOf("none1.txt"), PathOf("none2.txt"));
    ASSERT_TRUE(scores.Save(PathOf("topRaces.txt"), PathOf("topLaps.txt")));
    EXPECT_EQ(HighScoreText(scores.topRaces), Read("topRaces.txt"));
    EXPECT_EQ(HighScoreText(scores.topLaps), Read("topLaps.txt"));
    // Loading the two missing files created nothing, so the two replaced files are all the folder
    // holds.
    EXPECT_EQ(2, FileCount());
}

TEST_F(HighScoreFileTest, AFailedSaveKeepsTheOldFileAndStillWritesTheOther)
{
    const std::string old = TenLines();
    Write("topRaces.txt", old);
    ScriptedRandom random;
    HighScores scores;
    scores.Load(random, PathOf("none1.txt"), PathOf("none2.txt"));

    // Files may grow to only 50 bytes, so each table (100 bytes or more) fails part-way
    // (EFBIG instead of the default SIGXFSZ).
    rlimit previous{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &previous));
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 50;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const bool saved = scores.Save(PathOf("topRaces.txt"), PathOf("topLaps.txt"));
    // Restored right after Save, so the checks and the second Save write without the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(old, Read("topRaces.txt"));
    // Only topRaces.txt remains: the lap file never existed and no temporary file was kept.
    EXPECT_EQ(1, FileCount()) << "no temporary file is left behind";

    // A lap path in a missing folder fails, while the race file, now without a size limit, is
    // written.
    EXPECT_FALSE(scores.Save(PathOf("topRaces.txt"), PathOf("no/such/folder/topLaps.txt")));
    EXPECT_EQ(HighScoreText(scores.topRaces), Read("topRaces.txt")) << "the other table is still saved";
}
