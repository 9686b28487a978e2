/*
 * Implements the fakes' per-frame bookkeeping and the rig's user moves. EditorRig::Frame empties
 * the recorded draw calls, runs the viewer on the input as it stands, then rolls the input over.
 * Tap and Click therefore span two frames, because a release only registers when the previous
 * state is down and the current one is up.
 */
#include "fake_editor_io.h"

#include <cmath>

void FakeInput::NextFrame()
{
    // Copying before the caller changes keys for the next frame is what lets KeyReleased see a key
    // that was down last frame and is up now.
    m_PreviousKeys = m_Keys;
    m_PreviousButtons = m_Buttons;
    m_MotionX = m_MotionY = 0;
}

void RecordingGraphics::ResetScene()
{
    ++resets;
    liveSprites = 0;
}

void RecordingGraphics::SetFlyCamera(const ns_Geometry::Point3D& eye, const ns_Geometry::Point3D& at)
{
    flyEye = eye;
    flyAt = at;
}

EditorGraphics::Object RecordingGraphics::CreateCursorSprite()
{
    ++liveSprites;
    // Handles are a counter cast to a pointer, starting at 1 so none is null.
    lastSprite = reinterpret_cast<Object>(static_cast<uintptr_t>(m_NextSprite++));
    return lastSprite;
}

void RecordingGraphics::DestroyObject(Object& object)
{
    // Only a non-null handle is counted, so destroying the same handle twice does not lower the
    // count twice.
    if (object)
        --liveSprites;
    object = nullptr;
}

void RecordingGraphics::SetPosition(float x, float y, float, Object object)
{
    if (object != lastSprite)
        return;
    spriteX = x;
    spriteY = y;
}

void RecordingGraphics::NextFrame()
{
    texts.clear();
    lines.clear();
    points.clear();
}

void EditorRig::Frame()
{
    // Clearing before Update keeps only this frame's draws, and rolling the input after it means
    // Update still sees this frame's motion.
    graphics.NextFrame();
    viewer.Update(input);
    input.NextFrame();
}

void EditorRig::Tap(int key, int held)
{
    if (held >= 0)
        input.SetKey(held, true);
    input.SetKey(key, true);
    Frame();
    input.SetKey(key, false);
    Frame();
    if (held >= 0)
        input.SetKey(held, false);
}

void EditorRig::Click()
{
    input.SetButton(0, true);
    Frame();
    input.SetButton(0, false);
    Frame();
}

void EditorRig::MoveCursorTo(double x, double y)
{
    const ns_Geometry::Point3D now = viewer.cursor.ToWorld();
    // Two counts per world unit, and y is negated because screen y runs down: from (0, 0) to (100,
    // -50) gives motion 200, 100.
    input.SetMotion(static_cast<int>(std::lround(2 * (x - now.x))), static_cast<int>(std::lround(-2 * (y - now.y))));
    Frame();
}
