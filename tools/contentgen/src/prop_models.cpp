#include "prop_models.h"

#include "solids.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A smooth sphere of rings x segments, shared vertices so it shades round.
// u runs once around (longitude), v from the top (0) to the bottom (1).
void UvSphere(Mesh& mesh, Vec3 centre, float radius, int rings, int segments, int material)
{
    int first = mesh.VertexCount();
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        float theta = v * kPi;
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            float phi = u * 2 * kPi;
            Vec3 p{radius * std::sin(theta) * std::sin(phi), radius * std::cos(theta), radius * std::sin(theta) * std::cos(phi)};
            mesh.AddVertex(centre + p, {u, v});
        }
    }
    int stride = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            int a = first + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            // b lies towards +x of a, c below a, d below b; clockwise seen from outside.
            if (r != 0)
                mesh.AddTriangle(a, c, b, material);
            if (r != rings - 1)
                mesh.AddTriangle(b, c, d, material);
        }
}

// A torus around the y axis. u = angle around the axis, v = around the tube
// from the inner top; `uAtZero` is the u of the +z direction and u grows
// towards -x so text painted left to right reads left to right from outside.
void TorusSurface(Mesh& mesh, Vec3 centre, float major, float minor, int segments, int sides, float uAtZero,
                  int material)
{
    int first = mesh.VertexCount();
    for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / segments;
        float phi = 2 * kPi * (uAtZero - u);
        for (int j = 0; j <= sides; ++j) {
            float v = static_cast<float>(j) / sides;
            float theta = kPi - 2 * kPi * v; // pi (inner equator) at v = 0, 0 (outer) at v = 0.5
            float ring = major + minor * std::cos(theta);
            Vec3 p{ring * std::sin(phi), minor * std::sin(theta), ring * std::cos(phi)};
            mesh.AddVertex(centre + p, {u, v});
        }
    }
    int stride = sides + 1;
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            int a = first + i * stride + j, b = a + stride, c = a + 1, d = b + 1;
            // b lies towards -x of a, c below a; clockwise seen from outside.
            mesh.AddTriangle(a, b, c, material);
            mesh.AddTriangle(b, d, c, material);
        }
}

} // namespace

Mesh BuildDamageSphere()
{
    Mesh mesh("damagesphere");
    int core = mesh.AddMaterial({"Core", {1, 1, 1, 1}, 40, {0.8f, 0.5f, 0.5f, 1}, Rgb(90, 0, 0), "damagesphere.png"});
    int spike = mesh.AddMaterial({"Spike", Rgb(60, 55, 55), 60, {0.9f, 0.9f, 0.9f, 1}, Rgb(40, 0, 0), ""});
    UvSphere(mesh, {0, 0, 0}, 2.4f, 12, 16, core);
    // Spikes along the six axes and the twelve edge midpoints of a cube.
    std::vector<Vec3> directions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            directions.push_back({a, b, 0});
            directions.push_back({a, 0, b});
            directions.push_back({0, a, b});
        }
    Box box = {{-4, -4, -4}, {4, 4, 4}};
    for (Vec3 d : directions) {
        d = d * (1.0f / std::sqrt(Dot(d, d)));
        Vec3 side = std::fabs(d.y) < 0.9f ? Cross(d, {0, 1, 0}) : Cross(d, {1, 0, 0});
        side = side * (1.0f / std::sqrt(Dot(side, side)));
        Vec3 other = Cross(d, side);
        std::vector<Vec3> base;
        for (int k = 0; k < 5; ++k) {
            float a = 2 * kPi * k / 5;
            base.push_back(d * 2.1f + side * (0.55f * std::cos(a)) + other * (0.55f * std::sin(a)));
        }
        // Axis spikes reach the box faces at 4; the diagonal ones stay shorter.
        float length = std::fabs(d.x) > 0.99f || std::fabs(d.y) > 0.99f || std::fabs(d.z) > 0.99f ? 4.0f : 3.6f;
        Vec3 tip = d * length;
        for (int k = 0; k < 5; ++k)
            mesh.AddFacingTriangle(base[k], base[(k + 1) % 5], tip, {0, 0, 0}, spike, box);
    }
    return mesh;
}

