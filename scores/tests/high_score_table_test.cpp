// Insert, the table line, and the qualification test and score adding of
// HighScores.
#include "scores/high_scores.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Times 1000, 2000, ... 10000 ms under initials "A00".."A09", none new.
HighScoreTable Ladder()
{
    // A default table holds ten zero times, which Ladder overwrites entry by entry, so every test
    // starting from it sees the strictly rising times 1000 to 10000 with no marks.
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i)
        table.Entry(i) = {{'A', '0', static_cast<char>('0' + i), '\0'}, 1000.0 * (i + 1), false};
    return table;
}

// Builds the string from the initials array up to its first zero, so "AB " keeps its trailing
// space and "ZZ" with a zero third character comes back as two letters.
std::string InitialsAt(const HighScoreTable& table, int index) { return table.Entry(index).initials.data(); }

} // namespace

TEST(HighScoreTableTest, EqualTimeGoesAboveAndTheRestMoveDownWithTheirMarks)
{
    HighScoreTable table = Ladder();
    // The seventh entry is marked new so the test can see that a mark travels with its entry when
    // the entry is shifted down.
    table.Entry(6).isNew = true;

    // 5000 ties the fifth entry's time (index 4); a tie is placed above the old entry, so the new
    // one takes index 4 and everything from there shifts down one.
    EXPECT_EQ(4, table.Insert("NEW", 5000));
    EXPECT_EQ("NEW", InitialsAt(table, 4));
    EXPECT_TRUE(table.Entry(4).isNew);
    EXPECT_EQ("A04", InitialsAt(table, 5)) << "the old fifth is sixth";
    EXPECT_FALSE(table.Entry(5).isNew);
    EXPECT_EQ(5000, table.Entry(5).timeMs);
    EXPECT_EQ("A06", InitialsAt(table, 7)) << "a marked entry moves with its mark";
    EXPECT_TRUE(table.Entry(7).isNew);
    EXPECT_FALSE(table.Entry(6).isNew);
    EXPECT_EQ("A08", InitialsAt(table, 9)) << "the tenth fell off";
    // The old 10000 at index 9 was pushed out, so the tenth time is now the old ninth, 9000.
    EXPECT_EQ(9000, table.TenthTimeMs());
}

TEST(HighScoreTableTest, InsertPositions)
{
    const HighScoreTable start = Ladder();
    const struct {
        double ms;
        int position;
    } cases[] = {{1, 0}, {1000, 0}, {1000.5, 1}, {9999, 9}, {10000, 9}, {10000.01, -1}, {1e12, -1}, {NAN, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        HighScoreTable table = start;
        EXPECT_EQ(c.position, table.Insert("XYZ", c.ms));
        int marks = 0;
        for (int i = 0; i < kHighScoreEntries; ++i)
            marks += table.Entry(i).isNew;
        // An accepted insert adds exactly one mark; a rejected one adds none.
        EXPECT_EQ(c.position < 0 ? 0 : 1, marks);
        if (c.position < 0) {
            for (int i = 0; i < kHighScoreEntries; ++i)
                EXPECT_EQ(start.Entry(i).timeMs, table.Entry(i).timeMs) << "nothing changes";
        }
    }
}

TEST(HighScoreTableTest, LineIsInitialsFourSpacesAndTheTime)
{
    HighScoreTable table;
    table.Entry(0) = {{'A', 'B', ' ', '\0'}, 5000, false};
    table.Entry(1) = {{'Q', 'V', 'X', '\0'}, 3661001, false};
    // Three initial characters, four spaces, then the time without milliseconds: 3661001 ms is 1 h
    // 1 min 1 s and 1 ms, shown as 01:01:01.
    EXPECT_EQ("AB     00:00:05", table.Line(0));
    EXPECT_EQ("QVX    01:01:01", table.Line(1));
    HighScoreTable fresh;   // ten zeros: only a zero time gets in, at the top
    // The zero time ties the zero at the top and, ties going above, takes index 0.
    EXPECT_EQ(0, fresh.Insert("ZZ", 0));
    EXPECT_EQ("ZZ    00:00:00", fresh.Line(0)) << "short initials end at their zero";
}

TEST(HighScoresTest, QualifiesByALapOrAWonRace)
{
    HighScores scores;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        // Laps rise 1300 ms per place and races 2200 ms, so the tenth lap is 71700 and the tenth
        // race 379800.
        scores.topLaps.Entry(i).timeMs = 60000 + 1300.0 * i;    // tenth 71700
        scores.topRaces.Entry(i).timeMs = 360000 + 2200.0 * i;  // tenth 379800
    }
    const struct {
        const char* name;
        FinishedRace race;
        bool qualifies;
    } cases[] = {
        {"lost, one lap faster than the tenth", {false, {80000, 71699, 90000}, false, 241699}, true},
        {"lost, a lap equal to the tenth", {false, {71700}, false, 71700}, false},
        {"lost with a fast race time", {false, {90000}, false, 90000}, false},
        {"won in a race time faster than the tenth", {false, {190000, 189000}, true, 379000}, true},
        {"won, slow race and slow laps", {false, {190000, 190000}, true, 380000}, false},
        {"no laps at all", {false, {}, false, 0}, false},
    };
    // Every case has its first field, qualifies, false, so the results come from the laps and the
    // win alone.
    for (const auto& c : cases)
        EXPECT_EQ(c.qualifies, scores.Qualifies(c.race)) << c.name;
}

TEST(HighScoresTest, AddScoresInsertsEveryLapAndTheRaceOnlyWhenWon)
{
    HighScores scores;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        scores.topLaps.Entry(i).timeMs = 60000 + 1300.0 * i;
        scores.topRaces.Entry(i).timeMs = 360000 + 2200.0 * i;
    }
    HighScores lost = scores;
    // 59000 beats 60000 and goes to index 0; 61000 then falls between 60000 and 61300 at index 2;
    // 80000 is slower than the tenth lap and is left out.
    const FinishedRace race{true, {59000, 80000, 61000}, true, 200000};
    scores.AddScores(race, "ACE");
    EXPECT_EQ(59000, scores.topLaps.Entry(0).timeMs);
    EXPECT_EQ(61000, scores.topLaps.Entry(2).timeMs);
    EXPECT_STREQ("ACE", scores.topLaps.Entry(2).initials.data());
    EXPECT_TRUE(scores.topLaps.Entry(0).isNew && scores.topLaps.Entry(2).isNew);
    // Two inserts push out 71700 and 70400, which leaves the old eighth time, 69100, as the tenth.
    EXPECT_EQ(69100, scores.topLaps.TenthTimeMs()) << "80000 made no place; two fell off";
    EXPECT_EQ(200000, scores.topRaces.Entry(0).timeMs);
    EXPECT_TRUE(scores.topRaces.Entry(0).isNew);

    FinishedRace lostRace = race;
    lostRace.playerWon = false;
    lost.AddScores(lostRace, "ACE");
    // A lost race leaves the race table as it was, however fast its time.
    EXPECT_EQ(360000, lost.topRaces.Entry(0).timeMs);
    EXPECT_FALSE(lost.topRaces.Entry(0).isNew);

    scores.ClearNewFlags();
    for (int i = 0; i < kHighScoreEntries; ++i)
        EXPECT_FALSE(scores.topLaps.Entry(i).isNew || scores.topRaces.Entry(i).isNew);
}
