#pragma once
// The track as something to look at: the tube handed to the graphics library
// in pieces, the lights along it, the editor's lamps, and the tube's
// textures and effect. Needs an initialised graphics library.
class RaceTrack;

// The file the editor's preview dumps the first tube triangles into.
constexpr char kTriangleDumpFile[] = "ceoas.txt";

// Builds the tube mesh (tube_mesh.h) and hands it to the graphics library
// as objects of kTubeTrianglesPerPiece triangles in one new group, whose
// number it stores in track.m_Mesh and returns. With writeDump, first
// rewrites kTriangleDumpFile. Returns -1 (m_Mesh unchanged) when the tube
// cannot be built; a stderr line says why.
int BuildTubeMesh(RaceTrack& track, bool writeDump);

// Everything of the track in one go; building again without GrResetScene
// adds a second tube.
// rotate false (the editor): the tube in the track's z-up frame, the
// triangle dump, a light at every control point, lamp models at all control
// points but the first and at 30 random places, "data\shaders\lighting.fx".
// rotate true (the game): one light at the first control point, no lamps,
// tube and light turned into the game's y-up frame ((x, y, z) -> (x, -z, y)),
// "data\shaders\lighting_tube.fx".
// Both: "medrust3.bmp" on the tube, "checkers.bmp" on its first piece (the
// start and finish), technique "TPerPixelLighting".
void BuildTrackGraphics(RaceTrack& track, bool rotate);
