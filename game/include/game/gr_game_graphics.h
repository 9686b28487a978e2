/*
 * Declares the graphics-library implementation of every GameGraphics call the game makes. The
 * calls cover loading and placing models, particle trails, lights and cameras, fonts and text, and
 * resetting the scene. GameObject and the camera code reach the library only through these
 * overrides.
 */
#pragma once
// GrGameGraphics: GameGraphics on the graphics library (the Gr facade).
// Stateless; the graphics library must be initialised before any call.
#include "game/game_graphics.h"

class GrGameGraphics : public GameGraphics {
public:
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    // The definition loader calls this with group 1. On a non-null result it then calls
    // CenterObjectMesh and SetPositionParams(true); a null result leaves the object undrawn.
    GrObject* LoadObject(const std::string& gobFile, int group) override;
    void DestroyObject(GrObject*& object) override;
    void SetPosition(float x, float y, float z, GrObject* object) override;
    // rowMajor16 is the matrix PositionMatrixFromPose builds: the transposed rotation in the upper
    // 3x3 block and the position in row 3.
    void SetPositionMatrix(const double* rowMajor16, GrObject* object) override;
    void SetRotation(float x, float y, float z, GrObject* object) override;
    void Rotate(float x, float y, float z, GrObject* object) override;
    void SetScale(float factor, GrObject* object) override;
    void HideObject(GrObject* object) override;
    void ShowObject(GrObject* object) override;
    void CenterObjectMesh(GrObject* object) override;
    void SetPositionParams(bool flag, GrObject* object) override;
    // RadiusFromModel reads origin and extent as opposite box corners and takes a quarter of their
    // difference on each axis.
    void GetBounds(float origin[3], float extent[3], const GrObject* object) const override;

    GrParticleSystem* CreateParticleSystem(const std::string& file, const float* position) override;
    void AttachParticleSystem(GrParticleSystem* system, GrObject* object) override;
    void SetParticleTrail(GrParticleSystem* system) override;
    void KillParticleSystemsOf(const GrObject* object) override;
    void ReviveParticleSystemsOf(const GrObject* object) override;
    bool HasParticleSystemsOf(const GrObject* object) override;

    int AddLight(const float position[3], float range, const GrLightColor colors[6], float extra) override;
    void AssignLights(int group) override;
    int AddCamera(const double eye[3], const double at[3], const double up[3]) override;
    GrCamera* GetCamera(int index) override;
    void SetCameraEye(GrCamera* camera, const double xyz[3]) override;
    void SetCameraAt(GrCamera* camera, const double xyz[3]) override;
    void SetCameraUp(GrCamera* camera, const double xyz[3]) override;
    bool GetCameraView(const GrCamera* camera, double eye[3], double at[3], double up[3]) const override;
    void ClearCameras() override;

    int CreateFont(const std::string& face, int height) override;
    void RemoveFont(int font) override;
    void DrawText(int font, int x, int y, const std::string& text, uint32_t color) override;

    void ResetScene() override;
};
