// Undo and redo in the editor: the history on its own, and the viewer's
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on the fake keyboard and mouse.
#include "editor/edit_history.h"
#include "editor/viewer.h"

#include "fake_editor_io.h"
#include "input/key_codes.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using ns_Geometry::Point3D;

namespace {

std::vector<Point3D> PointsOf(const RaceTrack& track)
{
    const Spline& centre = track.CentreLine();
    std::vector<Point3D> points;
    for (int i = 0; i < centre.PointCount(); ++i)
        points.push_back(centre.ControlPoint(i));
    return points;
}

// Everything an edit may change, for comparing two tracks exactly.
struct Shape {
    int splines;
    std::vector<Point3D> points;
    double length;
    std::vector<double> sectionU;

    explicit Shape(const RaceTrack& track)
        : splines(track.m_Splines.Count()), points(PointsOf(track)), length(track.CentreLine().GetLength())
    {
        for (const TrackSection& s : track.m_Sections)
            sectionU.push_back(s.u);
    }
    bool operator==(const Shape&) const = default;
};

void ClickAt(EditorRig& rig, double x, double y)
{
    rig.MoveCursorTo(x, y);
    rig.Click();
}

// Drags the point at `from` to `to` in move mode, the button held over
// `frames` frames of motion.
void Drag(EditorRig& rig, const Point3D& from, const Point3D& to, int frames)
{
    rig.MoveCursorTo(from.x - kPickOffset, from.y - kPickOffset);
    rig.input.SetButton(0, true);
    rig.Frame(); // picks
    for (int i = 1; i <= frames; ++i)
        rig.MoveCursorTo(from.x + (to.x - from.x) * i / frames - kPickOffset,
                         from.y + (to.y - from.y) * i / frames - kPickOffset);
    rig.Frame(); // the point follows the cursor's last move
    rig.input.SetButton(0, false);
    rig.Frame();
}

void Undo(EditorRig& rig) { rig.Tap(Key::Z, Key::LeftControl); }
void Redo(EditorRig& rig) { rig.Tap(Key::Y, Key::LeftControl); }

} // namespace

TEST(EditHistory, StepsGoBackAndForthAndANewEditDropsTheRedoSteps)
{
    RaceTrack track;
    EditHistory history;
    EXPECT_FALSE(history.Undo(track)) << "nothing to undo";
    EXPECT_FALSE(history.Redo(track));
    EXPECT_EQ(Shape(track), Shape(RaceTrack()));

    std::vector<Shape> shapes{Shape(track)};
    for (const Point3D& p : {Point3D(0, 0, 0), Point3D(100, 0, 0), Point3D(0, 100, 0), Point3D(-50, -50, 0)}) {
        history.Record(TrackContent::Of(track));
        ASSERT_TRUE(track.AddControlPoint(p));
        shapes.emplace_back(track);
    }
    for (int i = 3; i >= 0; --i) {
        ASSERT_TRUE(history.Undo(track));
        EXPECT_EQ(Shape(track), shapes[i]) << "undo to step " << i;
    }
    EXPECT_FALSE(history.Undo(track));
    EXPECT_EQ(Shape(track), shapes[0]);
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(history.Redo(track));
        EXPECT_EQ(Shape(track), shapes[i]) << "redo to step " << i;
    }
    EXPECT_EQ(history.RedoSteps(), 2);

    history.Record(TrackContent::Of(track));
    ASSERT_TRUE(track.AddControlPoint(Point3D(300, 300, 0)));
    EXPECT_EQ(history.RedoSteps(), 0);
    EXPECT_FALSE(history.Redo(track));
    ASSERT_TRUE(history.Undo(track));
    EXPECT_EQ(Shape(track), shapes[2]);
}

TEST(EditHistory, KeepsOnlyTheNewestStepsUpToItsBound)
{
    RaceTrack track;
    EditHistory history;
    const int edits = EditHistory::kMaxSteps + 10;
    for (int i = 0; i < edits; ++i) {
        history.Record(TrackContent::Of(track));
        ASSERT_TRUE(track.AddControlPoint(Point3D(i, i % 7, 0)));
    }
    EXPECT_EQ(history.UndoSteps(), EditHistory::kMaxSteps);
    while (history.Undo(track)) {
    }
    // The oldest ten steps are gone: undo stops at ten points.
    EXPECT_EQ(track.CentreLine().PointCount(), 10);
    EXPECT_EQ(history.RedoSteps(), EditHistory::kMaxSteps);
}

