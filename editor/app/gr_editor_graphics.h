#pragma once
// GrEditorGraphics: the editor's drawing and message calls answered by the
// graphics library and the platform's message box. Needs GrInitialize
// before construction and lives until before GrShutdown.
#include "editor/editor_graphics.h"

class GrEditorGraphics : public EditorGraphics {
public:
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void PrepareScene() override;
    void ResetScene() override;
    void UseEditCamera() override;
    void BeginFlyThrough(RaceTrack& track) override;
    void SetFlyCamera(const ns_Geometry::Point3D& eye, const ns_Geometry::Point3D& at) override;
    Object CreateCursorSprite() override;
    void DestroyObject(Object& object) override;
    void SetPosition(float x, float y, float z, Object object) override;
    void DrawText(int x, int y, const std::string& text) override;
    void DrawLines(const std::vector<CustomVertexXYZCUV>& vertices) override;
    void DrawPoints(const std::vector<CustomVertexXYZCUV>& vertices) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
};
