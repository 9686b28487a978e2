/*
 * Checks the track model's edit rules: what a fresh and a reset track hold, how the sections are
 * resampled along the centre line as control points are added or moved, and how out-of-bounds
 * edits are refused. A refused AddControlPoint or MoveControlPoint must report a reason through
 * its optional string and leave the track exactly as it was. The TrackState snapshot captures the
 * control points, the length and the section positions before an edit, so the test can compare
 * them after. Bounds come from TrackFile's limits, shared with the loader.
 */
#include "track/race_track.h"
#include "track/track_file.h"

#include "test_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using ns_Geometry::Point3D;

TEST(RaceTrackTest, NewTrackIsTheDefaultTrack)
{
    const RaceTrack track;
    // A new track holds three splines, each empty, with room for 20 points reserved.
    ASSERT_EQ(3, track.m_Splines.Count());
    for (const Spline& spline : track.m_Splines) {
        EXPECT_EQ(0, spline.PointCount());
        EXPECT_EQ(20, spline.m_Points.Capacity());
    }
    // One tube segment starts at section 0 and uses the ring shape.
    ASSERT_EQ(1, track.m_TubeSegments.Count());
    EXPECT_EQ(0, track.m_TubeSegments[0].firstSection);
    EXPECT_EQ(kRingShape, track.m_TubeSegments[0].shapeIndex);

    // Two sections at u = 0 and u = 1, each 20 wide, with 2000 slots reserved and a growth step of
    // 2000.
    ASSERT_EQ(2, track.m_Sections.Count());
    EXPECT_EQ(2000, track.m_Sections.Capacity());
    EXPECT_EQ(2000, track.m_Sections.GrowthStep());
    const double expectedU[2] = {0.0, 1.0};
    for (int i = 0; i < 2; ++i) {
        const TrackSection& section = track.m_Sections[i];
        EXPECT_EQ(expectedU[i], section.u);
        EXPECT_EQ(20.0, section.width);
        EXPECT_EQ(0, section.reserved);
        EXPECT_EQ(0.0, section.reserved1);
        EXPECT_EQ(0.0, section.reserved2);
    }

    // The three built-in cross-section shapes have 4, 9 and 21 points.
    EXPECT_EQ(4, track.m_Shapes[kSlabShape].Count());
    EXPECT_EQ(9, track.m_Shapes[kHalfPipeShape].Count());
    EXPECT_EQ(21, track.m_Shapes[kRingShape].Count());
    EXPECT_STREQ("Test Track", track.m_Name);
    EXPECT_EQ(3, track.m_HeaderValue1);
    EXPECT_EQ(4, track.m_HeaderValue2);
    EXPECT_STREQ("music000.mp3", track.m_Music);
}

TEST(RaceTrackTest, ResetRestoresTheTrackButNotTheHeaderOrShapes)
{
    // Four points are enough for a curve, so Reset has resampled sections and extra splines to
    // undo.
    RaceTrack track;
    for (const Point3D& p : {Point3D(0, 0), Point3D(100, 0), Point3D(50, 90), Point3D(-20, 40)})
        track.AddControlPoint(p);
    track.m_TubeSegments.Append(TubeSegment{5, kSlabShape});
    std::snprintf(track.m_Name, sizeof track.m_Name, "%s", "Renamed");
    track.m_HeaderValue1 = 11;
    track.m_Mesh = 7;

    // Reset goes back to a single empty spline (length -1, unmeasured), the two default sections
    // and the one ring tube segment, but keeps the name, header values, mesh and shapes.
    track.Reset();
    ASSERT_EQ(1, track.m_Splines.Count());
    EXPECT_EQ(0, track.CentreLine().PointCount());
    EXPECT_EQ(-1.0, track.CentreLine().GetLength());
    ASSERT_EQ(2, track.m_Sections.Count());
    EXPECT_EQ(20.0, track.m_Sections[1].width);
    EXPECT_EQ(1.0, track.m_Sections[1].u);
    ASSERT_EQ(1, track.m_TubeSegments.Count());
    EXPECT_EQ(kRingShape, track.m_TubeSegments[0].shapeIndex);
    EXPECT_STREQ("Renamed", track.m_Name);
    EXPECT_EQ(11, track.m_HeaderValue1);
    EXPECT_EQ(7, track.m_Mesh);
    EXPECT_EQ(21, track.m_Shapes[kRingShape].Count());
}

