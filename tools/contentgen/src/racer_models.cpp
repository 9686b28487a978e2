/*
 * Builds the four craft meshes from the solid helpers: BuildRacerModel picks a builder by index,
 * and each builder names its mesh after the racer's stem, adds the shared materials, then lofts
 * hull rings, pods, canopies and slabs into that one mesh. Each craft passes one Box, sized to its
 * own outline, to every part it adds. Where a part comes in a pair across the centre line, the
 * second is the first outline run through MirrorX.
 */
#include "racer_models.h"

#include "solids.h"

#include <string>

namespace {

// Materials every craft shares, in their colours.
struct RacerMaterials {
    int hull, accent, canopy, engine, metal;
};

// Adds the five materials in a fixed order and keeps the index AddMaterial returns for each, so
// builders refer to them by role. Only the hull is textured, from "skin_" plus the stem plus
// ".png"; the accent puts 0.15 of its colour in the fifth field, where the engine puts its full
// glow.
RacerMaterials AddMaterials(Mesh& mesh, const RacerInfo& racer)
{
    RacerMaterials m{};
    Material hull{"Hull", {1, 1, 1, 1}, 30, {0.6f, 0.6f, 0.6f, 1}, {0, 0, 0, 1},
                  std::string("skin_") + racer.stem + ".png"};
    m.hull = mesh.AddMaterial(hull);
    Material accent{"Accent", racer.accent, 25, {0.5f, 0.5f, 0.5f, 1}, racer.accent.Scaled(0.15f), ""};
    m.accent = mesh.AddMaterial(accent);
    Material canopy{"Canopy", Rgb(20, 30, 50), 80, {1, 1, 1, 1}, Rgb(10, 20, 40), ""};
    m.canopy = mesh.AddMaterial(canopy);
    // Engines glow by themselves so a craft reads even between track lights.
    Material engine{"Engine", racer.glow, 10, {1, 1, 1, 1}, racer.glow, ""};
    m.engine = mesh.AddMaterial(engine);
    Material metal{"Metal", Rgb(70, 72, 80), 15, {0.4f, 0.4f, 0.4f, 1}, {0, 0, 0, 1}, ""};
    m.metal = mesh.AddMaterial(metal);
    return m;
}

// A six-sided hull section at z: flat belly, sloped shoulders, flat top.
std::vector<Vec3> HullRing(float z, float halfWidth, float top, float bottom, float y = 0)
{
    // Points start at +x on y, go over the top to -x and come back under the belly; top and bottom
    // are offsets from y, so a bottom of 0 gives the flat-based section Canopy relies on.
    return {{halfWidth, y, z},
            {halfWidth * 0.65f, y + top, z},
            {-halfWidth * 0.65f, y + top, z},
            {-halfWidth, y, z},
            {-halfWidth * 0.7f, y + bottom, z},
            {halfWidth * 0.7f, y + bottom, z}};
}

// A round pod along z: octagonal rings of the given radii at the given z.
void Pod(Mesh& mesh, Vec3 axis, const std::vector<std::pair<float, float>>& zRadius, int material, const Box& box)
{
    std::vector<std::vector<Vec3>> rings;
    // The phase 0.3926991 is pi/8, half of the 45-degree step, so no vertex lies on an axis and
    // the octagon has flat faces at top, bottom and sides; each ring sits at its pair's z, not at
    // axis.z.
    for (auto [z, r] : zRadius)
        rings.push_back(EllipseRing({axis.x, axis.y, z}, r, r, 8, 0.3926991f));
    Loft(mesh, rings, material, box);
}

// Glowing nozzle disc just behind a tail at z.
void Nozzle(Mesh& mesh, Vec3 centre, float radius, int material, const Box& box)
{
    // The rear ring is 0.25 further towards -z and 0.8 of the radius; Loft caps both rings, so the
    // nozzle is a short closed frustum.
    Loft(mesh, {EllipseRing(centre, radius, radius, 8, 0.3926991f),
                EllipseRing(centre + Vec3{0, 0, -0.25f}, radius * 0.8f, radius * 0.8f, 8, 0.3926991f)},
         material, box);
}

void Canopy(Mesh& mesh, float z0, float z1, float halfWidth, float height, float baseY, int material,
            const Box& box)
{
    // Three sections standing on baseY: 0.6 of the width and half the height at z0, full size 40%
    // of the way along, 0.3 of each at z1. For the dart, z0 -1.5 and z1 3.0 put the peak at z 0.3.
    Loft(mesh,
         {HullRing(z0, halfWidth * 0.6f, height * 0.5f, 0, baseY), HullRing(z0 + (z1 - z0) * 0.4f, halfWidth, height, 0, baseY),
          HullRing(z1, halfWidth * 0.3f, height * 0.3f, 0, baseY)},
         material, box);
}

// Dido Rededo: a slim dart with swept delta wings and a fin on each wing tip.
Mesh BuildDart(const RacerInfo& racer)
{
    Mesh mesh(racer.stem);
    RacerMaterials m = AddMaterials(mesh, racer);
    Box box{{-6.4f, -0.8f, -8.0f}, {6.4f, 2.8f, 8.5f}};
    Loft(mesh,
         {HullRing(-8.0f, 1.4f, 1.2f, -0.6f), HullRing(-5.0f, 1.8f, 1.6f, -0.8f), HullRing(0.0f, 1.6f, 1.7f, -0.8f),
          HullRing(4.0f, 1.0f, 1.0f, -0.5f), HullRing(8.5f, 0.12f, 0.12f, -0.06f)},
         m.hull, box);
    Canopy(mesh, -1.5f, 3.0f, 0.9f, 0.8f, 1.6f, m.canopy, box);
    // The wing lies flat at y -0.2 and Slab thickens it 0.175 each way in y; the fin below stands
    // in the plane x 6.2, the wing-tip edge, and takes its thickness in x instead.
    std::vector<Vec3> wing = {{1.4f, -0.2f, 3.5f}, {6.2f, -0.2f, -5.0f}, {6.2f, -0.2f, -7.4f}, {1.4f, -0.2f, -7.0f}};
    Slab(mesh, wing, {0, 0.35f, 0}, m.hull, box);
    Slab(mesh, MirrorX(wing), {0, 0.35f, 0}, m.hull, box);
    std::vector<Vec3> fin = {{6.2f, 0.0f, -3.8f}, {6.2f, 2.8f, -6.4f}, {6.2f, 2.8f, -7.8f}, {6.2f, 0.0f, -7.4f}};
    Slab(mesh, fin, {0.35f, 0, 0}, m.accent, box);
    Slab(mesh, MirrorX(fin), {0.35f, 0, 0}, m.accent, box);
    Nozzle(mesh, {0, 0.3f, -8.0f}, 0.9f, m.engine, box);
    return mesh;
}

// Fire Force: a blunt wedge between two big pods, a spoiler high over the tail.
Mesh BuildBrute(const RacerInfo& racer)
{
    Mesh mesh(racer.stem);
    RacerMaterials m = AddMaterials(mesh, racer);
    Box box{{-6.8f, -1.3f, -7.7f}, {6.8f, 4.0f, 7.5f}};
    Loft(mesh,
         {HullRing(-7.0f, 3.0f, 2.2f, -0.9f), HullRing(-2.0f, 3.2f, 2.4f, -1.0f), HullRing(4.0f, 2.6f, 1.4f, -0.9f),
          HullRing(7.5f, 2.0f, 0.4f, -0.5f)},
         m.hull, box);
    Canopy(mesh, -1.0f, 3.5f, 1.4f, 0.9f, 2.2f, m.canopy, box);
    for (float side : {-1.0f, 1.0f}) {
        // Pod axes sit 5.3 out; with the widest radius of 1.5 a pod reaches x 6.8, the box's side.
        Vec3 axis{5.3f * side, 0.2f, 0};
        Pod(mesh, axis, {{-7.5f, 1.3f}, {-5.5f, 1.5f}, {4.0f, 1.5f}, {6.2f, 1.0f}, {7.2f, 0.3f}}, m.accent, box);
        Nozzle(mesh, {axis.x, axis.y, -7.5f}, 1.0f, m.engine, box);
        // Each strut lies flat at y 0.4, from x 2.8 at the hull side to 4.2 under the pod; the
        // post after it stands upright in the plane x 1.8 on that side.
        std::vector<Vec3> strut = {{2.8f * side, 0.4f, 2.0f}, {4.2f * side, 0.4f, 2.5f},
                                   {4.2f * side, 0.4f, -4.5f}, {2.8f * side, 0.4f, -5.0f}};
        Slab(mesh, strut, {0, 0.6f, 0}, m.metal, box);
        std::vector<Vec3> post = {{1.8f * side, 2.0f, -5.2f}, {1.8f * side, 3.7f, -6.0f},
                                  {1.8f * side, 3.7f, -6.8f}, {1.8f * side, 2.0f, -6.6f}};
        Slab(mesh, post, {0.4f, 0, 0}, m.metal, box);
    }
    // Thickened 0.4 about y 3.8, the spoiler spans 3.6 to 4.0, the box's top, and the posts' tops
    // at 3.7 end inside it.
    std::vector<Vec3> spoiler = {{-6.6f, 3.8f, -5.4f}, {6.6f, 3.8f, -5.4f}, {6.6f, 3.8f, -7.2f}, {-6.6f, 3.8f, -7.2f}};
    Slab(mesh, spoiler, {0, 0.4f, 0}, m.accent, box);
    Nozzle(mesh, {0, 0.6f, -7.0f}, 1.2f, m.engine, box);
    return mesh;
}

// Nuclear Falcon: a long needle with a big round engine, drooping wings,
// canards at the nose and one tall fin.
Mesh BuildNeedle(const RacerInfo& racer)
{
    Mesh mesh(racer.stem);
    RacerMaterials m = AddMaterials(mesh, racer);
    Box box{{-5.7f, -2.0f, -9.2f}, {5.7f, 5.2f, 9.5f}};
    // The fuselage is one round pod tapering from radius 1.9 at the tail to 0.08 at the nose,
    // still wide enough for Loft to cap the tip.
    Pod(mesh, {0, 0, 0}, {{-9.0f, 1.9f}, {-6.0f, 1.8f}, {0.0f, 1.5f}, {5.0f, 0.9f}, {9.5f, 0.08f}}, m.hull, box);
    Canopy(mesh, 0.5f, 4.5f, 0.8f, 0.7f, 1.2f, m.canopy, box);
    std::vector<Vec3> wing = {{1.2f, 0.0f, 1.0f}, {5.5f, -1.8f, -4.2f}, {5.5f, -1.8f, -6.8f}, {1.2f, 0.0f, -6.4f}};
    Slab(mesh, wing, {0, 0.35f, 0}, m.hull, box);
    Slab(mesh, MirrorX(wing), {0, 0.35f, 0}, m.hull, box);
    std::vector<Vec3> canard = {{0.8f, 0.0f, 6.0f}, {2.9f, 0.3f, 4.6f}, {2.9f, 0.3f, 4.0f}, {0.8f, 0.0f, 4.0f}};
    Slab(mesh, canard, {0, 0.25f, 0}, m.accent, box);
    Slab(mesh, MirrorX(canard), {0, 0.25f, 0}, m.accent, box);
    std::vector<Vec3> fin = {{0, 1.3f, -2.0f}, {0, 5.2f, -7.0f}, {0, 5.2f, -8.6f}, {0, 1.3f, -8.6f}};
    Slab(mesh, fin, {0.4f, 0, 0}, m.accent, box);
    Nozzle(mesh, {0, 0, -9.0f}, 1.6f, m.engine, box);
    return mesh;
}

// Violet Speedster: a wide flat lozenge with a bubble canopy, upturned wing
// tips and three small engines side by side.
Mesh BuildLozenge(const RacerInfo& racer)
{
    Mesh mesh(racer.stem);
    RacerMaterials m = AddMaterials(mesh, racer);
    Box box{{-7.2f, -0.8f, -6.8f}, {7.2f, 2.6f, 8.0f}};
    Loft(mesh,
         {HullRing(-6.0f, 4.5f, 0.9f, -0.55f), HullRing(-3.0f, 6.0f, 1.3f, -0.75f), HullRing(2.0f, 5.0f, 1.2f, -0.7f),
          HullRing(7.0f, 1.2f, 0.5f, -0.3f), HullRing(8.0f, 0.3f, 0.2f, -0.1f)},
         m.hull, box);
    // The bubble is lofted from ten-point ellipses that swell to 1.5 by 0.9 at z 0 and shrink to
    // 0.2 by 0.1 at z 3.8.
    Loft(mesh,
         {EllipseRing({0, 1.0f, -2.0f}, 0.9f, 0.3f, 10), EllipseRing({0, 1.3f, 0.0f}, 1.5f, 0.9f, 10),
          EllipseRing({0, 1.2f, 2.5f}, 1.0f, 0.6f, 10), EllipseRing({0, 1.0f, 3.8f}, 0.2f, 0.1f, 10)},
         m.canopy, box);
    std::vector<Vec3> tip = {{5.6f, 0.6f, -0.5f}, {7.2f, 2.6f, -3.6f}, {7.2f, 2.6f, -5.0f}, {5.6f, 0.6f, -4.6f}};
    Slab(mesh, tip, {0.35f, 0, 0}, m.accent, box);
    Slab(mesh, MirrorX(tip), {0.35f, 0, 0}, m.accent, box);
    // Three short engine pods side by side, each from z -3.2 back to -6.6, with its nozzle on the
    // rear ring.
    for (float x : {-2.2f, 0.0f, 2.2f}) {
        Pod(mesh, {x, 0.3f, 0}, {{-6.6f, 0.65f}, {-5.0f, 0.75f}, {-3.2f, 0.6f}}, m.metal, box);
        Nozzle(mesh, {x, 0.3f, -6.6f}, 0.55f, m.engine, box);
    }
    return mesh;
}

} // namespace

Mesh BuildRacerModel(const RacerInfo& racer, int index)
{
    // Indices 0 to 2 have their own shapes; any other index, negative ones too, builds the
    // lozenge.
    switch (index) {
    case 0:
        return BuildDart(racer);
    case 1:
        return BuildBrute(racer);
    case 2:
        return BuildNeedle(racer);
    default:
        return BuildLozenge(racer);
    }
}
