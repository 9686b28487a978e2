/*
 * Checks that BuildTrackOverlay turns a RaceTrack into point lists for drawing: cross line
 * endpoints, the control points, and the centre and both side lines with one point per section,
 * each list in its own colour. A track with no control points yields only cross lines.
 */
#include "editor/track_overlay.h"

#include "track/race_track.h"

#include <gtest/gtest.h>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

TEST(TrackOverlay, DefaultTrackHasCrossLinesOnly)
{
    RaceTrack track;
    const TrackOverlay overlay = BuildTrackOverlay(track);
    // Six points: three cross lines of two endpoints each.
    EXPECT_EQ(overlay.crossLines.size(), 2u * 3);
    EXPECT_TRUE(overlay.controlPoints.empty());
    EXPECT_TRUE(overlay.centre.empty());
    EXPECT_TRUE(overlay.side.empty());
}

TEST(TrackOverlay, LinesFollowTheSectionsInTheirColours)
{
    RaceTrack track;
    // With z up, the side points are offset within the x-y plane, so the 2D distance checked below
    // measures the full width.
    track.CentreLine().SetUp(Vector3D(0, 0, 1));
    for (const Point3D& p : {Point3D(-200, -100), Point3D(200, -100), Point3D(200, 100), Point3D(-200, 100)})
        track.AddControlPoint(p);
    const TrackOverlay overlay = BuildTrackOverlay(track);
    const size_t sections = track.m_Sections.Count();

    ASSERT_EQ(overlay.crossLines.size(), 2 * (sections + 1));
    ASSERT_EQ(overlay.controlPoints.size(), 4u);
    ASSERT_EQ(overlay.centre.size(), sections);
    ASSERT_EQ(overlay.otherSide.size(), sections);
    ASSERT_EQ(overlay.side.size(), sections);

    const Spline& centre = track.CentreLine();
    for (size_t j = 0; j < sections; ++j) {
        const Point3D c = centre.GetPoint(track.m_Sections[j].u);
        EXPECT_NEAR(overlay.centre[j].x, c.x, 1e-3);
        EXPECT_NEAR(overlay.centre[j].y, c.y, 1e-3);
        // Each cross line runs from the green side line to the red one.
        EXPECT_EQ(overlay.crossLines[2 * j].x, overlay.otherSide[j].x);
        EXPECT_EQ(overlay.crossLines[2 * j + 1].y, overlay.side[j].y);
        const Vector3D across(overlay.side[j].x - overlay.otherSide[j].x, overlay.side[j].y - overlay.otherSide[j].y, 0);
        // Side to side spans 50 units, the track width.
        EXPECT_NEAR(across.Length(), 50.0, 1e-3);
    }
    // The last cross line repeats the first, closing the loop.
    EXPECT_EQ(overlay.crossLines[2 * sections].x, overlay.crossLines[0].x);

    EXPECT_EQ(overlay.crossLines[0].color, 0xFFB48080u);
    EXPECT_EQ(overlay.controlPoints[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(overlay.centre[0].color, 0xFF0000FFu);
    EXPECT_EQ(overlay.otherSide[0].color, 0xFF00FF00u);
    EXPECT_EQ(overlay.side[0].color, 0xFFFF0000u);
    // Control points keep the order they were added, so index 1 is (200, -100).
    EXPECT_EQ(overlay.controlPoints[1].x, 200.0f);
}
