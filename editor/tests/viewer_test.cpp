#include "editor/viewer.h"

#include "fake_editor_io.h"
#include "input/key_codes.h"
#include "track/track_file.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;
namespace fs = std::filesystem;

namespace {

// A fresh folder for track files, removed after the test.
class TrackFolder : public ::testing::Test {
protected:
    std::string Bytes() const
    {
        std::ifstream in(trackFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ScratchFolder scratch{"quorrin_viewer"};
    const fs::path& folder = scratch.Path();
    const std::string trackFile = scratch.PathOf("race00.trk");
};

// Clicks a loop of points in add mode.
void ClickPoints(EditorRig& rig, const std::vector<Point3D>& points)
{
    for (const Point3D& p : points) {
        rig.MoveCursorTo(p.x, p.y);
        rig.Click();
    }
}

const std::vector<Point3D> kSquare = {{-200, -150}, {200, -150}, {200, 150}, {-200, 150}};

bool ShowsText(const RecordingGraphics& g, const std::string& text)
{
    for (const auto& t : g.texts)
        if (t.text == text)
            return true;
    return false;
}

} // namespace

TEST(Viewer, StartsInAddModeOnTheDefaultTrackWithZUp)
{
    EditorRig rig;
    EXPECT_EQ(rig.viewer.mode, kAddMode);
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 0);
    EXPECT_EQ(rig.viewer.track.CentreLine().m_Up, Vector3D(0, 0, 1));
    EXPECT_EQ(rig.graphics.prepared, 1);
    EXPECT_EQ(rig.graphics.liveSprites, 1);
    rig.Frame();
    EXPECT_TRUE(ShowsText(rig.graphics, "Add Control Points"));
    EXPECT_TRUE(ShowsText(rig.graphics, "Length: -1.000000"));
}

TEST(Viewer, ClicksAddPointsWhereTheCursorIs)
{
    EditorRig rig;
    rig.Click();
    rig.MoveCursorTo(512, 0); // the right edge of the screen
    rig.Click();
    rig.MoveCursorTo(-100.5, 200);
    rig.Click();
    const Spline& centre = rig.viewer.track.CentreLine();
    ASSERT_EQ(centre.PointCount(), 3);
    EXPECT_EQ(centre.ControlPoint(0), Point3D(0, 0, 0));
    EXPECT_EQ(centre.ControlPoint(1), Point3D(512, 0, 0));
    EXPECT_EQ(centre.ControlPoint(2), Point3D(-100.5, 200, 0));
    // Three points make a tube: sections resampled at width 50.
    EXPECT_GT(rig.viewer.track.m_Sections.Count(), 2);
    EXPECT_EQ(rig.viewer.track.m_Sections[0].width, 50.0);
}

TEST(Viewer, CursorSpriteTrailsTheMotionByOneFrame)
{
    EditorRig rig;
    rig.input.SetMotion(256, -192);
    rig.Frame();
    EXPECT_EQ(rig.viewer.cursor.position, Point3D(0.25, 0.25, 0));
    EXPECT_EQ(rig.graphics.spriteX, 0.0f);
    rig.Frame();
    EXPECT_EQ(rig.graphics.spriteX, 0.25f);
    EXPECT_EQ(rig.graphics.spriteY, 0.25f);
}

TEST(Viewer, ModeKeysActOncePerFrameInTheirOrder)
{
    EditorRig rig;
    rig.Tap(Key::F2);
    EXPECT_EQ(rig.viewer.mode, kMoveMode);
    EXPECT_TRUE(ShowsText(rig.graphics, "Move Control Points"));
    const int resets = rig.graphics.resets;

    // F1 and F2 released together: F1 wins and the scene is reset once.
    rig.input.SetKey(Key::F1, true);
    rig.input.SetKey(Key::F2, true);
    rig.Frame();
    rig.input.SetKey(Key::F1, false);
    rig.input.SetKey(Key::F2, false);
    rig.Frame();
    EXPECT_EQ(rig.viewer.mode, kAddMode);
    EXPECT_EQ(rig.graphics.resets, resets + 1);
    // The reset took the cursor's sprite with it; a new one was made.
    EXPECT_EQ(rig.graphics.liveSprites, 1);
}

TEST(Viewer, FlyThroughNeedsThreePointsAndStartsAtTheFirst)
{
    EditorRig rig;
    ClickPoints(rig, {{-200, -150}, {200, -150}});
    rig.Tap(Key::F10);
    EXPECT_EQ(rig.viewer.mode, kAddMode);
    EXPECT_EQ(rig.graphics.flyThroughs, 0);

    ClickPoints(rig, {{0, 200}});
    rig.Tap(Key::F10);
    ASSERT_EQ(rig.viewer.mode, kFlyMode);
    EXPECT_EQ(rig.graphics.flyThroughs, 1);
    const Spline& centre = rig.viewer.track.CentreLine();
    EXPECT_NEAR((rig.graphics.flyEye - centre.ControlPoint(0)).Length(), 0.0, 1e-9);
    EXPECT_NEAR((rig.graphics.flyAt - rig.graphics.flyEye).Length(), 1.0, 1e-9);
    // No overlay while flying, and F10 again does not build a second tube.
    EXPECT_TRUE(rig.graphics.lines.empty());
    rig.Tap(Key::F10);
    EXPECT_EQ(rig.graphics.flyThroughs, 1);
}

TEST(Viewer, EqualsAndMinusFlyFiveUnitsPerFrameAndWrap)
{
    EditorRig rig;
    ClickPoints(rig, kSquare);
    rig.Tap(Key::F10);
    const double length = rig.viewer.track.CentreLine().GetLength();

    rig.input.SetKey(Key::Equals, true);
    for (int i = 0; i < 4; ++i)
        rig.Frame();
    rig.input.SetKey(Key::Equals, false);
    EXPECT_NEAR(rig.viewer.flyFraction, 20.0 / length, 1e-12);
    const Point3D eye = rig.viewer.track.CentreLine().GetPoint(20.0 / length);
    EXPECT_NEAR((rig.graphics.flyEye - eye).Length(), 0.0, 1e-9);

    rig.input.SetKey(Key::Minus, true);
    for (int i = 0; i < 5; ++i)
        rig.Frame();
    EXPECT_NEAR(rig.viewer.flyFraction, 1.0 - 5.0 / length, 1e-12);
}

TEST(Viewer, DragPicksThePointNearTheCursorAndDropsItOnRelease)
{
    EditorRig rig;
    ClickPoints(rig, kSquare);
    rig.Tap(Key::F2);
    const int sectionsBefore = rig.viewer.track.m_Sections.Count();

    // The pick position lies 8 units right of and above the cursor: from
    // (200, 150) it is 11.3 units off the point, too far to pick.
    rig.MoveCursorTo(200, 150);
    rig.input.SetButton(0, true);
    rig.Frame();
    EXPECT_EQ(rig.viewer.selected, -1);
    // Holding the button, the cursor comes within reach: point 2 is picked...
    rig.MoveCursorTo(193, 143);
    rig.Frame();
    EXPECT_EQ(rig.viewer.selected, 2);
    // ...and follows the pick position from then on.
    rig.MoveCursorTo(300, 260);
    rig.Frame();
    const Spline& centre = rig.viewer.track.CentreLine();
    EXPECT_EQ(centre.ControlPoint(2), Point3D(308, 268, 0));
    EXPECT_NE(rig.viewer.track.m_Sections.Count(), sectionsBefore);
    const double length = centre.GetLength();

    rig.input.SetButton(0, false);
    rig.MoveCursorTo(0, 0);
    EXPECT_EQ(rig.viewer.selected, -1);
    rig.Frame();
    EXPECT_EQ(centre.ControlPoint(2), Point3D(308, 268, 0));
    EXPECT_EQ(centre.GetLength(), length);
    // Clicks add nothing in move mode.
    EXPECT_EQ(centre.PointCount(), 4);
}

TEST(Viewer, ClicksAndDragsFarOffScreenCannotBuildATrackWithoutATube)
{
    // The cursor is not clamped: the mouse can carry it any distance.
    EditorRig rig;
    ClickPoints(rig, kSquare);
    const struct {
        double x, y;
        const char* reason;
    } refused[] = {
        {1e9, 0, "Control point not added: the point lies at (1e+09, 0, 0), beyond the limit of 100000 units"},
        {30000, 0, "Control point not added: the centre line would be "},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.x);
        rig.graphics.messages.clear();
        rig.MoveCursorTo(r.x, r.y);
        rig.Click();
        EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 4);
        ASSERT_EQ(rig.graphics.messages.size(), 1u);
        EXPECT_EQ(rig.graphics.messages[0].text.rfind(r.reason, 0), 0u) << rig.graphics.messages[0].text;
        EXPECT_EQ(rig.graphics.messages[0].caption, "nOTE");
    }
    // Back on screen, clicks add points again.
    ClickPoints(rig, {{0, 300}});
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 5);

    // A drag far out stops the point at its last place within the bounds;
    // it follows again once the cursor is back.
    rig.graphics.messages.clear();
    rig.Tap(Key::F2);
    rig.MoveCursorTo(192, 142); // picks (200, 150)
    rig.input.SetButton(0, true);
    rig.Frame();
    ASSERT_EQ(rig.viewer.selected, 2);
    rig.MoveCursorTo(250, 200);
    rig.Frame();
    rig.MoveCursorTo(4e6, 1e9);
    rig.Frame();
    rig.Frame();
    const Spline& centre = rig.viewer.track.CentreLine();
    EXPECT_EQ(centre.ControlPoint(2), Point3D(258, 208, 0));
    EXPECT_LE(rig.viewer.track.m_Sections.Count(), TrackFile::kMaxSections);
    rig.MoveCursorTo(100, 100);
    rig.Frame();
    // (The cursor's trip out and back leaves a rounding error.)
    EXPECT_NEAR(centre.ControlPoint(2).x, 108, 1e-6);
    EXPECT_NEAR(centre.ControlPoint(2).y, 108, 1e-6);
    EXPECT_TRUE(rig.graphics.messages.empty()) << "a drag shows no boxes";
}

