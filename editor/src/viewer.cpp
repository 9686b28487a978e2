#include "editor/viewer.h"

#include "editor/fly_through.h"
#include "editor/track_overlay.h"
#include "input/key_codes.h"

#include <cstdio>
#include <utility>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

Viewer::Viewer(EditorGraphics& graphics, std::string trackFile)
    : cursor(graphics), m_Graphics(graphics), m_TrackFile(std::move(trackFile))
{
    // The texture folder must be known before the cursor's sprite is made.
    m_Graphics.PrepareScene();
    cursor.CreateSprite();
    UseEditorFrame();
}

void Viewer::Update(const EditorInput& input)
{
    if (input.KeyReleased(Key::F1))
        EnterEditMode(kAddMode);
    else if (input.KeyReleased(Key::F2))
        EnterEditMode(kMoveMode);
    else if (input.KeyReleased(Key::F10) && track.CentreLine().PointCount() > 2 && mode != kFlyMode)
        StartFlyThrough();
    else if (input.KeyReleased(Key::F12))
        NewTrack();

    if (m_SaveShortcut.Update(input))
        SaveTrack();
    if (m_LoadShortcut.Update(input))
        LoadTrack();
    // The fly-through shows the tube built at F10: the track stays as built.
    const bool undo = m_UndoShortcut.Update(input);
    const bool redo = m_RedoShortcut.Update(input);
    if (mode != kFlyMode) {
        if (undo && !m_UndoShortcut.WithShift())
            Undo();
        else if (redo || undo)
            Redo();
    }

    if (mode == kAddMode) {
        AddStep(input);
        DrawOverlay();
    } else if (mode == kMoveMode) {
        MoveStep(input);
        DrawOverlay();
    } else if (mode == kFlyMode) {
        FlyStep(input);
    }

    cursor.Update(input.MouseMotionX(), input.MouseMotionY());
}

void Viewer::EnterEditMode(int newMode)
{
    m_Graphics.ResetScene();
    cursor.CreateSprite();
    m_Graphics.UseEditCamera();
    mode = newMode;
}

void Viewer::StartFlyThrough()
{
    m_Graphics.BeginFlyThrough(track);
    flyFraction = 0.0;
    const Spline& centre = track.CentreLine();
    const Point3D eye = centre.GetPoint(0.0);
    m_Graphics.SetFlyCamera(eye, eye + centre.GetTangent(0.0));
    mode = kFlyMode;
}

void Viewer::NewTrack()
{
    // Only the track in memory is replaced; the file changes on Ctrl+S alone.
    // A track that is already new has nothing to undo back to.
    if (track.m_Splines.Count() != 1 || track.CentreLine().PointCount() > 0)
        m_History.Record(TrackContent::Of(track));
    track.Reset();
    UseEditorFrame();
    DropSelection();
    EnterEditMode(kAddMode);
}

void Viewer::SaveTrack()
{
    std::string whyNot;
    if (track.Save(m_TrackFile, &whyNot))
        m_Graphics.ShowMessage("Save successful!", "nOTE");
    else
        m_Graphics.ShowMessage("FAILED: could not save the track file \"" + m_TrackFile + "\": " + whyNot, "ERROR");
}

void Viewer::LoadTrack()
{
    track.Reset();
    std::string whyNot;
    if (!track.Load(m_TrackFile, &whyNot)) {
        // Whatever a failed load left behind goes; the user gets an empty track.
        track.Reset();
        m_Graphics.ShowMessage("FAILED: could not load the track file \"" + m_TrackFile + "\": " + whyNot, "ERROR");
    }
    UseEditorFrame();
    // A point index of the old track means nothing (or too much) in the new one.
    DropSelection();
    m_History.Clear();
}

void Viewer::Undo()
{
    DropSelection();
    m_History.Undo(track);
}

void Viewer::Redo()
{
    DropSelection();
    m_History.Redo(track);
}

void Viewer::DropSelection()
{
    selected = -1;
    m_DragStart.reset();
}

void Viewer::UseEditorFrame()
{
    track.CentreLine().SetUp(Vector3D(0.0, 0.0, 1.0));
}

void Viewer::AddStep(const EditorInput& input)
{
    m_Graphics.DrawText(2, m_Graphics.ScreenHeight() - 12, "Add Control Points");
    if (!input.MouseButtonReleased(kLeftMouseButton))
        return;
    TrackContent before = TrackContent::Of(track);
    std::string whyNot;
    if (track.AddControlPoint(cursor.ToWorld(), &whyNot))
        m_History.Record(std::move(before));
    else
        m_Graphics.ShowMessage("Control point not added: " + whyNot, "nOTE");
}

void Viewer::MoveStep(const EditorInput& input)
{
    m_Graphics.DrawText(2, m_Graphics.ScreenHeight() - 12, "Move Control Points");
    if (!input.MouseButtonDown(kLeftMouseButton)) {
        DropSelection();
        return;
    }
    Point3D p = cursor.ToWorld();
    p.x += kPickOffset;
    p.y += kPickOffset;

    Spline& centre = track.CentreLine();
    if (selected >= 0) {
        // A move beyond the track's bounds is refused: the point waits at
        // its last place until the cursor comes back.
        track.MoveControlPoint(selected, p);
        // However many frames the drag lasts, it is one undo step, made
        // once the point has left its place.
        if (m_DragStart && centre.ControlPoint(selected) != m_DragStart->splines[0].ControlPoint(selected)) {
            m_History.Record(std::move(*m_DragStart));
            m_DragStart.reset();
        }
    } else if (centre.PointCount() > 0) {
        const int nearest = centre.NearestControlPoint(p);
        if ((p - centre.ControlPoint(nearest)).Length() <= kPickRadius) {
            selected = nearest;
            m_DragStart = TrackContent::Of(track);
        }
    }
}

void Viewer::FlyStep(const EditorInput& input)
{
    int direction = 0;
    if (input.KeyDown(Key::Equals))
        direction = 1;
    else if (input.KeyDown(Key::Minus))
        direction = -1;
    const Spline& centre = track.CentreLine();
    flyFraction = AdvanceFlyFraction(flyFraction, direction, centre.GetLength());
    const Point3D eye = centre.GetPoint(flyFraction);
    m_Graphics.SetFlyCamera(eye, eye + centre.GetTangent(flyFraction));
}

void Viewer::DrawOverlay()
{
    const TrackOverlay overlay = BuildTrackOverlay(track);
    m_Graphics.DrawLines(overlay.crossLines);
    if (!overlay.controlPoints.empty())
        m_Graphics.DrawPoints(overlay.controlPoints);
    if (!overlay.centre.empty()) {
        m_Graphics.DrawLines(overlay.centre);
        m_Graphics.DrawLines(overlay.otherSide);
        m_Graphics.DrawLines(overlay.side);
    }
    char text[64];
    std::snprintf(text, sizeof text, "Length: %f", track.CentreLine().GetLength());
    m_Graphics.DrawText(10, m_Graphics.ScreenHeight() - 36, text);
}