TEST(RaceTrackTest, ControlPointsResampleOnceTheCurveExists)
{
    RaceTrack track;
    track.AddControlPoint(Point3D(0, 0));
    track.AddControlPoint(Point3D(300, 0));
    // Two points make no curve: the default sections stay.
    ASSERT_EQ(2, track.m_Sections.Count());
    EXPECT_EQ(20.0, track.m_Sections[0].width);

    // The third point makes the first closed curve, and the sections are laid out along it.
    track.AddControlPoint(Point3D(150, 250));
    EXPECT_EQ(3, track.CentreLine().PointCount());
    const int sections = track.m_Sections.Count();
    // Sections are never farther apart than kMaxSectionSpacing, so their count exceeds length
    // divided by that spacing.
    EXPECT_GT(sections, track.CentreLine().GetLength() / RaceTrack::kMaxSectionSpacing);
    EXPECT_EQ(0.0, track.m_Sections[0].u);
    EXPECT_EQ(1.0, track.m_Sections[sections - 1].u);
    EXPECT_EQ(TrackSection::kDefaultWidth, track.m_Sections[0].width);

    // Dragging a point far out makes the loop longer and the sections more.
    const double before = track.CentreLine().GetLength();
    track.CentreLine().ControlPoint(2) = Point3D(150, 900);
    // Writing ControlPoint directly does not re-measure; ControlPointMoved is what recomputes the
    // length and resamples the sections.
    track.ControlPointMoved();
    EXPECT_GT(track.CentreLine().GetLength(), before + 1000);
    // A loop at least 1000 units longer needs at least 1000 / kMaxSectionSpacing more sections,
    // and the last section still sits at u = 1.
    EXPECT_GT(track.m_Sections.Count(), sections + 1000 / RaceTrack::kMaxSectionSpacing);
    EXPECT_EQ(1.0, track.m_Sections[track.m_Sections.Count() - 1].u);
}

namespace {

// What an edit may change, to compare before and after a refused one.
struct TrackState {
    std::vector<Point3D> points;
    double length;
    std::vector<double> sectionUs;

    // The length is read before the body runs because it is the first member declared; the point
    // and u lists are then filled in index order.
    explicit TrackState(const RaceTrack& track) : length(track.CentreLine().GetLength())
    {
        for (int i = 0; i < track.CentreLine().PointCount(); ++i)
            points.push_back(track.CentreLine().ControlPoint(i));
        for (const TrackSection& section : track.m_Sections)
            sectionUs.push_back(section.u);
    }
    // The defaulted comparison checks all three members, so equality means nothing the edit could
    // touch has changed.
    bool operator==(const TrackState&) const = default;
};

} // namespace

TEST(RaceTrackTest, EditsBeyondTheBoundsAreRefusedAndChangeNothing)
{
    // Clicks far off screen: the cursor is not clamped.
    const struct {
        const char* what;
        std::vector<Point3D> accepted;
        Point3D refused;
        const char* reason;
    } cases[] = {
        {"a point 10^9 units out", {{0, 0}, {300, 0}, {150, 250}}, {1e9, 0, 0},
         "the point lies at (1e+09, 0, 0), beyond the limit of 100000 units"},
        {"a point that is not a number", {{0, 0}, {300, 0}}, {0, NAN, 0}, "lies at (0, nan, 0)"},
        {"a loop too long for any tube", {{0, 0}, {20000, 0}}, {10000, 15000, 0},
         "the centre line would be "},
        {"two points too far apart", {{0, 0}}, {40000, 0, 0}, "over the limit of 46785"},
    };
    // Each case builds a track from its accepted points, then checks that the refused one fails
    // with its reason and leaves the snapshot equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaceTrack track;
        for (const Point3D& p : c.accepted)
            ASSERT_TRUE(track.AddControlPoint(p));
        const TrackState before(track);
        std::string whyNot;
        EXPECT_FALSE(track.AddControlPoint(c.refused, &whyNot));
        EXPECT_NE(std::string::npos, whyNot.find(c.reason)) << whyNot;
        EXPECT_TRUE(TrackState(track) == before);
    }
}