TEST(Viewer, NewTrackKeepsTheEditorFrameAndLeavesTheFileAlone)
{
    EditorRig rig;
    ClickPoints(rig, kSquare);
    rig.Tap(Key::F12);
    EXPECT_EQ(rig.viewer.mode, kAddMode);
    const RaceTrack& track = rig.viewer.track;
    EXPECT_EQ(track.m_Splines.Count(), 1);
    EXPECT_EQ(track.CentreLine().PointCount(), 0);
    ASSERT_EQ(track.m_Sections.Count(), 2);
    EXPECT_EQ(track.m_Sections[1].width, RaceTrack::kNewTrackWidth);
    EXPECT_TRUE(ShowsText(rig.graphics, "Length: -1.000000"));
    EXPECT_TRUE(rig.graphics.messages.empty());

    // Side lines of a new track's overlay still lie across the track in
    // the screen plane: the new centre line has z up too.
    ClickPoints(rig, kSquare);
    rig.Frame();
    ASSERT_EQ(rig.graphics.lines.size(), 4u);
    const auto& centre = rig.graphics.lines[1];
    const auto& side = rig.graphics.lines[3];
    ASSERT_FALSE(centre.empty());
    const Vector3D offset(side[0].x - centre[0].x, side[0].y - centre[0].y, side[0].z - centre[0].z);
    EXPECT_NEAR(offset.Length(), 25.0, 1e-3);
    EXPECT_NEAR(offset.z, 0.0, 1e-6);
}

