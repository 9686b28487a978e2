// Section spacing along the centre line, width look-up and the turn into
// the game's frame.
#include "track/race_track.h"

#include "test_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ns_Geometry::Point3D;

namespace {

// Builds a track by resetting it and then adding each point in order as a control point; the tests
// then read m_Sections as these calls leave them.
RaceTrack TrackThrough(const std::vector<Point3D>& points)
{
    RaceTrack track;
    track.Reset();
    for (const Point3D& p : points)
        track.AddControlPoint(p);
    return track;
}

// Distance along the centre line, in length units, from section i to i + 1.
double Gap(const RaceTrack& track, int i)
{
    // u is a fraction of the centre line's length, so a step of 0.01 in u on a 1500-unit line is
    // 15 units.
    return (track.m_Sections[i + 1].u - track.m_Sections[i].u) * track.CentreLine().GetLength();
}

} // namespace

TEST(TrackTubeTest, LargeLoopGetsSectionsFifteenUnitsApart)
{
    // Sixteen points on a circle whose circumference is 1500 units, so the radius is about 238.7.
    const RaceTrack track = TrackThrough(CirclePoints(1500 / (2 * std::numbers::pi), 16));
    const double length = track.CentreLine().GetLength();
    ASSERT_NEAR(1500, length, 15);
    const int count = track.m_Sections.Count();
    // 1500 / 15 gives 100 gaps, so about 101 sections; the range allows for a measured length
    // slightly off 1500 and a shorter closing gap.
    EXPECT_GE(count, 99);
    EXPECT_LE(count, 104);
    EXPECT_EQ(0.0, track.m_Sections[0].u);
    EXPECT_EQ(1.0, track.m_Sections[count - 1].u);
    // Over 15 units such a loop turns by 3.6 degrees: cos^3 keeps the step near 15.
    for (int i = 0; i + 2 < count; ++i)
        EXPECT_NEAR(15.0, Gap(track, i), 0.3) << "gap " << i;
    // The last gap takes whatever length is left over, so it is bounded only from above and is
    // left out of the loop before it.
    EXPECT_LE(Gap(track, count - 2), 15.0);
    for (const TrackSection& section : track.m_Sections)
        EXPECT_EQ(TrackSection::kDefaultWidth, section.width);
}

TEST(TrackTubeTest, HairpinGetsSectionsOneUnitApart)
{
    // The curve runs out to (600, 0) and straight back: a hairpin there.
    const RaceTrack track = TrackThrough({{0, 0, 0}, {300, 0, 0}, {600, 0, 0}, {300, 12, 0}, {0, 12, 0}});
    // The test takes the centre line's second knot as the u of the hairpin.
    const double hairpin = track.CentreLine().m_Knots[1];
    // run counts consecutive gaps of exactly one unit; as in the loop test, the closing gap is
    // skipped.
    int longestRun = 0;
    int run = 0;
    bool runCoversHairpin = false;
    for (int i = 0; i + 2 < track.m_Sections.Count(); ++i) {
        const double gap = Gap(track, i);
        EXPECT_GE(gap, 1.0 - 1e-9);
        EXPECT_LE(gap, 15.0 + 1e-9);
        if (std::fabs(gap - 1.0) < 1e-9) {
            ++run;
            // At least one section inside such a run must lie within one length unit of the
            // hairpin.
            if (std::fabs(track.m_Sections[i].u - hairpin) * track.CentreLine().GetLength() < 1.0)
                runCoversHairpin = true;
        } else {
            run = 0;
        }
        longestRun = std::max(longestRun, run);
    }
    // Ten or more one-unit steps in a row show that the spacing stays at its minimum around the
    // turn, not just for a single gap.
    EXPECT_GE(longestRun, 10);
    EXPECT_TRUE(runCoversHairpin);
}

