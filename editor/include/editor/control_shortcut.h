#pragma once
// ControlShortcut: a Ctrl+key shortcut that acts in the frame its key is
// released (Ctrl+S, Ctrl+L, Ctrl+Z, Ctrl+Y).
//
// Ctrl counts when either Ctrl key was down in some frame while the key was
// down, or is down or let go in the frame of the release: people and tools
// let go of Ctrl and the key in either order, and a quick press lets go of
// both between the same two frames. Shift is followed the same way, for the
// shortcuts that mean something else with Shift (Ctrl+Shift+Z).
#include "editor/editor_input.h"

class ControlShortcut {
public:
    // `key`: a key code of input/key_codes.h.
    explicit ControlShortcut(int key) : m_Key(key) {}

    // Call once every frame; true in the frame the shortcut acts.
    bool Update(const EditorInput& input);
    // In the frame Update returned true: Shift was down with the key.
    bool WithShift() const { return m_WithShift; }

private:
    int m_Key;
    bool m_ControlSeen = false; // Ctrl was down while the key was down
    bool m_ShiftSeen = false;   // Shift was down while the key was down
    bool m_WithShift = false;
};
