/*
 * Detects Ctrl+key shortcuts, with Update called once per frame. It returns true only in the frame
 * the key is let go, and only if a Control key was down or let go in that frame, or in any frame
 * while the key was held. Shift is tracked the same way for WithShift.
 */
#include "editor/control_shortcut.h"

#include "input/key_codes.h"

namespace {

// Either of the two keys is down, or was let go in this frame.
bool EitherDownOrLetGo(const EditorInput& input, int left, int right)
{
    return input.KeyDown(left) || input.KeyDown(right) || input.KeyReleased(left) || input.KeyReleased(right);
}

} // namespace

bool ControlShortcut::Update(const EditorInput& input)
{
    const bool control = EitherDownOrLetGo(input, Key::LeftControl, Key::RightControl);
    const bool shift = EitherDownOrLetGo(input, Key::LeftShift, Key::RightShift);
    if (input.KeyReleased(m_Key)) {
        const bool acts = control || m_ControlSeen;
        m_WithShift = acts && (shift || m_ShiftSeen);
        m_ControlSeen = m_ShiftSeen = false;
        return acts;
    }
    m_WithShift = false;
    const bool keyDown = input.KeyDown(m_Key);
    // The seen flags clear whenever the key is up, so a Control press that ended before the key
    // went down does not count.
    m_ControlSeen = keyDown && (m_ControlSeen || control);
    m_ShiftSeen = keyDown && (m_ShiftSeen || shift);
    return false;
}
