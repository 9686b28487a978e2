#pragma once
// Cursor: the editor's own mouse pointer, a billboard sprite moved by the
// mouse's relative motion (the system pointer is hidden while editing).
#include "editor/editor_graphics.h"
#include "geometry/geometry.h"

class Cursor {
public:
    // No sprite yet (CreateSprite makes it); `graphics` must outlive the cursor.
    explicit Cursor(EditorGraphics& graphics) : m_Graphics(graphics) {}
    // Destroys the sprite.
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Makes the sprite; after a scene reset, makes a new one (the old one is gone).
    void CreateSprite();
    // previous = position; position moves by the motion (mouse counts) in
    // half-screen units, y up; the sprite is shown at `previous`. Unclamped.
    void Update(int motionX, int motionY);
    // The position in world units of the editing view: pixels from the
    // screen centre, y up, z 0.
    ns_Geometry::Point3D ToWorld() const;

    // Half-screen units: -1..1 across the screen in x and y, y up, z 0.
    ns_Geometry::Point3D position;
    ns_Geometry::Point3D previous;

private:
    EditorGraphics& m_Graphics;
    EditorGraphics::Object m_pSprite = nullptr;
};
