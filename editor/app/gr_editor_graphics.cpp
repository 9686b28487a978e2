/*
 * Implements the editor's graphics calls with the Gr library. PrepareScene adds the edit camera
 * and then the fly camera, and the camera calls rely on those indices 0 and 1. UseEditCamera and
 * BeginFlyThrough switch camera and projection together. Editor objects are Gr objects behind an
 * opaque handle.
 */
#include "gr_editor_graphics.h"

#include "graphics/gr.h"
#include "platform/message_box.h"
#include "tube/track_graphics.h"

namespace {

// Indices follow the order in which PrepareScene adds the cameras.
constexpr int kEditCamera = 0;
constexpr int kFlyCamera = 1;
// The editor's one font: "Ariel" at 12, created first by the main loop.
constexpr int kEditorFont = 0;

// Only for handles this class created, such as the cursor sprite.
GrObject* ToGr(EditorGraphics::Object object)
{
    return static_cast<GrObject*>(object);
}

} // namespace

int GrEditorGraphics::ScreenWidth() const
{
    return GrScreenWidth();
}

int GrEditorGraphics::ScreenHeight() const
{
    return GrScreenHeight();
}

void GrEditorGraphics::PrepareScene()
{
    GrSetOrthoProjection();
    GrSetTextureRoot("data\\images\\");
    // Editing looks straight into the screen with y up; the fly-through
    // keeps the track's z up while its eye and target follow the centre line.
    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 0, 1);
}

void GrEditorGraphics::ResetScene()
{
    GrResetScene();
}

void GrEditorGraphics::UseEditCamera()
{
    GrSetCurrentCamera(kEditCamera);
    // The fly-through switches to perspective, so the edit view sets orthographic again.
    GrSetOrthoProjection();
}

void GrEditorGraphics::BeginFlyThrough(RaceTrack& track)
{
    GrSetPerspectiveProjection();
    BuildTrackGraphics(track, false);
    GrSetCurrentCamera(kFlyCamera);
}

void GrEditorGraphics::SetFlyCamera(const ns_Geometry::Point3D& eye, const ns_Geometry::Point3D& at)
{
    GrCamera* camera = GrGetCamera(kFlyCamera);
    // Nothing happens if the fly camera has not been added yet.
    if (!camera)
        return;
    const double eyeXyz[3] = {eye.x, eye.y, eye.z};
    const double atXyz[3] = {at.x, at.y, at.z};
    GrSetCameraEye(camera, eyeXyz);
    GrSetCameraAt(camera, atXyz);
}

EditorGraphics::Object GrEditorGraphics::CreateCursorSprite()
{
    return GrCreateSprite("cursor.tga", "data\\shaders\\default.fx", "TBillboard_HLSL", 0);
}

void GrEditorGraphics::DestroyObject(Object& object)
{
    if (!object)
        return;
    GrObject* gr = ToGr(object);
    // GrDestroyObject gets the address of a local copy; the caller's handle is then nulled so a
    // second call does nothing.
    GrDestroyObject(&gr);
    object = nullptr;
}

void GrEditorGraphics::SetPosition(float x, float y, float z, Object object)
{
    if (object)
        GrSetPosition(x, y, z, ToGr(object));
}

void GrEditorGraphics::DrawText(int x, int y, const std::string& text)
{
    // Passing the text as a %s argument keeps any % in it from being read as a format.
    GrDrawText(kEditorFont, x, y, "%s", text.c_str());
}

void GrEditorGraphics::DrawLines(const std::vector<CustomVertexXYZCUV>& vertices)
{
    GrDrawLines(vertices.data(), static_cast<int>(vertices.size()));
}

void GrEditorGraphics::DrawPoints(const std::vector<CustomVertexXYZCUV>& vertices)
{
    GrDrawPoints(vertices.data(), static_cast<int>(vertices.size()));
}

void GrEditorGraphics::ShowMessage(const std::string& text, const std::string& caption)
{
    ShowMessageBox(text.c_str(), caption.c_str());
}
