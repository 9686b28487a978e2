// Mesh editing without a window: cutting triangle lists into objects,
// bounds, centring, normals, splitting, triangle search and sprite size.
#include <array>
#include <cmath>

#include "mesh_geometry.h"
#include "mesh_table.h"
#include "texture_table.h"
#include "scene_fixture.h"
#include "scene_state.h"

namespace {

CustomVertexXYZCUV Vertex(float x, float y, float z)
{
    CustomVertexXYZCUV v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

const GrMesh& MeshOf(const GrObject* object) { return *Scene().meshes.at(object->mesh); }

// A strip of triangles along x: triangle t uses vertices t, t+1, t+2.
void MakeStrip(int triangles, DynArray<CustomVertexXYZCUV>& vertices, DynArray<uint16_t>& indices)
{
    // The strip has triangles + 2 vertices: x = i and y alternating 0 and 1, so neighbouring
    // triangles share two vertices.
    for (int i = 0; i < triangles + 2; ++i)
        vertices.Append(Vertex(static_cast<float>(i), static_cast<float>(i % 2), 0));
    for (int t = 0; t < triangles; ++t)
        for (int k : {0, 1, 2})
            indices.Append(static_cast<uint16_t>(t + k));
}

} // namespace

using MeshGeometryTest = SceneTest;

TEST_F(MeshGeometryTest, TrianglesAreCutIntoObjectsOfOneNewGroup)
{
    DynArray<CustomVertexXYZCUV> vertices;
    DynArray<uint16_t> indices;
    MakeStrip(7, vertices, indices);
    // Seven triangles in runs of three give pieces of 3, 3 and 1 faces, all in the returned group,
    // which is 10 here.
    const int group = GrObjectsFromTriangles(vertices, indices, 3);
    EXPECT_EQ(group, 10);
    const size_t expectedFaces[] = {3, 3, 1};
    for (int i = 0; i < 3; ++i) {
        const GrObject* piece = GrGetObject(i, group);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(MeshOf(piece).m_pXFile->indices.size(), 3 * expectedFaces[i]);
    }
    EXPECT_EQ(GrGetObject(3, group), nullptr);

    // The second piece holds triangles 3..5: vertices 3..7, listed in order of
    // first appearance, indices rewritten to that list.
    const GrXFile& second = *MeshOf(GrGetObject(1, group)).m_pXFile;
    // Triangles 3 to 5 use five distinct vertices, 3 to 7, and the indices are renumbered from 0.
    ASSERT_EQ(second.vertices.size(), 5u);
    EXPECT_FLOAT_EQ(second.vertices[0].x, 3);
    EXPECT_FLOAT_EQ(second.vertices[4].x, 7);
    EXPECT_EQ(second.indices, (std::vector<uint16_t>{0, 1, 2, 1, 2, 3, 2, 3, 4}));
}

TEST_F(MeshGeometryTest, RunsLongerThanTheListMakeOneObject)
{
    DynArray<CustomVertexXYZCUV> vertices;
    DynArray<uint16_t> indices;
    MakeStrip(5, vertices, indices);
    // 15 indices plus one stray make 16, which is not a multiple of 3, so the last index forms no
    // triangle.
    indices.Append(0); // a stray index that makes no triangle
    // A run size far beyond the triangle count puts all five triangles in one object.
    const int group = GrObjectsFromTriangles(vertices, indices, 2000000000);
    ASSERT_NE(GrGetObject(0, group), nullptr);
    EXPECT_EQ(MeshOf(GrGetObject(0, group)).m_pXFile->indices.size(), 15u);
    EXPECT_EQ(GrGetObject(1, group), nullptr);
}

TEST_F(MeshGeometryTest, TrianglesWithAnIndexPastTheVerticesMakeNoObject)
{
    DynArray<CustomVertexXYZCUV> vertices;
    DynArray<uint16_t> indices;
    MakeStrip(2, vertices, indices);
    indices.Append(0);
    indices.Append(1);
    // The extra triangle names vertex 900 while only 4 exist. With runs of 2, triangles 0 and 1
    // form the first object and the run holding triangle 2 is refused.
    indices.Append(900);
    const int group = GrObjectsFromTriangles(vertices, indices, 2);
    EXPECT_NE(GrGetObject(0, group), nullptr);
    EXPECT_EQ(GrGetObject(1, group), nullptr) << "the run holding index 900 is refused";
}

TEST_F(MeshGeometryTest, BoundsCentreAndRadiusFollowTheVertices)
{
    const CustomVertexXYZCUV box[] = {Vertex(1, 2, 3), Vertex(5, 2, 3), Vertex(1, 6, 7)};
    const uint16_t face[] = {0, 1, 2};
    GrObject* object = GrCreateObjectFromVertices(box, 3, face, 3, 0);
    const GrMesh& mesh = MeshOf(object);
    // The centre is the middle of the bounding box: x 1..5, y 2..6 and z 3..7 give (3, 4, 5). The
    // radius is half the diagonal, sqrt(16 + 16 + 16) / 2.
    EXPECT_FLOAT_EQ(mesh.centre[0], 3);
    EXPECT_FLOAT_EQ(mesh.centre[1], 4);
    EXPECT_FLOAT_EQ(mesh.centre[2], 5);
    EXPECT_FLOAT_EQ(mesh.radius, std::sqrt(48.0f) / 2);

    GrCenterObjectMesh(object);
    float origin[3], extent[3];
    GrGetBounds(origin, extent, object);
    // The box is now centred on the origin: x runs from -2 to 2 and z from -2 to 2.
    EXPECT_FLOAT_EQ(origin[0], -2);
    EXPECT_FLOAT_EQ(extent[2], 2);
    EXPECT_FLOAT_EQ(mesh.m_pXFile->vertices[0].x, -2);
    // positions[0] still holds the first vertex's old x, 1, while the drawn vertex moved to -2.
    EXPECT_FLOAT_EQ(mesh.positions[0], 1) << "the search copy keeps its values";

    // Centring again finds the centre at the origin and changes nothing.
    GrCenterObjectMesh(object);
    EXPECT_FLOAT_EQ(mesh.m_pXFile->vertices[0].x, -2);
}

TEST_F(MeshGeometryTest, NormalsPointOutOfClockwiseFacesAndAreSharedAcrossSeams)
{
    // Two triangles of the z = 0 plane, clockwise seen from -z, whose shared
    // corner exists twice (a texture seam).
    const CustomVertexXYZCUV vertices[] = {Vertex(0, 0, 0), Vertex(0, 1, 0), Vertex(1, 0, 0),
                                           Vertex(1, 0, 0), Vertex(0, 1, 0), Vertex(1, 1, 0)};
    const uint16_t indices[] = {0, 1, 2, 3, 4, 5};
    const GrMesh& mesh = MeshOf(GrCreateObjectFromVertices(vertices, 6, indices, 6, 0));
    for (const CustomVertexXYZCUV& v : mesh.m_pXFile->vertices) {
        // Clockwise seen from -z gives a normal of (0, 0, -1), and the duplicated corners get the
        // same normal as each other.
        EXPECT_FLOAT_EQ(v.nz, -1);
        EXPECT_FLOAT_EQ(v.nx, 0);
    }

    // A bent pair: the seam vertices get the average of both faces.
    GrMesh bent;
    bent.m_pXFile = std::make_unique<GrXFile>();
    bent.m_pXFile->vertices = {Vertex(0, 0, 0), Vertex(0, 1, 0), Vertex(1, 0, -1), Vertex(0, 1, 0), Vertex(0, 0, 0),
                               Vertex(-1, 0, -1)};
    bent.m_pXFile->indices = {0, 1, 2, 3, 4, 5};
    // The two faces tilt opposite ways in x. At the seam vertices, matched by position, the x
    // parts cancel and z normalises to -1, while the two outer corners mirror each other.
    ComputeMeshNormals(*bent.m_pXFile);
    const CustomVertexXYZCUV& seam = bent.m_pXFile->vertices[0];
    EXPECT_NEAR(seam.nx, 0, 1e-6);
    EXPECT_NEAR(seam.nz, -1, 1e-6);
    EXPECT_NEAR(bent.m_pXFile->vertices[2].nx, -bent.m_pXFile->vertices[5].nx, 1e-6);
}

TEST_F(MeshGeometryTest, SplitMakesPiecesOfBoundedSizeOrNone)
{
    GrXFile strip;
    for (int i = 0; i < 12; ++i)
        strip.vertices.push_back(Vertex(static_cast<float>(i), static_cast<float>(i % 2), 0));
    for (uint16_t t = 0; t < 10; ++t)
        strip.indices.insert(strip.indices.end(), {t, static_cast<uint16_t>(t + 1), static_cast<uint16_t>(t + 2)});

    const struct {
        int maxVertices;
        bool splits;
        size_t pieces;
    } cases[] = {{12, true, 1}, {5, true, 4}, {3, true, 10}, {2, false, 0}};
    for (const auto& c : cases) {
        std::vector<MeshPiece> pieces;
        EXPECT_EQ(SplitMesh(strip, c.maxVertices, pieces), c.splits) << c.maxVertices;
        EXPECT_EQ(pieces.size(), c.pieces) << c.maxVertices;
        size_t faces = 0;
        for (const MeshPiece& piece : pieces) {
            EXPECT_LE(piece.vertices.size(), static_cast<size_t>(c.maxVertices));
            for (uint16_t index : piece.indices)
                EXPECT_LT(index, piece.vertices.size());
            faces += piece.indices.size() / 3;
        }
        if (c.splits) {
            EXPECT_EQ(faces, 10u) << "every face lands in exactly one piece";
        }
    }
}

TEST_F(MeshGeometryTest, SplitObjectReplacesItInItsGroup)
{
    DynArray<CustomVertexXYZCUV> vertices;
    DynArray<uint16_t> indices;
    MakeStrip(6, vertices, indices);
    GrObject* whole = GrCreateObjectFromVertices(vertices.Data(), vertices.Count(), indices.Data(), indices.Count(), 5);
    // The 6 triangles use 8 vertices. At most 4 vertices fit 2 triangles, so 3 pieces take the
    // whole object's place in group 5.
    GrSplitObject(whole, 4);
    int pieces = 0;
    while (const GrObject* piece = GrGetObject(pieces, 5)) {
        EXPECT_LE(MeshOf(piece).m_pXFile->vertices.size(), 4u);
        ++pieces;
    }
    EXPECT_EQ(pieces, 3);

    GrObject* kept = GrCreateObjectFromVertices(vertices.Data(), vertices.Count(), indices.Data(), indices.Count(), 6);
    GrSplitObject(kept, 2);
    EXPECT_EQ(GrGetObject(0, 6), kept) << "an object that cannot be split stays whole";
    // A limit of 2 makes the split fail, and the failure is recorded as an error message.
    EXPECT_TRUE(SceneFolder::HasMessage("FAILED: D3DXSplitMesh(...)", "ERROR"));
}

TEST_F(MeshGeometryTest, FindTrianglesReturnsTrianglesWithACornerInsideTheRadius)
{
    DynArray<CustomVertexXYZCUV> vertices;
    DynArray<uint16_t> indices;
    MakeStrip(4, vertices, indices); // corners at x = 0..5
    // Runs of 4 put all four triangles into one object.
    const int group = GrObjectsFromTriangles(vertices, indices, 4);
    DynArray<double> found;
    const double point[3] = {0, 0, 0};
    const double radius = 1.2;
    GrFindTriangles(point, &radius, &found, group);
    // Corners within 1.2 of the origin: (0,0) and (1,1)? |(1,1)| = 1.41, so
    // only vertex 0: triangle 0 alone.
    ASSERT_EQ(found.Count(), 9);
    // found holds nine doubles per triangle, x, y and z for three corners, so found[3] and
    // found[4] are the second corner (1, 1).
    EXPECT_DOUBLE_EQ(found[3], 1);
    EXPECT_DOUBLE_EQ(found[4], 1);

    const double far[3] = {100, 0, 0};
    // found is not cleared between calls, so the nine values already present remain and nothing is
    // appended.
    GrFindTriangles(far, &radius, &found, group);
    EXPECT_EQ(found.Count(), 9) << "a mesh whose sphere is out of reach adds nothing";
}

TEST_F(MeshGeometryTest, SpriteHeightIsTheImageShareOfTheScreenInScreenUnits)
{
    // The image height as a share of the screen height, doubled because screen units run from -1
    // to 1.
    EXPECT_FLOAT_EQ(SpriteHeight(64, 600), 64.0f / 600.0f * 2.0f);
    EXPECT_FLOAT_EQ(SpriteHeight(600, 600), 2.0f);
    // A screen height of 0 gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(SpriteHeight(64, 0), 0.0f) << "no screen yet";

    GrXFile sprite;
    BuildSpriteGeometry(sprite, 0.4f);
    ASSERT_EQ(sprite.vertices.size(), 4u);
    // The width is 0.75 of the height, so a height of 0.4 puts the right-hand x at 0.3.
    EXPECT_FLOAT_EQ(sprite.vertices[2].x, 0.3f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].y, 0.4f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].z, 1.0f);
    // Two triangles share the diagonal between vertices 1 and 2.
    EXPECT_EQ(sprite.indices, (std::vector<uint16_t>{2, 1, 0, 1, 2, 3}));
}

