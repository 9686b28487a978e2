#pragma once
// Lights: a table of point lights the effects are lit by. The library only
// stores and forwards the six colours and the extra value; their meaning is
// given by the effect files that receive them. Lights live until GrResetScene.
#include <cstdint>

// A colour as callers pass it: four bytes, alpha first.
struct GrLightColor {
    uint8_t alpha = 255, red = 255, green = 255, blue = 255;
};

struct GrLight {
    float position[3] = {0, 0, 0};
    float colors[6][4] = {}; // red, green, blue, alpha, each 0..1
    float range = 0;
    float extra = 0;
};

// Appends a light at position (x, y, z) with the six colours (each byte
// divided by 255); returns its index (count - 1).
int GrAddLight(const float* position, float range, const GrLightColor colors[6], float extra);

// The light of an index, or null out of range. The record stays at the same
// address until GrResetScene, however many lights are added (objects keep
// pointers to their lights).
GrLight* GrGetLight(int index);

// Copies three floats x, y, z into the light's position.
void GrSetLightPosition(const float* position, GrLight* light);

// Moves every light: position = (position, 1) * matrix, the matrix given as
// 16 doubles row by row.
void GrTransformLights(const double* matrix16);
