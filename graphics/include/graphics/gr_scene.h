#pragma once
// The scene as a whole: reset, texture root and table counts.

// Deletes every object (drawn and hidden), mesh, texture, effect, light and
// particle system; ten empty groups remain. Cameras and fonts stay. Every
// object, system, light and hot-spot pointer becomes invalid.
void GrResetScene();

// Folder put in front of image file names (data-file path, e.g. "data\images\").
void GrSetTextureRoot(const char* strFolder);

// Number of loaded effect files; number of texture entries (released
// entries included until GrResetScene).
int GrEffectCount();
int GrTextureCount();