TEST_F(TrackFolder, SaveShowsSuccessOnlyAfterTheFileIsWritten)
{
    EditorRig rig(trackFile);
    rig.Tap(Key::S, Key::LeftControl);
    ASSERT_EQ(rig.graphics.messages.size(), 1u);
    EXPECT_EQ(rig.graphics.messages[0].text, "Save successful!");
    EXPECT_EQ(rig.graphics.messages[0].caption, "nOTE");
    EXPECT_EQ(Bytes().size(), 172u); // the default track

    // S without Ctrl saves nothing (a frame first lets go of Ctrl: let go as
    // S goes down, it would still count, see CtrlSSavesWhicheverKeyIsLetGoFirst).
    rig.Frame();
    rig.Tap(Key::S);
    EXPECT_EQ(rig.graphics.messages.size(), 1u);
}

TEST_F(TrackFolder, SavingTheEmptyTrackKeepsTheReplacedTrackBesideIt)
{
    {
        EditorRig first(trackFile);
        ClickPoints(first, kSquare);
        first.Tap(Key::S, Key::LeftControl);
    }
    const std::string shipped = Bytes();
    ASSERT_GT(shipped.size(), 172u);

    // Quorrin starts on an empty track; Ctrl+S at once writes it.
    EditorRig rig(trackFile);
    rig.Tap(Key::S, Key::LeftControl);
    ASSERT_EQ(rig.graphics.messages.size(), 1u);
    EXPECT_EQ(rig.graphics.messages[0].text, "Save successful!");
    EXPECT_EQ(Bytes().size(), 172u);
    std::ifstream in(trackFile + ".bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), shipped);

    // A second Ctrl+S keeps that backup; copying it back and Ctrl+L
    // restores the track.
    rig.Tap(Key::S, Key::LeftControl);
    fs::copy_file(trackFile + ".bak", trackFile, fs::copy_options::overwrite_existing);
    rig.Tap(Key::L, Key::LeftControl);
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 4);
}

TEST_F(TrackFolder, FailedSaveShowsAnErrorNamingTheFile)
{
    const std::string badFile = (folder / "missing_folder" / "race00.trk").string();
    EditorRig rig(badFile);
    rig.Tap(Key::S, Key::RightControl);
    ASSERT_EQ(rig.graphics.messages.size(), 1u);
    EXPECT_EQ(rig.graphics.messages[0].caption, "ERROR");
    EXPECT_NE(rig.graphics.messages[0].text.find(badFile), std::string::npos) << rig.graphics.messages[0].text;
    EXPECT_FALSE(fs::exists(badFile));
}

