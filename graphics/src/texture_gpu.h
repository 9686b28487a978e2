#pragma once
// GPU copies of textures, made the first time a texture is bound.
#include "texture_table.h"

constexpr int kTextureStages = 2;

// Binds the set's textures to units 0, 1, ... (a texture is uploaded on its
// first bind, and its decoded pixels freed); units the set leaves empty get
// plain white, so shaders can always sample. Needs a current GL context.
void BindTextureSet(const GrTextureSet* set);

// Deletes the texture's GPU copy if it has one (only then is GL touched).
void DeleteTextureGpuCopy(GrTexture& texture);

// Deletes the shared white texture; call while the context is current,
// before it goes away.
void DeleteWhiteTexture();