TEST(RaceTrackTest, ATrackNeedingMoreSectionsThanATubeHoldsIsRefused)
{
    // A tight zigzag turns everywhere, so its sections lie one unit apart:
    // some hundred points need more than a tube can hold, long before the
    // length limit.
    RaceTrack track;
    // Reset drops the two extra default splines, leaving only the centre line for the zigzag.
    track.Reset();
    std::string whyNot;
    int added = 0;
    for (; added < 1000; ++added) {
        const TrackState before(track);
        // Points step 2 units in x while y alternates between 0 and 20, so every segment turns
        // sharply.
        if (!track.AddControlPoint(Point3D(added * 2.0, (added % 2) * 20.0, 0), &whyNot)) {
            EXPECT_TRUE(TrackState(track) == before);
            break;
        }
    }
    // More than 100 points fit, but the section limit stops the loop well before 1000.
    EXPECT_GT(added, 100);
    EXPECT_LT(added, 1000);
    EXPECT_EQ("the tube would need more than 3120 sections, the most a tube can hold", whyNot);
    // The last accepted state is still within the length and section limits, with the final
    // section at u = 1.
    EXPECT_LT(track.CentreLine().GetLength(), TrackFile::kMaxLength);
    EXPECT_LE(track.m_Sections.Count(), TrackFile::kMaxSections);
    EXPECT_EQ(1.0, track.m_Sections[track.m_Sections.Count() - 1].u);
}

TEST(RaceTrackTest, ControlPointCountIsBounded)
{
    RaceTrack track;
    const std::vector<Point3D> circle = CirclePoints(2000, TrackFile::kMaxControlPoints - 1);
    // AddPoints skips the track's checks, so this fills the spline to one below the limit
    // directly.
    track.CentreLine().AddPoints(circle.data(), static_cast<int>(circle.size()));
    // This point brings the count to exactly kMaxControlPoints and is still accepted; the next one
    // is refused.
    EXPECT_TRUE(track.AddControlPoint(Point3D(2000, 1, 0)));
    std::string whyNot;
    EXPECT_FALSE(track.AddControlPoint(Point3D(2000, 2, 0), &whyNot));
    EXPECT_EQ("the track already has 1000 control points, the most it may hold", whyNot);
    EXPECT_EQ(TrackFile::kMaxControlPoints, track.CentreLine().PointCount());
}

TEST(RaceTrackTest, DragBeyondTheBoundsLeavesThePointWhereItWas)
{
    RaceTrack track;
    for (const Point3D& p : {Point3D(0, 0), Point3D(300, 0), Point3D(150, 250)})
        ASSERT_TRUE(track.AddControlPoint(p));
    // A move within bounds is accepted and stored as given.
    ASSERT_TRUE(track.MoveControlPoint(2, Point3D(150, 400)));
    EXPECT_EQ(Point3D(150, 400), track.CentreLine().ControlPoint(2));
    const TrackState before(track);
    // One point far beyond the coordinate limit, one within it whose loop grows too long, and one
    // not finite; each must be refused with the point left at (150, 400).
    for (const Point3D& far : {Point3D(150, 1e12), Point3D(150, 30000), Point3D(-INFINITY, 0)}) {
        SCOPED_TRACE(far.y);
        std::string whyNot;
        EXPECT_FALSE(track.MoveControlPoint(2, far, &whyNot));
        EXPECT_FALSE(whyNot.empty());
        EXPECT_TRUE(TrackState(track) == before);
    }
}
