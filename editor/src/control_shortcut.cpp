#include "editor/control_shortcut.h"

#include "input/key_codes.h"

bool ControlShortcut::Update(const EditorInput& input)
{
    const bool control = input.KeyDown(Key::LeftControl) || input.KeyDown(Key::RightControl) ||
                         input.KeyReleased(Key::LeftControl) || input.KeyReleased(Key::RightControl);
    if (input.KeyReleased(m_Key)) {
        const bool acts = control || m_ControlSeen;
        m_ControlSeen = false;
        return acts;
    }
    m_ControlSeen = input.KeyDown(m_Key) && (m_ControlSeen || control);
    return false;
}