namespace {

// A width x height image, wholly transparent but for the listed texels.
DecodedImage TransparentImageWith(int width, int height, std::initializer_list<std::pair<int, int>> visible)
{
    DecodedImage image;
    image.width = width;
    image.height = height;
    // Every channel starts at 255 and every alpha at 0; listed texels get alpha 1, the smallest
    // visible value.
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 0;
    for (auto [x, y] : visible)
        image.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = 1;
    return image;
}

} // namespace

TEST(VisibleTexelsTest, BoxHoldsEveryTexelWithAnyAlpha)
{
    struct Case {
        const char* what;
        DecodedImage image;
        TexelBox expected;
    };
    // Boxes are x0, y0, x1, y1 with exclusive ends, so texel (3, 5) gives {3, 5, 4, 6}. A size
    // larger than the pixel data gives an empty box.
    const Case cases[] = {
        {"wholly transparent", TransparentImageWith(8, 8, {}), TexelBox{}},
        {"one texel", TransparentImageWith(8, 8, {{3, 5}}), TexelBox{3, 5, 4, 6}},
        {"the corners", TransparentImageWith(8, 4, {{0, 0}, {7, 3}}), TexelBox{0, 0, 8, 4}},
        {"a thin needle", TransparentImageWith(64, 64, {{10, 30}, {50, 32}}), TexelBox{10, 30, 51, 33}},
        {"pixels shorter than the size", [] { DecodedImage i = TransparentImageWith(4, 4, {{1, 1}}); i.height = 9; return i; }(),
         TexelBox{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VisibleTexels(c.image), c.expected) << c.what;
}

TEST_F(MeshGeometryTest, SpriteShowsOnlyTheVisiblePartOfItsImageWhenItBlendsByAlpha)
{
    // The texture has no pixels; its visible box is set directly.
    GrTexture needle;
    needle.loaded = true;
    needle.width = 512;
    needle.height = 256;
    needle.visible = {230, 100, 470, 120};
    GrShader* blended = Scene().effects.GetShader("data\\shaders\\default.fx", "TBillboard_HLSL");
    GrShader* opaque = Scene().effects.GetShader("data\\shaders\\lighting.fx", "TPerPixelLighting");

    // Four texels of filtering reach on each side, in texture coordinates.
    const UvRect shown = SpriteShownArea(&needle, *blended);
    // 230 - 4 = 226 and 470 + 4 = 474 over a width of 512; 100 - 4 = 96 and 120 + 4 = 124 over a
    // height of 256.
    EXPECT_FLOAT_EQ(shown.u0, 226.0f / 512);
    EXPECT_FLOAT_EQ(shown.u1, 474.0f / 512);
    EXPECT_FLOAT_EQ(shown.v0, 96.0f / 256);
    EXPECT_FLOAT_EQ(shown.v1, 124.0f / 256);

    GrXFile sprite;
    BuildSpriteGeometry(sprite, 0.4f, shown);
    ASSERT_EQ(sprite.vertices.size(), 4u);
    // x spans 0 to 0.3 across the whole square. y runs against v, so v0 = 96/256 puts the top edge
    // at 0.4 * (1 - 0.375).
    EXPECT_FLOAT_EQ(sprite.vertices[0].x, 0.3f * shown.u0) << "top left keeps its place on the whole square";
    EXPECT_FLOAT_EQ(sprite.vertices[0].y, 0.4f * (1 - shown.v0));
    EXPECT_FLOAT_EQ(sprite.vertices[3].x, 0.3f * shown.u1);
    EXPECT_FLOAT_EQ(sprite.vertices[3].y, 0.4f * (1 - shown.v1));
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, shown.u1);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, shown.v1);

    // 0 - 4 clamps to 0, 512 + 4 to 512, and 254 + 4 = 258 to 256, giving the full 0 to 1 range.
    needle.visible = {0, 0, 512, 254};
    const UvRect edge = SpriteShownArea(&needle, *blended);
    EXPECT_EQ((std::array{edge.u0, edge.v0, edge.u1, edge.v1}), (std::array{0.0f, 0.0f, 1.0f, 1.0f}))
        << "the reach stops at the image's edges";

    needle.visible = {};
    const UvRect none = SpriteShownArea(&needle, *blended);
    // An empty visible box gives a zero-width area.
    EXPECT_EQ(none.u0, none.u1) << "a wholly transparent image draws nothing";

    needle.visible = {230, 100, 470, 120};
    // The lighting technique does not blend by alpha, so the visible box is ignored.
    const UvRect whole = SpriteShownArea(&needle, *opaque);
    EXPECT_EQ((std::array{whole.u0, whole.v0, whole.u1, whole.v1}), (std::array{0.0f, 0.0f, 1.0f, 1.0f}))
        << "without alpha blending transparent texels show, so the whole image is drawn";
    // An unloaded texture also falls back to the whole image.
    needle.loaded = false;
    const UvRect missing = SpriteShownArea(&needle, *blended);
    EXPECT_EQ((std::array{missing.u0, missing.v0, missing.u1, missing.v1}), (std::array{0.0f, 0.0f, 1.0f, 1.0f}));
}
