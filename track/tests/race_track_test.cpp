#include "track/race_track.h"

#include <gtest/gtest.h>

using ns_Geometry::Point3D;

TEST(RaceTrackTest, NewTrackIsTheDefaultTrack)
{
    const RaceTrack track;
    ASSERT_EQ(3, track.m_Splines.Count());
    for (const Spline& spline : track.m_Splines) {
        EXPECT_EQ(0, spline.PointCount());
        EXPECT_EQ(20, spline.m_Points.Capacity());
    }
    ASSERT_EQ(1, track.m_TubeSegments.Count());
    EXPECT_EQ(0, track.m_TubeSegments[0].firstSection);
    EXPECT_EQ(kRingShape, track.m_TubeSegments[0].shapeIndex);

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
    RaceTrack track;
    for (const Point3D& p : {Point3D(0, 0), Point3D(100, 0), Point3D(50, 90), Point3D(-20, 40)})
        track.AddControlPoint(p);
    track.m_TubeSegments.Append(TubeSegment{5, kSlabShape});
    std::snprintf(track.m_Name, sizeof track.m_Name, "%s", "Renamed");
    track.m_HeaderValue1 = 11;
    track.m_Mesh = 7;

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

    track.AddControlPoint(Point3D(150, 250));
    EXPECT_EQ(3, track.CentreLine().PointCount());
    const int sections = track.m_Sections.Count();
    EXPECT_GT(sections, track.CentreLine().GetLength() / RaceTrack::kMaxSectionSpacing);
    EXPECT_EQ(0.0, track.m_Sections[0].u);
    EXPECT_EQ(1.0, track.m_Sections[sections - 1].u);
    EXPECT_EQ(TrackSection::kDefaultWidth, track.m_Sections[0].width);

    // Dragging a point far out makes the loop longer and the sections more.
    const double before = track.CentreLine().GetLength();
    track.CentreLine().ControlPoint(2) = Point3D(150, 900);
    track.ControlPointMoved();
    EXPECT_GT(track.CentreLine().GetLength(), before + 1000);
    EXPECT_GT(track.m_Sections.Count(), sections + 1000 / RaceTrack::kMaxSectionSpacing);
    EXPECT_EQ(1.0, track.m_Sections[track.m_Sections.Count() - 1].u);
}
