/*
 * Collects vertex positions, UVs, triangles and materials in parallel arrays and turns them into a
 * text .x file. Positions and UVs are pushed together, so one index addresses both, and faces hold
 * indices into the vertex and material arrays. AddFacingTriangle turns a triangle so it faces away
 * from an inside point and derives its UVs by box projection. ToXFile writes, in order, the frame,
 * vertices, faces, material list and texture coordinates, with every number at fixed six decimals.
 */
#include "mesh.h"

#include "text_format.h"

#include <algorithm>
#include <cmath>

int Mesh::AddMaterial(const Material& material)
{
    m_Materials.push_back(material);
    // Index of the entry just pushed, so the first material gets 0.
    return static_cast<int>(m_Materials.size()) - 1;
}

int Mesh::AddVertex(Vec3 position, Vec2 uv)
{
    m_Positions.push_back(position);
    m_Uvs.push_back(uv);
    // Positions and UVs grow in step, so this index is valid for both arrays.
    return static_cast<int>(m_Positions.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c, int material) { m_Faces.push_back({a, b, c, material}); }

namespace {

// Texture coordinates by projecting along the face's main axis onto the box.
Vec2 BoxProject(Vec3 p, Vec3 normal, const Box& box)
{
    Vec3 size = box.Size();
    // A flat extent, with zero size on that axis, maps to the middle value 0.5 instead of dividing
    // by zero.
    auto fraction = [](float value, float lo, float extent) { return extent > 0 ? (value - lo) / extent : 0.5f; };
    float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    // The largest normal component picks the plane, with ties going to y and then x. Example:
    // normal (0, 2, 1) takes u from x and v from z.
    if (ay >= ax && ay >= az) // top and bottom: x across, nose at the top of the image
        return {fraction(p.x, box.min.x, size.x), 1 - fraction(p.z, box.min.z, size.z)};
    if (ax >= az) // sides: length across, height down
        return {fraction(p.z, box.min.z, size.z), 1 - fraction(p.y, box.min.y, size.y)};
    return {fraction(p.x, box.min.x, size.x), 1 - fraction(p.y, box.min.y, size.y)};
}

} // namespace

void Mesh::AddFacingTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, int material, const Box& uvBox)
{
    Vec3 normal = Cross(b - a, c - a);
    Vec3 centre = (a + b + c) * (1.0f / 3.0f);
    // If the normal points back towards `inside`, swapping b and c reverses both the winding and
    // the normal, so the front faces outward.
    if (Dot(normal, centre - inside) < 0) {
        std::swap(b, c);
        normal = normal * -1.0f;
    }
    // Each corner gets its own vertex even where another triangle has the same position, because
    // the UV depends on this face's normal.
    int ia = AddVertex(a, BoxProject(a, normal, uvBox));
    int ib = AddVertex(b, BoxProject(b, normal, uvBox));
    int ic = AddVertex(c, BoxProject(c, normal, uvBox));
    AddTriangle(ia, ib, ic, material);
}

void Mesh::Scale(float k)
{
    for (Vec3& p : m_Positions)
        p = p * k;
}

Box Mesh::Bounds() const
{
    // Starts inverted so the first position sets both corners. With no positions the box stays
    // inverted, with min 1e30 and max -1e30.
    Box box{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (const Vec3& p : m_Positions) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

namespace {

std::string Number(float v)
{
    // Fixed precision keeps the files byte-identical between runs; -0 prints as 0.
    if (std::fabs(v) < 0.0000005f)
        v = 0;
    return Format("%.6f", v);
}

std::string ColorRgba(const Color& c)
{
    // The .x colour record separates components with ';' and closes with ';;'. ColorRgb leaves out
    // alpha for specular and emissive.
    return Number(c.r) + ";" + Number(c.g) + ";" + Number(c.b) + ";" + Number(c.a) + ";;";
}

std::string ColorRgb(const Color& c) { return Number(c.r) + ";" + Number(c.g) + ";" + Number(c.b) + ";;"; }

// Texture names are written with escaped backslashes, as .x strings require.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        // Each backslash is doubled, so data\images\a.png is written as data\\images\\a.png.
        if (ch == '\\')
            out += '\\';
        out += ch;
    }
    return out;
}

} // namespace

std::string Mesh::ToXFile() const
{
    std::string x = "xof 0303txt 0032\n\n";
    x += "Frame " + m_Name + " {\n";
    // Identity matrix, so the frame leaves the mesh where its positions put it.
    x += " FrameTransformMatrix {\n  1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,"
         "0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000;;\n }\n";
    x += " Mesh " + m_Name + "Mesh {\n";
    x += Format("  %d;\n", VertexCount());
    for (size_t i = 0; i < m_Positions.size(); ++i) {
        const Vec3& p = m_Positions[i];
        // In each .x list the last entry ends with ';' after the item's own ';', and every other
        // entry ends with ','.
        x += "  " + Number(p.x) + ";" + Number(p.y) + ";" + Number(p.z) + ";" +
             (i + 1 == m_Positions.size() ? ";\n" : ",\n");
    }
    x += Format("  %d;\n", TriangleCount());
    for (size_t i = 0; i < m_Faces.size(); ++i)
        x += Format("  3;%d,%d,%d;%s\n", m_Faces[i].a, m_Faces[i].b, m_Faces[i].c,
                    i + 1 == m_Faces.size() ? ";" : ",");

    x += "  MeshMaterialList {\n";
    // Material count, then face count, then one material index per face in face order.
    x += Format("   %d;\n   %d;\n", static_cast<int>(m_Materials.size()), TriangleCount());
    for (size_t i = 0; i < m_Faces.size(); ++i)
        x += Format("   %d%s\n", m_Faces[i].material, i + 1 == m_Faces.size() ? ";" : ",");
    for (const Material& m : m_Materials) {
        x += "   Material " + m.name + " {\n";
        x += "    " + ColorRgba(m.diffuse) + "\n";
        x += "    " + Number(m.power) + ";\n";
        x += "    " + ColorRgb(m.specular) + "\n";
        x += "    " + ColorRgb(m.emissive) + "\n";
        // A material with an empty texture name gets no TextureFilename block.
        if (!m.texture.empty())
            x += "    TextureFilename {\n     \"" + Escaped(m.texture) + "\";\n    }\n";
        x += "   }\n";
    }
    x += "  }\n";

    x += "  MeshTextureCoords {\n";
    // One UV per vertex, in the same order as the positions.
    x += Format("   %d;\n", VertexCount());
    for (size_t i = 0; i < m_Uvs.size(); ++i)
        x += "   " + Number(m_Uvs[i].u) + ";" + Number(m_Uvs[i].v) + ";" + (i + 1 == m_Uvs.size() ? ";\n" : ",\n");
    x += "  }\n";
    x += " }\n}\n";
    return x;
}