TEST(TrackTubeTest, ResamplingNeedsThreePoints)
{
    RaceTrack track = TrackThrough({{0, 0, 0}, {100, 0, 0}});
    // With only two control points ResampleSections leaves the sections as they are: the count
    // stays 2 and the width set by hand survives.
    track.m_Sections[0].width = 33;
    track.ResampleSections();
    ASSERT_EQ(2, track.m_Sections.Count());
    EXPECT_EQ(33.0, track.m_Sections[0].width);
}

TEST(TrackTubeTest, CurveWithoutLengthGetsOnlyItsEnds)
{
    const Point3D p(10, 10, 0);
    // Three equal points give a curve of length zero, and its sections are only its two ends, with
    // the default width.
    const RaceTrack track = TrackThrough({p, p, p});
    ASSERT_EQ(2, track.m_Sections.Count());
    EXPECT_EQ(0.0, track.m_Sections[0].u);
    EXPECT_EQ(1.0, track.m_Sections[1].u);
    EXPECT_EQ(TrackSection::kDefaultWidth, track.m_Sections[1].width);
}

TEST(TrackTubeTest, WidthAtTakesTheNearerOfTheTwoSectionsAround)
{
    RaceTrack track;
    track.m_Sections.Clear();
    // Four sections at u 0, 0.2, 0.6 and 1, with widths 10, 20, 30 and 40.
    const double sections[4][2] = {{0.0, 10}, {0.2, 20}, {0.6, 30}, {1.0, 40}};
    for (const auto& s : sections) {
        TrackSection section;
        section.u = s[0];
        section.width = s[1];
        track.m_Sections.Append(section);
    }
    const struct {
        double u;
        double width;
    } cases[] = {
        {0.0, 10},  {0.05, 10}, {0.1, 20}, // half-way goes to the later section
        {0.15, 20}, {0.5, 30},  {0.9, 40},
        {-0.5, 10}, {1.0, 50},  {1.2, 50}, // nothing beyond u = 1
    };
    // At u = 0.5 the neighbours are 0.2 and 0.6, which are 0.3 and 0.1 away, so the answer is 30;
    // below 0 the first width holds, and at or past 1 the answer is 50, the same value a track
    // with fewer than two sections gets.
    for (const auto& c : cases)
        EXPECT_EQ(c.width, track.WidthAt(c.u)) << "u = " << c.u;
}

TEST(TrackTubeTest, WidthAtWithDefaultOrTooFewSections)
{
    RaceTrack track;
    // A freshly made track's sections give 20 everywhere; with one section left, or none, WidthAt
    // answers 50.
    EXPECT_EQ(20.0, track.WidthAt(0.3));
    EXPECT_EQ(20.0, track.WidthAt(0.7));
    track.m_Sections.RemoveAt(1);
    EXPECT_EQ(50.0, track.WidthAt(0.3));
    track.m_Sections.Clear();
    EXPECT_EQ(50.0, track.WidthAt(0.0));
}

TEST(TrackTubeTest, RotateIntoGameFrameTurnsZUpIntoYUp)
{
    RaceTrack track = TrackThrough({{10, 20, 0}, {300, 40, 30}, {100, 250, -15}});
    const double length = track.CentreLine().GetLength();
    const int sections = track.m_Sections.Count();
    const double middleU = track.m_Sections[sections / 2].u;

    track.RotateIntoGameFrame();
    // (x, y, z) goes to (x, -z, y), so (300, 40, 30) becomes (300, -30, 40).
    const Point3D expected[3] = {{10, 0, 20}, {300, -30, 40}, {100, 15, 250}};
    for (int i = 0; i < 3; ++i) {
        const Point3D& p = track.CentreLine().ControlPoint(i);
        EXPECT_NEAR(expected[i].x, p.x, 1e-12);
        EXPECT_NEAR(expected[i].y, p.y, 1e-12);
        EXPECT_NEAR(expected[i].z, p.z, 1e-12);
    }
    // A rotation keeps the length, and the sections keep their count and u values, so no
    // resampling follows it.
    EXPECT_NEAR(length, track.CentreLine().GetLength(), 1e-6);
    EXPECT_EQ(sections, track.m_Sections.Count());
    EXPECT_EQ(middleU, track.m_Sections[sections / 2].u);
}
