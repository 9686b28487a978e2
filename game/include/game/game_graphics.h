#pragma once
// GameGraphics: every drawing call the game's logic makes (racers, race, HUD,
// screens), behind a small interface of our own. The program forwards them to
// the graphics library (GrGameGraphics); tests record them
// (testing/recording_game_graphics.h), so a frame's texts, object poses,
// cameras and lights are read back without a window.
//
// Handles are the graphics library's own opaque pointers; a recording
// implementation hands out pointers of its own records. A null handle is
// ignored by every per-object call, as in the graphics library.
#include "graphics/gr_light.h"

#include <cstdint>
#include <string>

struct GrObject;
struct GrParticleSystem;
struct GrCamera;

// Opaque white, the colour of plain text (0xAARRGGBB).
constexpr uint32_t kTextWhite = 0xFFFFFFFFu;
// Opaque yellow: new high-score entries.
constexpr uint32_t kTextYellow = 0xFFFFFF00u;

class GameGraphics {
public:
    virtual ~GameGraphics() = default;

    // Screen size in pixels, fixed for the run.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // --- Objects -----------------------------------------------------------
    // Loads a ".gob" object file (backslash path) into a group; null (after
    // the graphics library's own message) when it cannot be loaded. Valid
    // until DestroyObject or ResetScene.
    virtual GrObject* LoadObject(const std::string& gobFile, int group) = 0;
    // Deletes the object and nulls the handle.
    virtual void DestroyObject(GrObject*& object) = 0;
    // Screen units for group-2 (HUD) objects, world units otherwise.
    virtual void SetPosition(float x, float y, float z, GrObject* object) = 0;
    // Row-major 4x4, row vectors (translation in the last row).
    virtual void SetPositionMatrix(const double* rowMajor16, GrObject* object) = 0;
    // Euler angles in radians, applied before the position.
    virtual void SetRotation(float x, float y, float z, GrObject* object) = 0;
    // Turns the object further: its rotation becomes the present one followed
    // by the rotation of these Euler angles.
    virtual void Rotate(float x, float y, float z, GrObject* object) = 0;
    virtual void SetScale(float factor, GrObject* object) = 0;
    virtual void HideObject(GrObject* object) = 0;
    virtual void ShowObject(GrObject* object) = 0;
    // Moves the mesh so its bounding box is centred on the object's origin.
    virtual void CenterObjectMesh(GrObject* object) = 0;
    // true: the object takes its pose from its position matrix.
    virtual void SetPositionParams(bool flag, GrObject* object) = 0;
    // Bounding box of the mesh: its minimum corner and its maximum corner.
    virtual void GetBounds(float origin[3], float extent[3], const GrObject* object) const = 0;

    // --- Particles ---------------------------------------------------------
    // A particle system from a ".psys" file, at position (xyz) or the origin
    // when position is null; null when the file cannot be read.
    virtual GrParticleSystem* CreateParticleSystem(const std::string& file, const float* position) = 0;
    virtual void AttachParticleSystem(GrParticleSystem* system, GrObject* object) = 0;
    virtual void SetParticleTrail(GrParticleSystem* system) = 0;
    // Clears / sets again the keep mark of the systems attached to object;
    // a system whose mark is cleared leaves at the next frame.
    virtual void KillParticleSystemsOf(const GrObject* object) = 0;
    virtual void ReviveParticleSystemsOf(const GrObject* object) = 0;
    // true while a system attached to object has not left.
    virtual bool HasParticleSystemsOf(const GrObject* object) = 0;

    // --- Lights and cameras ------------------------------------------------
    // Returns the light's index.
    virtual int AddLight(const float position[3], float range, const GrLightColor colors[6], float extra) = 0;
    // Gives every object of the group the lights nearest to it.
    virtual void AssignLights(int group) = 0;
    // Appends a camera; returns its index.
    virtual int AddCamera(const double eye[3], const double at[3], const double up[3]) = 0;
    // The camera of an index (-1: the current one); null out of range.
    virtual GrCamera* GetCamera(int index) = 0;
    virtual void SetCameraEye(GrCamera* camera, const double xyz[3]) = 0;
    virtual void SetCameraAt(GrCamera* camera, const double xyz[3]) = 0;
    virtual void SetCameraUp(GrCamera* camera, const double xyz[3]) = 0;
    // The camera's eye, target and up as last set; false (nothing written)
    // for a null camera.
    virtual bool GetCameraView(const GrCamera* camera, double eye[3], double at[3], double up[3]) const = 0;
    // Deletes every camera (handles from GetCamera become invalid); frames are
    // then drawn with the identity view (eye at the origin, looking along +z).
    virtual void ClearCameras() = 0;

    // --- Text --------------------------------------------------------------
    // Font by face name and cell height; its index, or -1 when it cannot be made.
    virtual int CreateFont(const std::string& face, int height) = 0;
    virtual void RemoveFont(int font) = 0;
    // Queued for this frame only, top-left corner at pixel (x, y).
    virtual void DrawText(int font, int x, int y, const std::string& text, uint32_t color = kTextWhite) = 0;

    // --- Scene -------------------------------------------------------------
    // Deletes every object, light, particle system and texture; every handle
    // handed out before is invalid afterwards.
    virtual void ResetScene() = 0;
};
