#pragma once
// Mesh: triangles with texture coordinates and materials, built by the model
// generators and written as a text .x file.
// Conventions of our .x files: left-handed (+x right, +y up, +z forward),
// clockwise front faces, v running down the image, texture names relative
// to the texture root "data\images\".
#include "color.h"

#include <string>
#include <vector>

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct Vec2 {
    float u = 0, v = 0;
};

struct Material {
    std::string name;
    Color diffuse{1, 1, 1, 1};
    float power = 20;
    Color specular{0.3f, 0.3f, 0.3f, 1};
    Color emissive{0, 0, 0, 1};
    std::string texture; // empty: no texture
};

struct Box {
    Vec3 min, max;
    Vec3 Size() const { return max - min; }
};

class Mesh {
public:
    explicit Mesh(std::string name) : m_Name(std::move(name)) {}

    // Adds a material; returns its index for the faces.
    int AddMaterial(const Material& material);
    // Adds a vertex; returns its index.
    int AddVertex(Vec3 position, Vec2 uv);
    // Adds the triangle as given: a, b, c must be clockwise seen from the front.
    void AddTriangle(int a, int b, int c, int material);
    // Adds a flat triangle with its own vertices, turned so that its front
    // faces away from `inside` (a point inside the solid it bounds).
    // UVs come from a box projection over `uvBox`.
    void AddFacingTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, int material, const Box& uvBox);

    // Multiplies every position by k (about the origin).
    void Scale(float k);

    Box Bounds() const;
    int VertexCount() const { return static_cast<int>(m_Positions.size()); }
    int TriangleCount() const { return static_cast<int>(m_Faces.size()); }

    // The .x text. Deterministic: the same mesh always gives the same bytes.
    std::string ToXFile() const;

private:
    struct Face {
        int a, b, c, material;
    };
    std::string m_Name;
    std::vector<Vec3> m_Positions;
    std::vector<Vec2> m_Uvs;
    std::vector<Face> m_Faces;
    std::vector<Material> m_Materials;
};
