#pragma once
// The scene's part of the library's start-up, frame and shut-down: objects
// and meshes, effects and textures, particle systems. The frame code calls
// these at fixed points; the scene code implements them.

// Start-up after the device (runs even when the device failed, so no GL
// calls): empty object groups, effect, mesh and texture tables, texture root.
void GrInitializeScene();

// Shut-down before fonts, lines and the device: deletes every object,
// effect, mesh and texture. The GL context is still current.
void GrShutdownScene();

// Frame step 3: draws the object groups with the view and projection of this
// frame (camera_list.h, device.h) and the lights (light_table.h). Objects
// whose technique draws without the depth test (screen overlays such as the
// HUD) come after all the others, so a later group's scene never covers them.
void GrDrawObjectGroups(int lightingMode);

// Frame step 5: updates and draws the particle systems, if there are any.
void GrUpdateAndDrawParticleSystems();
