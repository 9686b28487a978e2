#pragma once
// EditorGraphics: every drawing and message call the editor makes, behind a
// small interface of our own. The program forwards them to the graphics
// library (gr_editor_graphics.h); tests record them, so the editing logic
// runs without a window.
#include "core/custom_vertex.h"
#include "geometry/geometry.h"

#include <string>
#include <vector>

class RaceTrack;

class EditorGraphics {
public:
    // Opaque handle of a drawable object; owned by the graphics library.
    using Object = void*;

    virtual ~EditorGraphics() = default;

    // Screen size in pixels, as given at start-up.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // Once at viewer creation: orthographic projection, the texture folder
    // and the two cameras (0 for editing, 1 for the fly-through).
    virtual void PrepareScene() = 0;
    // Deletes every object, mesh, texture, effect and light; every Object
    // handed out before is invalid afterwards.
    virtual void ResetScene() = 0;
    // Camera 0 with the orthographic projection: one world unit per pixel,
    // the world origin at the screen centre, y up.
    virtual void UseEditCamera() = 0;
    // Perspective projection, the track's tube, lights and lamps built into
    // the scene, camera 1 current.
    virtual void BeginFlyThrough(RaceTrack& track) = 0;
    // Moves the fly-through camera (camera 1).
    virtual void SetFlyCamera(const ns_Geometry::Point3D& eye, const ns_Geometry::Point3D& at) = 0;

    // The cursor's billboard sprite; null when it cannot be made. Valid
    // until DestroyObject or the next ResetScene.
    virtual Object CreateCursorSprite() = 0;
    // Deletes the object and nulls the handle; a null handle is ignored.
    virtual void DestroyObject(Object& object) = 0;
    // Places the object at (x, y, z) world units; a null handle is ignored.
    virtual void SetPosition(float x, float y, float z, Object object) = 0;

    // Queued for this frame only; the vertices are copied.
    virtual void DrawText(int x, int y, const std::string& text) = 0;
    virtual void DrawLines(const std::vector<CustomVertexXYZCUV>& vertices) = 0;
    virtual void DrawPoints(const std::vector<CustomVertexXYZCUV>& vertices) = 0;

    // A message box (or its headless stand-in); returns when dismissed.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};