Mesh BuildSpeedSphere()
{
    Mesh mesh("speedsphere");
    int core = mesh.AddMaterial({"Core", {1, 1, 1, 1}, 60, {1, 1, 1, 1}, Rgb(0, 80, 100), "speedsphere.png"});
    int ring = mesh.AddMaterial({"Ring", Rgb(220, 255, 255), 80, {1, 1, 1, 1}, Rgb(40, 200, 230), ""});
    UvSphere(mesh, {0, 0, 0}, 3.4f, 14, 20, core);
    TorusSurface(mesh, {0, 0, 0}, 3.9f, 0.3f, 32, 8, 0, ring);
    return mesh;
}

Mesh BuildTorus()
{
    Mesh mesh("torus");
    int skin = mesh.AddMaterial({"Menu", {1, 1, 1, 1}, 40, {0.7f, 0.7f, 0.7f, 1}, Rgb(40, 40, 50), "torus.png"});
    // Entry e faces -z (towards the menu's camera, which looks along +z) after
    // the menu's turn of -e * pi/2 about y: it sits at angle pi + e * pi/2,
    // u = 5/8 - (pi + e * pi/2) / 2pi = 1/8 - e/4. The seam (u = 0) lies
    // half-way between entries 0 and 1.
    TorusSurface(mesh, {0, 0, 0}, kTorusMajorRadius, kTorusMinorRadius, 96, 24, 0.625f, skin);
    return mesh;
}

Mesh BuildLamp()
{
    Mesh mesh("lamp");
    int glow = mesh.AddMaterial({"Glow", Rgb(255, 240, 200), 10, {1, 1, 1, 1}, Rgb(255, 220, 150), ""});
    int metal = mesh.AddMaterial({"Metal", Rgb(90, 95, 105), 30, {0.6f, 0.6f, 0.6f, 1}, {0, 0, 0, 1}, ""});
    UvSphere(mesh, {0, 0, 0}, 1.5f, 8, 12, glow);
    Box box{{-2.7f, -2.7f, -2.6f}, {2.7f, 2.7f, 2.6f}};
    // A ring round the orb in the editor's ground plane (x-y), then caps above and below (z).
    std::vector<std::vector<Vec3>> ring;
    for (int k = 0; k <= 24; ++k) {
        float a = 2 * kPi * k / 24;
        Vec3 c{2.4f * std::cos(a), 2.4f * std::sin(a), 0};
        Vec3 out{std::cos(a), std::sin(a), 0};
        std::vector<Vec3> section;
        for (int j = 0; j < 6; ++j) {
            float b = 2 * kPi * j / 6;
            section.push_back(c + out * (0.22f * std::cos(b)) + Vec3{0, 0, 0.22f * std::sin(b)});
        }
        ring.push_back(section);
    }
    for (size_t k = 0; k + 1 < ring.size(); ++k)
        Loft(mesh, {ring[k], ring[k + 1]}, metal, box);
    for (float up : {-1.0f, 1.0f}) {
        std::vector<Vec3> base = EllipseRing({0, 0, 1.2f * up}, 0.8f, 0.8f, 6);
        std::vector<Vec3> tip = EllipseRing({0, 0, 2.6f * up}, 0.15f, 0.15f, 6);
        Loft(mesh, {base, tip}, metal, box);
    }
    return mesh;
}

Mesh BuildScreenQuad(const std::string& name, const std::string& image)
{
    Mesh mesh(name);
    int material = mesh.AddMaterial({"Picture", {1, 1, 1, 1}, 1, {0, 0, 0, 1}, {0, 0, 0, 1}, image});
    // Clockwise on screen: top left, top right, bottom right, bottom left.
    int tl = mesh.AddVertex({-1, 1, 0.999f}, {0, 0});
    int tr = mesh.AddVertex({1, 1, 0.999f}, {1, 0});
    int br = mesh.AddVertex({1, -1, 0.999f}, {1, 1});
    int bl = mesh.AddVertex({-1, -1, 0.999f}, {0, 1});
    mesh.AddTriangle(tl, tr, br, material);
    mesh.AddTriangle(tl, br, bl, material);
    return mesh;
}
