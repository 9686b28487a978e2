#pragma once
// The models that are not racers: the two pickups, the menu torus, the
// editor's lamp and the full-screen picture quads.
#include "mesh.h"

#include <string>

// Red sphere bristling with spikes. Outer box 8 x 8 x 8, so the game's
// bounding sphere (box diagonal / 4) is about 3.5 units.
Mesh BuildDamageSphere();
// Smooth cyan sphere with a ring round its middle, about the same size.
Mesh BuildSpeedSphere();

// The menu torus: axis +y, major radius 0.78, tube radius 0.16 (a ring that
// frames the view through its hole when an entry opens). Its texture
// holds four panels; entry e of the menu faces -z (the camera, looking along
// +z from the origin) when the torus is turned by -e * pi/2 about y.
inline constexpr float kTorusMajorRadius = 0.78f;
inline constexpr float kTorusMinorRadius = 0.16f;
Mesh BuildTorus();

// The editor's track lamp: a glowing orb in a ring, upright along +z (the
// editor's up axis).
Mesh BuildLamp();

// A quad covering the screen in screen units (-1..1), textured with `image`.
Mesh BuildScreenQuad(const std::string& name, const std::string& image);
