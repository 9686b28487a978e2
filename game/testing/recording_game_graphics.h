#pragma once
// RecordingGameGraphics: a GameGraphics that draws nothing and remembers
// everything, so a test reads what a frame drew: its texts with their places
// and colours, each object's file, pose and visibility, cameras, lights and
// particle systems. Handles point at the records, which live as long as the
// recorder (ResetScene marks them destroyed rather than freeing them, so a
// stale handle held by the code under test is still safe to look at).
#include "game/game_graphics.h"

#include <deque>
#include <string>
#include <vector>

struct GrCamera;

struct RecordedText {
    int font = 0;
    int x = 0, y = 0;
    std::string text;
    uint32_t color = kTextWhite;
};

struct RecordedObject {
    std::string file;
    int group = 0;
    bool destroyed = false;
    bool hidden = false;
    bool centred = false;
    bool positionParams = false;
    float position[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
    float rotatedBy[3] = {0, 0, 0}; // angles of the latest Rotate since the latest SetRotation
    float scale = 1;
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Bounding box GetBounds reports: minimum corner and maximum corner.
    float boundsMin[3] = {-1, -1, -1};
    float boundsMax[3] = {1, 1, 1};
};

struct RecordedParticleSystem {
    std::string file;
    float position[3] = {0, 0, 0};
    GrObject* attachedTo = nullptr;
    bool trail = false;
    bool left = false; // killed, then gone at a frame (LetKilledParticleSystemsLeave)
};

struct RecordedLight {
    float position[3] = {0, 0, 0};
    float range = 0;
    GrLightColor colors[6];
    float extra = 0;
};

struct RecordedCamera {
    double eye[3] = {0, 0, 0};
    double at[3] = {0, 0, 1};
    double up[3] = {0, 1, 0};
};

struct RecordedFont {
    std::string face;
    int height = 0;
};

class RecordingGameGraphics : public GameGraphics {
public:
    RecordingGameGraphics(int width = 800, int height = 600) : m_Width(width), m_Height(height) {}

    // --- What the code under test did -------------------------------------
    // Texts queued since the last ClearTexts (a frame's, when the test clears
    // between frames).
    const std::vector<RecordedText>& Texts() const { return m_Texts; }
    void ClearTexts() { m_Texts.clear(); }
    // The first queued text equal to text, or null.
    const RecordedText* FindText(const std::string& text) const;
    // Every object ever loaded, in loading order (destroyed ones included).
    const std::deque<RecordedObject>& Objects() const { return m_Objects; }
    // The record behind a handle; null for null or a foreign handle.
    RecordedObject* Object(const GrObject* handle);
    // The live (not destroyed) object loaded from file, first one; or null.
    RecordedObject* FindObject(const std::string& file);
    const std::deque<RecordedParticleSystem>& ParticleSystems() const { return m_Particles; }
    const std::vector<RecordedLight>& Lights() const { return m_Lights; }
    const std::deque<RecordedCamera>& Cameras() const { return m_Cameras; }
    // The fonts that exist now, by index.
    const std::vector<RecordedFont>& Fonts() const { return m_Fonts; }
    int ResetCount() const { return m_Resets; }
    int CameraClears() const { return m_CameraClears; }

    // --- What the test sets up --------------------------------------------
    // Files whose LoadObject / CreateParticleSystem returns null.
    std::vector<std::string> missingFiles;
    // Bounds given to every object loaded from now on.
    float loadBoundsMin[3] = {-1, -1, -1};
    float loadBoundsMax[3] = {1, 1, 1};

    // --- GameGraphics -------------------------------------------------------
    int ScreenWidth() const override { return m_Width; }
    int ScreenHeight() const override { return m_Height; }
    GrObject* LoadObject(const std::string& gobFile, int group) override;
    void DestroyObject(GrObject*& object) override;
    void SetPosition(float x, float y, float z, GrObject* object) override;
    void SetPositionMatrix(const double* rowMajor16, GrObject* object) override;
    void SetRotation(float x, float y, float z, GrObject* object) override;
    void Rotate(float x, float y, float z, GrObject* object) override;
    void SetScale(float factor, GrObject* object) override;
    void HideObject(GrObject* object) override;
    void ShowObject(GrObject* object) override;
    void CenterObjectMesh(GrObject* object) override;
    void SetPositionParams(bool flag, GrObject* object) override;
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

    // The camera record behind a handle from GetCamera; null for others.
    RecordedCamera* Camera(GrCamera* handle);
    // Systems attached to object whose keep mark is cleared.
    bool ParticlesKilled(const GrObject* object) const;
    // What the next frame of the real table does: the systems whose keep
    // mark is cleared leave.
    void LetKilledParticleSystemsLeave();

private:
    bool IsMissing(const std::string& file) const;
    RecordedParticleSystem* Particles(GrParticleSystem* handle);

    int m_Width, m_Height;
    std::vector<RecordedText> m_Texts;
    std::deque<RecordedObject> m_Objects;             // deque: handles stay valid as it grows
    std::deque<RecordedParticleSystem> m_Particles;
    std::vector<const GrObject*> m_KilledParticleOwners;
    std::vector<RecordedLight> m_Lights;
    std::deque<RecordedCamera> m_Cameras;
    std::vector<RecordedFont> m_Fonts;
    int m_Resets = 0;
    int m_CameraClears = 0;
};