TEST(EditorUndo, AddsADragAndANewTrackUndoStepByStepAndRedoBack)
{
    EditorRig rig;
    const Shape start(rig.viewer.track);
    Undo(rig); // an empty history: nothing happens
    EXPECT_EQ(Shape(rig.viewer.track), start);

    ClickAt(rig, -200, -150);
    ClickAt(rig, 200, -150);
    ClickAt(rig, 0, 200);
    const Shape added(rig.viewer.track);
    rig.Tap(Key::F2);
    // One drag over 30 frames of motion.
    Drag(rig, Point3D(200, -150, 0), Point3D(300, 50, 0), 30);
    const Shape dragged(rig.viewer.track);
    ASSERT_NEAR(dragged.points[1].x, 300, 1e-9);
    ASSERT_NEAR(dragged.points[1].y, 50, 1e-9);
    rig.Tap(Key::F12);
    ASSERT_TRUE(PointsOf(rig.viewer.track).empty());
    EXPECT_EQ(rig.viewer.History().UndoSteps(), 5);

    Undo(rig);
    EXPECT_EQ(Shape(rig.viewer.track), dragged) << "F12 undone";
    Undo(rig);
    EXPECT_EQ(Shape(rig.viewer.track), added) << "the whole drag undone at once";
    Undo(rig);
    EXPECT_EQ(PointsOf(rig.viewer.track), (std::vector<Point3D>{{-200, -150, 0}, {200, -150, 0}}));

    // Ctrl+Y and Ctrl+Shift+Z both redo, with either Ctrl and Shift key.
    Redo(rig);
    EXPECT_EQ(Shape(rig.viewer.track), added);
    rig.input.SetKey(Key::RightShift, true);
    rig.Tap(Key::Z, Key::RightControl);
    rig.input.SetKey(Key::RightShift, false);
    EXPECT_EQ(Shape(rig.viewer.track), dragged);
    Redo(rig);
    EXPECT_TRUE(PointsOf(rig.viewer.track).empty());
    Redo(rig); // nothing left to redo
    EXPECT_TRUE(PointsOf(rig.viewer.track).empty());

    // Back two steps, then a new point: the redo steps are gone.
    Undo(rig);
    Undo(rig);
    ASSERT_EQ(Shape(rig.viewer.track), added);
    rig.Tap(Key::F1);
    ClickAt(rig, -300, 0);
    EXPECT_EQ(rig.viewer.History().RedoSteps(), 0);
    const Shape four(rig.viewer.track);
    Redo(rig);
    EXPECT_EQ(Shape(rig.viewer.track), four);
    Undo(rig);
    EXPECT_EQ(Shape(rig.viewer.track), added);
    // Back to the very start: undo then does nothing more.
    for (int i = 0; i < 5; ++i)
        Undo(rig);
    EXPECT_EQ(Shape(rig.viewer.track), start);
}

TEST(EditorUndo, OnlyEditsThatChangeTheTrackMakeSteps)
{
    EditorRig rig;
    ClickAt(rig, -200, -150);
    ClickAt(rig, 200, -150);
    ClickAt(rig, 0, 200);
    rig.Tap(Key::F2);
    // A point picked and let go without moving.
    Drag(rig, Point3D(0, 200, 0), Point3D(0, 200, 0), 5);
    rig.Tap(Key::F1);
    ClickAt(rig, 1e9, 0); // refused: beyond the bounds
    EXPECT_EQ(rig.viewer.History().UndoSteps(), 3);
    // Z without Ctrl, Ctrl+Z in the fly-through: no undo.
    rig.Tap(Key::Z);
    rig.Tap(Key::F10);
    ASSERT_EQ(rig.viewer.mode, kFlyMode);
    Undo(rig);
    EXPECT_EQ(rig.viewer.History().UndoSteps(), 3);
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 3);
    // F12 twice: the second has nothing left to clear.
    rig.Tap(Key::F12);
    rig.Tap(Key::F12);
    EXPECT_EQ(rig.viewer.History().UndoSteps(), 4);
}

TEST(EditorUndo, UndoDuringADragDropsItAndTheHeldButtonPicksAfresh)
{
    EditorRig rig;
    ClickAt(rig, -200, -150);
    ClickAt(rig, 200, -150);
    ClickAt(rig, 0, 200);
    rig.Tap(Key::F2);
    rig.MoveCursorTo(200 - kPickOffset, -150 - kPickOffset);
    rig.input.SetButton(0, true);
    rig.Frame();
    ASSERT_EQ(rig.viewer.selected, 1);
    rig.MoveCursorTo(250, 0);
    rig.Frame();
    Undo(rig); // the button is still down
    EXPECT_EQ(rig.viewer.track.CentreLine().ControlPoint(1), Point3D(200, -150, 0));
    EXPECT_EQ(rig.viewer.selected, -1);
    rig.MoveCursorTo(260, 10);
    rig.Frame();
    EXPECT_EQ(rig.viewer.track.CentreLine().ControlPoint(1), Point3D(200, -150, 0))
        << "the point under the old drag stays undone";
}

TEST(EditorUndo, LoadingStartsAFreshHistoryAndSavingWritesTheSameBytes)
{
    ScratchFolder scratch{"quorrin_undo"};
    const std::string trackFile = scratch.PathOf("race00.trk");
    auto bytes = [&trackFile] {
        std::ifstream in(trackFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // The same clicks with and without undo and redo in between save the
    // same file.
    EditorRig plain(trackFile);
    ClickAt(plain, -200, -150);
    ClickAt(plain, 200, -150);
    ClickAt(plain, 0, 200);
    plain.Tap(Key::S, Key::LeftControl);
    const std::string saved = bytes();

    EditorRig rig(trackFile);
    ClickAt(rig, -200, -150);
    ClickAt(rig, 200, -150);
    ClickAt(rig, 0, 200);
    Undo(rig);
    Undo(rig);
    Redo(rig);
    Redo(rig);
    rig.Tap(Key::S, Key::LeftControl);
    EXPECT_EQ(bytes(), saved);

    rig.Tap(Key::L, Key::LeftControl);
    EXPECT_EQ(rig.viewer.History().UndoSteps(), 0);
    Undo(rig);
    EXPECT_EQ(rig.viewer.track.CentreLine().PointCount(), 3);
}
