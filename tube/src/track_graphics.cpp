/*
 * Turns a RaceTrack into scene content through the graphics library. BuildTubeMesh builds the
 * plain mesh, may dump its first triangles, and hands it over as one group of pieces.
 * BuildTrackGraphics calls it once per tube segment, asks track_decorations for light and lamp
 * positions and adds them. Then, if a tube group exists, it turns the group and the lights into
 * the game frame and sets the textures and the effect.
 */
#include "tube/track_graphics.h"

#include "graphics/gr.h"
#include "track/race_track.h"
#include "tube/track_decorations.h"
#include "tube/triangle_dump.h"
#include "tube/tube_mesh.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

namespace {

constexpr char kLampObject[] = "data\\objects\\light.gob";
constexpr int kLampGroup = 1;
constexpr char kTubeTexture[] = "medrust3.bmp";
constexpr char kStartTexture[] = "checkers.bmp";
constexpr char kTubeTechnique[] = "TPerPixelLighting";
constexpr char kEditorTubeEffect[] = "data\\shaders\\lighting.fx";
constexpr char kGameTubeEffect[] = "data\\shaders\\lighting_tube.fx";

void AddTrackLight(const Position3f& position)
{
    // A dim ambient term, then five full whites (their meaning is the effect's).
    GrLightColor colours[6];
    colours[0] = {255, 25, 25, 25};
    const float xyz[3] = {position.x, position.y, position.z};
    GrAddLight(xyz, kTrackLightRange, colours, kTrackLightExtra);
}

// False when the lamp's object file cannot be loaded.
bool AddLamp(const Position3f& position)
{
    GrObject* lamp = GrLoadObject(kLampObject, kLampGroup);
    if (!lamp)
        return false;
    const float xyz[3] = {position.x, position.y, position.z};
    GrSetPositionv(xyz, lamp);
    return true;
}

} // namespace

// The dump is written before the hand-over, and a failed dump does not stop the build; when
// MakeTubeMesh fails, m_Mesh keeps its old value.
int BuildTubeMesh(RaceTrack& track, bool writeDump)
{
    TubeMesh mesh;
    if (!MakeTubeMesh(track, mesh))
        return -1;
    if (writeDump)
        WriteTriangleDump(kTriangleDumpFile, mesh.indices);
    track.m_Mesh = GrObjectsFromTriangles(mesh.vertices, mesh.indices, kTubeTrianglesPerPiece);
    return track.m_Mesh;
}

void BuildTrackGraphics(RaceTrack& track, bool rotate)
{
    int group = -1;
    // group ends as the number of the last tube built, or -1 when there are no segments or the
    // last build failed.
    for (int segment = 0; segment < track.m_TubeSegments.Count(); ++segment)
        group = BuildTubeMesh(track, !rotate);

    const Spline& centre = track.CentreLine();
    const TrackDecorations plan =
        rotate ? PlanGameDecorations(centre) : PlanEditorDecorations(centre, static_cast<uint32_t>(std::time(nullptr)));
    for (const Position3f& light : plan.lights)
        AddTrackLight(light);
    int missingLamps = 0;
    // A lamp that cannot be loaded is counted and skipped, and the remaining lamps still go in.
    for (const Position3f& lamp : plan.lamps)
        missingLamps += !AddLamp(lamp);
    // The graphics library stays silent about a missing object file.
    if (missingLamps > 0)
        std::fprintf(stderr, "tube: cannot load the lamp \"%s\"; %d lamps left out\n", kLampObject, missingLamps);

    // Without a tube group, this return also skips turning the lights, so they stay in the z-up
    // frame.
    if (group < 0)
        return;
    if (rotate) {
        // Rotation about x by -pi/2 for row vectors: (x, y, z) -> (x, -z, y).
        const double c = std::cos(-std::numbers::pi / 2);
        const double s = std::sin(-std::numbers::pi / 2);
        // c is only close to zero and s is -1; with row vectors, y' = y*c + z*s = -z and z' = -y*s
        // + z*c = y, so (300, 40, 30) ends near (300, -30, 40).
        const double toGameFrame[16] = {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
        GrTransformGroup(toGameFrame, group);
        GrTransformLights(toGameFrame);
    }
    GrSetGroupTexture(0, kTubeTexture, group);
    GrSetGroupShader(rotate ? kGameTubeEffect : kEditorTubeEffect, kTubeTechnique, group);
    // Piece 0 holds the first 120 triangles, which cover the first three section intervals, so the
    // checkers texture marks the start and finish.
    if (GrObject* start = GrGetObject(0, group))
        GrSetTexture(0, kStartTexture, start);
}