TEST_F(TrackFolder, SavedTrackLoadsBackUnchanged)
{
    EditorRig rig(trackFile);
    ClickPoints(rig, kSquare);
    rig.Tap(Key::S, Key::LeftControl);
    const std::string saved = Bytes();
    const RaceTrack before = rig.viewer.track;

    rig.Tap(Key::F12);
    EXPECT_EQ(Bytes(), saved) << "a new track must not touch the file";
    rig.Tap(Key::L, Key::LeftControl);
    const RaceTrack& after = rig.viewer.track;
    ASSERT_EQ(after.CentreLine().PointCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after.CentreLine().ControlPoint(i), before.CentreLine().ControlPoint(i));
    ASSERT_EQ(after.m_Sections.Count(), before.m_Sections.Count());
    for (int j = 0; j < after.m_Sections.Count(); ++j) {
        EXPECT_EQ(after.m_Sections[j].u, before.m_Sections[j].u);
        EXPECT_EQ(after.m_Sections[j].width, before.m_Sections[j].width);
    }
    EXPECT_EQ(after.CentreLine().m_Up, Vector3D(0, 0, 1));
    EXPECT_EQ(rig.graphics.messages.size(), 1u); // only the save's note
    EXPECT_EQ(Bytes(), saved) << "loading must not touch the file";
}

TEST_F(TrackFolder, LoadingAMissingOrBrokenFileLeavesAnEmptyTrackAndSaysWhich)
{
    EditorRig rig(trackFile);
    ClickPoints(rig, kSquare);
    rig.Tap(Key::S, Key::LeftControl);
    const std::string good = Bytes();

    const struct {
        const char* what;
        std::string bytes; // empty: no file at all
    } cases[] = {
        {"missing", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 50)},
        {"garbage count", good.substr(0, 48) + std::string("\xff\xff\xff\x7f", 4) + good.substr(52)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(trackFile);
        if (!c.bytes.empty())
            std::ofstream(trackFile, std::ios::binary) << c.bytes;
        // Start from a track with points and a drag in progress.
        ClickPoints(rig, kSquare);
        rig.graphics.messages.clear();
        rig.Tap(Key::L, Key::LeftControl);
        ASSERT_EQ(rig.graphics.messages.size(), 1u);
        EXPECT_EQ(rig.graphics.messages[0].caption, "ERROR");
        EXPECT_NE(rig.graphics.messages[0].text.find(trackFile), std::string::npos);
        EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 0);
        EXPECT_EQ(rig.viewer.track.m_Sections.Count(), 2);
        EXPECT_EQ(rig.viewer.selected, -1);
        rig.Frame(); // the overlay of the empty track draws fine
    }
}

TEST_F(TrackFolder, LoadDropsADragOfAPointTheNewTrackDoesNotHave)
{
    EditorRig rig(trackFile);
    ClickPoints(rig, {{-200, -150}, {200, -150}, {0, 200}});
    rig.Tap(Key::S, Key::LeftControl);
    ClickPoints(rig, {{-300, 0}, {-300, 100}, {-250, 250}});
    rig.Tap(Key::F2);
    // Pick point 5 and keep the button down while loading the 3-point track.
    rig.MoveCursorTo(-258, 242);
    rig.input.SetButton(0, true);
    rig.Frame();
    ASSERT_EQ(rig.viewer.selected, 5);
    rig.Tap(Key::L, Key::LeftControl);
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 3);
    rig.Frame(); // the held button now picks afresh instead of writing past the end
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 3);
}

// Ctrl+S as people and tools type it, frame by frame ('C' Ctrl down, 'S' S
// down): S saves on its release when Ctrl was down at some point while S
// was, in whatever order the two are let go.
TEST_F(TrackFolder, CtrlSSavesWhicheverKeyIsLetGoFirst)
{
    const struct {
        std::vector<const char*> frames;
        bool saves;
    } cases[] = {
        {{"CS", ""}, true},           // both let go between the same two frames
        {{"C", "CS", "S", ""}, true}, // Ctrl let go first
        {{"C", "S", ""}, true},       // Ctrl let go as S went down
        {{"S", "CS", "C", ""}, true}, // S pressed first, let go first
        {{"S", "SC", "S", ""}, true}, // Ctrl tapped while S is held
        {{"C", "", "S", ""}, false},  // Ctrl let go before S went down
        {{"S", ""}, false},
    };
    for (const auto& c : cases) {
        EditorRig rig(trackFile);
        for (int control : {Key::LeftControl, Key::RightControl}) {
            rig.graphics.messages.clear();
            std::string sequence;
            for (const std::string frame : c.frames) {
                rig.input.SetKey(control, frame.find('C') != std::string::npos);
                rig.input.SetKey(Key::S, frame.find('S') != std::string::npos);
                rig.Frame();
                sequence += "[" + frame + "]";
            }
            EXPECT_EQ(rig.graphics.messages.size(), c.saves ? 1u : 0u) << sequence << " with key " << control;
        }
    }
}
