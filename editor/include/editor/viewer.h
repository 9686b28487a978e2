#pragma once
// Viewer: the editor's whole state — the track being edited, the editing
// mode, the cursor and the point being dragged — and its per-frame update,
// which turns this frame's keys and mouse into track edits and draw calls.
#include "editor/control_shortcut.h"
#include "editor/cursor.h"
#include "editor/edit_history.h"
#include "editor/editor_graphics.h"
#include "editor/editor_input.h"
#include "input/key_codes.h"
#include "track/race_track.h"

#include <optional>
#include <string>

enum EditorMode : int {
    kAddMode = 0,  // clicks add control points
    kMoveMode = 2, // dragging moves control points
    kFlyMode = 3,  // fly-through preview of the built tube
};

// The one track the editor edits, relative to the working folder.
constexpr char kEditorTrackFile[] = "data\\gob\\race00.trk";
// The mouse button that adds and drags points.
constexpr int kLeftMouseButton = 0;
// A drag picks a control point within this many world units of the pick position...
constexpr double kPickRadius = 10.0;
// ...which lies this far right of and above the cursor in both x and y.
constexpr double kPickOffset = 8.0;

class Viewer {
public:
    // Starts in add mode on the default track with z up; sets up the scene
    // through `graphics`, which must outlive the viewer. `trackFile` is the
    // data-file path Ctrl+S and Ctrl+L use.
    explicit Viewer(EditorGraphics& graphics, std::string trackFile = kEditorTrackFile);

    // One frame: the mode keys (F1, F2, F10, F12; at most one acts), Ctrl+S
    // and Ctrl+L, undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z) while
    // editing, the mode's own step with its overlay, then the cursor.
    void Update(const EditorInput& input);

    // Undo steps: added points, whole drags and F12, each undone as one.
    // Ctrl+L starts a fresh history.
    const EditHistory& History() const { return m_History; }

    int mode = kAddMode;
    Cursor cursor;
    RaceTrack track;
    int selected = -1;         // control point being dragged, -1 for none
    double flyFraction = 0.0;  // fly-through position, length fraction

private:
    void EnterEditMode(int newMode);
    void StartFlyThrough();
    void NewTrack();
    void SaveTrack();
    void LoadTrack();
    void Undo();
    void Redo();
    // Nothing is dragged any more; a drag that moved its point stays one step.
    void DropSelection();
    void AddStep(const EditorInput& input);
    void MoveStep(const EditorInput& input);
    void FlyStep(const EditorInput& input);
    void DrawOverlay();
    // The editor builds tracks with z up; a reset track starts with y up.
    void UseEditorFrame();

    EditorGraphics& m_Graphics;
    std::string m_TrackFile;
    ControlShortcut m_SaveShortcut{Key::S};
    ControlShortcut m_LoadShortcut{Key::L};
    ControlShortcut m_UndoShortcut{Key::Z};
    ControlShortcut m_RedoShortcut{Key::Y};
    EditHistory m_History;
    // The track as it was when the current drag picked its point; recorded
    // as an undo step at the drag's first move.
    std::optional<TrackContent> m_DragStart;
};
