/*
 * Forwards each call of the game's graphics interface to the matching Gr function of the graphics
 * library. Most methods only turn std::string arguments into C strings. AddCamera also narrows its
 * double coordinates to float, and GetCameraView reads the camera's fields directly instead of
 * calling the library. Objects, particle systems and cameras stay the library's own handles and
 * pass through unchanged, so their lifetime follows the library's create and destroy calls.
 */
#include "game/gr_game_graphics.h"

#include "graphics/gr.h"

#include <algorithm>

int GrGameGraphics::ScreenWidth() const { return GrScreenWidth(); }
int GrGameGraphics::ScreenHeight() const { return GrScreenHeight(); }

GrObject* GrGameGraphics::LoadObject(const std::string& gobFile, int group)
{
    return GrLoadObject(gobFile.c_str(), group);
}

// Takes the caller's pointer by reference and passes its address on, so the library call gets the
// pointer variable itself rather than a copy of its value.
void GrGameGraphics::DestroyObject(GrObject*& object) { GrDestroyObject(&object); }
void GrGameGraphics::SetPosition(float x, float y, float z, GrObject* object) { GrSetPosition(x, y, z, object); }

void GrGameGraphics::SetPositionMatrix(const double* rowMajor16, GrObject* object)
{
    GrSetPositionMatrix(rowMajor16, object);
}

void GrGameGraphics::SetRotation(float x, float y, float z, GrObject* object) { GrSetRotation(x, y, z, object); }
void GrGameGraphics::Rotate(float x, float y, float z, GrObject* object) { GrRotate(x, y, z, object); }
void GrGameGraphics::SetScale(float factor, GrObject* object) { GrSetScale(factor, object); }
void GrGameGraphics::HideObject(GrObject* object) { GrHideObject(object); }
void GrGameGraphics::ShowObject(GrObject* object) { GrShowObject(object); }
void GrGameGraphics::CenterObjectMesh(GrObject* object) { GrCenterObjectMesh(object); }
void GrGameGraphics::SetPositionParams(bool flag, GrObject* object) { GrSetPositionParams(flag, object); }

void GrGameGraphics::GetBounds(float origin[3], float extent[3], const GrObject* object) const
{
    GrGetBounds(origin, extent, object);
}

GrParticleSystem* GrGameGraphics::CreateParticleSystem(const std::string& file, const float* position)
{
    return GrCreateParticleSystem(file.c_str(), position);
}

void GrGameGraphics::AttachParticleSystem(GrParticleSystem* system, GrObject* object)
{
    GrAttachParticleSystem(system, object);
}

void GrGameGraphics::SetParticleTrail(GrParticleSystem* system) { GrSetParticleTrail(system); }
void GrGameGraphics::KillParticleSystemsOf(const GrObject* object) { GrKillParticleSystemsOf(object); }
void GrGameGraphics::ReviveParticleSystemsOf(const GrObject* object) { GrReviveParticleSystemsOf(object); }
bool GrGameGraphics::HasParticleSystemsOf(const GrObject* object) { return GrHasParticleSystemsOf(object); }

// Returns whatever index the library gives the new light; colors must point at six entries.
int GrGameGraphics::AddLight(const float position[3], float range, const GrLightColor colors[6], float extra)
{
    return GrAddLight(position, range, colors, extra);
}

void GrGameGraphics::AssignLights(int group) { GrAssignLights(group); }

int GrGameGraphics::AddCamera(const double eye[3], const double at[3], const double up[3])
{
    // GrAddCamera receives nine separate floats, so each double coordinate loses any precision
    // beyond float here.
    auto f = [](double v) { return static_cast<float>(v); };
    return GrAddCamera(f(eye[0]), f(eye[1]), f(eye[2]), f(at[0]), f(at[1]), f(at[2]), f(up[0]), f(up[1]), f(up[2]));
}

GrCamera* GrGameGraphics::GetCamera(int index) { return GrGetCamera(index); }
void GrGameGraphics::SetCameraEye(GrCamera* camera, const double xyz[3]) { GrSetCameraEye(camera, xyz); }
void GrGameGraphics::SetCameraAt(GrCamera* camera, const double xyz[3]) { GrSetCameraAt(camera, xyz); }
void GrGameGraphics::SetCameraUp(GrCamera* camera, const double xyz[3]) { GrSetCameraUp(camera, xyz); }

bool GrGameGraphics::GetCameraView(const GrCamera* camera, double eye[3], double at[3], double up[3]) const
{
    // A null camera returns false and leaves eye, at and up unwritten; otherwise the three vectors
    // are copied straight from the camera's own fields.
    if (!camera)
        return false;
    std::copy(camera->eye, camera->eye + 3, eye);
    std::copy(camera->at, camera->at + 3, at);
    std::copy(camera->up, camera->up + 3, up);
    return true;
}
void GrGameGraphics::ClearCameras() { GrClearCameras(); }

int GrGameGraphics::CreateFont(const std::string& face, int height) { return GrCreateFont(face.c_str(), height); }
void GrGameGraphics::RemoveFont(int font) { GrRemoveFont(font); }

void GrGameGraphics::DrawText(int font, int x, int y, const std::string& text, uint32_t color)
{
    // The text goes in as the argument of a "%s" format, so any percent signs in it print as they
    // are instead of being read as format directives.
    GrDrawTextColor(font, x, y, color, "%s", text.c_str());
}

void GrGameGraphics::ResetScene() { GrResetScene(); }
