/*
 * Holds the cursor as fractions of the screen size, moved each frame by mouse counts divided by
 * that size, and turns it into world units by multiplying by half the screen size.
 */
#include "editor/cursor.h"

using ns_Geometry::Point3D;

Cursor::~Cursor()
{
    m_Graphics.DestroyObject(m_pSprite);
}

void Cursor::CreateSprite()
{
    m_pSprite = m_Graphics.CreateCursorSprite();
}

void Cursor::Update(int motionX, int motionY)
{
    previous = position;
    position.x += static_cast<double>(motionX) / m_Graphics.ScreenWidth();
    position.y -= static_cast<double>(motionY) / m_Graphics.ScreenHeight();
    // The sprite goes where the cursor was before this frame's motion.
    m_Graphics.SetPosition(static_cast<float>(previous.x), static_cast<float>(previous.y), 0.0f, m_pSprite);
}

Point3D Cursor::ToWorld() const
{
    // Example: x 0.5 on an 800-pixel-wide screen gives 0.5 * 400 = 200 world units.
    return {position.x * m_Graphics.ScreenWidth() / 2.0, position.y * m_Graphics.ScreenHeight() / 2.0, 0.0};
}
