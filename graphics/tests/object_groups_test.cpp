// Object groups, hidden lists and the per-object facade operations (no window).
#include <cmath>

#include "object_groups.h"
#include "scene_fixture.h"
#include "scene_state.h"

namespace {

// A unit quad in the z = 0 plane (two clockwise triangles seen from -z).
struct Quad {
    CustomVertexXYZCUV vertices[4];
    // Corners go (x0,y0), (x0,y0+size), (x0+size,y0), (x0+size,y0+size), so the index lists 0,1,2
    // and 2,1,3 cover the square with two triangles that share the edge from corner 1 to corner 2.
    uint16_t indices[6] = {0, 1, 2, 2, 1, 3};

    Quad(float x0 = 0, float y0 = 0, float size = 1)
    {
        const float corners[4][2] = {{x0, y0}, {x0, y0 + size}, {x0 + size, y0}, {x0 + size, y0 + size}};
        // Only x and y are written here; every corner lies in z = 0, which is why the size test
        // reads a depth of 0.
        for (int i = 0; i < 4; ++i) {
            vertices[i].x = corners[i][0];
            vertices[i].y = corners[i][1];
        }
    }

    // Each call builds a separate object from the same vertex and index arrays, so one Quad can
    // seed several objects; the library, not this helper, decides the group the object really
    // lands in.
    GrObject* Create(int group) { return GrCreateObjectFromVertices(vertices, 4, indices, 6, group); }
};

// Counts by asking for index 0, 1, 2 and so on until GrGetObject gives null, so it depends on a
// group's drawn objects having no gaps in their indices; hidden objects are not counted.
int GroupSize(int group)
{
    int n = 0;
    while (GrGetObject(n, group))
        ++n;
    return n;
}

} // namespace

using ObjectGroupsTest = SceneTest;

TEST_F(ObjectGroupsTest, GroupNumbersPastTheEndAppendOneGroupAndNegativeMeansZero)
{
    // A fresh scene has ten drawn groups, numbered 0 to 9, so 25 is past the end: it becomes group
    // 10 and the count rises to 11, not to 26.
    EXPECT_EQ(Scene().groups.DrawnGroupCount(), 10);
    Quad quad;
    GrObject* far = quad.Create(25);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->group, 10) << "a group past the end becomes the next new group";
    EXPECT_EQ(Scene().groups.DrawnGroupCount(), 11);
    EXPECT_EQ(GrGetObject(0, 10), far);

    // A negative group such as -4 is taken as group 0, and an object made from vertices gets the
    // name checked below.
    GrObject* negative = quad.Create(-4);
    EXPECT_EQ(negative->group, 0);
    EXPECT_EQ(GrGetObject(0, 0), negative);
    EXPECT_STREQ(negative->name.c_str(), "Unnamed object.");
}

TEST_F(ObjectGroupsTest, GetObjectOutOfRangeGivesNull)
{
    Quad quad;
    quad.Create(3);
    const struct {
        int index, group;
    } outside[] = {{-1, 3}, {1, 3}, {0, -1}, {0, 10}, {0, 99}, {0, 2}};
    for (const auto& c : outside)
        EXPECT_EQ(GrGetObject(c.index, c.group), nullptr) << "index " << c.index << " group " << c.group;
    EXPECT_NE(GrGetObject(0, 3), nullptr);
}

TEST_F(ObjectGroupsTest, HideAndShowKeepTheGroupNumberAndTheHandle)
{
    Quad quad;
    GrObject* first = quad.Create(4);
    GrObject* second = quad.Create(4);
    // Hiding takes the object out of its group's list, so second moves from index 1 to 0 and only
    // its mesh is seen by DistinctMeshes.
    GrHideObject(first);
    EXPECT_EQ(GroupSize(4), 1);
    EXPECT_EQ(GrGetObject(0, 4), second) << "later objects move down one place";
    EXPECT_EQ(Scene().groups.DistinctMeshes(4).size(), 1u) << "hidden objects are left out of group operations";

    // Showing puts the object back at the end of group 4, so it is now at index 1 rather than its
    // old index 0.
    GrShowObject(first);
    EXPECT_EQ(first->group, 4);
    EXPECT_EQ(GroupSize(4), 2);
    EXPECT_EQ(GrGetObject(1, 4), first);
}

TEST_F(ObjectGroupsTest, DestroyRemovesDrawnOrHiddenObjectsAndNullsThePointer)
{
    Quad quad;
    GrObject* drawn = quad.Create(1);
    GrObject* hidden = quad.Create(1);
    GrHideObject(hidden);
    // The mesh count is taken before destroying to show that neither destroy frees a mesh.
    const size_t meshes = Scene().meshes.size();
    GrDestroyObject(&drawn);
    GrDestroyObject(&hidden);
    EXPECT_EQ(drawn, nullptr);
    EXPECT_EQ(hidden, nullptr);
    EXPECT_EQ(GroupSize(1), 0);
    EXPECT_EQ(Scene().meshes.size(), meshes) << "meshes stay until the scene is reset";
}

TEST_F(ObjectGroupsTest, PositionsKeepThePreviousOneAndScaleIsStoredOnly)
{
    Quad quad;
    GrObject* object = quad.Create(0);
    // The second call below copies this translation into previousTranslation, so the old y of 2 is
    // read there while the new x of 4 is read from row 3 of the matrix.
    GrSetPosition(1, 2, 3, object);
    const float next[3] = {4, 5, 6};
    GrSetPositionv(next, object);
    EXPECT_FLOAT_EQ(GrGetMatrix(object)->m[3][0], 4);
    EXPECT_FLOAT_EQ(object->previousTranslation.m[3][1], 2);

    const GrMatrix before = ObjectWorldMatrix(*object);
    GrSetScale(0.01f, object);
    const GrMatrix after = ObjectWorldMatrix(*object);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(before.m[r][c], after.m[r][c]) << "the scale never enters the world matrix";

    // Elements 12 to 14 (7, 8, 9) fill row 3, the translation row; previousTranslation then holds
    // the 6 from the GrSetPositionv call.
    const double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1};
    GrSetPositionMatrix(matrix, object);
    EXPECT_FLOAT_EQ(ObjectWorldMatrix(*object).m[3][2], 9);
    EXPECT_FLOAT_EQ(object->previousTranslation.m[3][2], 6);
}

TEST_F(ObjectGroupsTest, RotateAppendsToTheRotation)
{
    Quad quad;
    GrObject* object = quad.Create(0);
    // Both turns are about Y, so 0.5 plus 0.25 gives 0.75; the tolerance allows for float rounding
    // when the two rotations are combined.
    GrSetRotation(0, 0.5f, 0, object);
    GrRotate(0, 0.25f, 0, object);
    const GrMatrix expected = GrMatrixRotationY(0.75f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(object->rotation.m[r][c], expected.m[r][c], 1e-6);
}

TEST_F(ObjectGroupsTest, DistinctMeshesKeepsFirstOccurrencesInOrder)
{
    ObjectGroups groups;
    // Meshes 5, 3, 5, 7, 3 keep their first occurrences 5, 3, 7; group 12, never used, gives an
    // empty list.
    for (int mesh : {5, 3, 5, 7, 3}) {
        auto object = std::make_unique<GrObject>();
        object->mesh = mesh;
        groups.Add(std::move(object), 2);
    }
    EXPECT_EQ(groups.DistinctMeshes(2), (std::vector<int>{5, 3, 7}));
    EXPECT_TRUE(groups.DistinctMeshes(12).empty());
}

TEST_F(ObjectGroupsTest, GroupTransformMovesEachMeshOnceAndKeepsTheBox)
{
    // Quad a spans x 0 to 1 and quad b spans x 2 to 3; shifting by 10 gives a the range 10 to 11
    // and b an origin of 12, which would read 20 and 22 if the shared transform moved a mesh
    // twice.
    Quad a, b(2, 0);
    GrObject* first = a.Create(6);
    GrObject* second = b.Create(6);
    const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
    GrTransformGroup(shift, 6);
    float origin[3], extent[3];
    GrGetBounds(origin, extent, first);
    EXPECT_FLOAT_EQ(origin[0], 10);
    // The second bounds value is the far corner (11), not the width; GrGetSize gives the width of
    // 1 and the depth of 0 of the flat quad.
    EXPECT_FLOAT_EQ(extent[0], 11);
    GrGetBounds(origin, extent, second);
    EXPECT_FLOAT_EQ(origin[0], 12);
    double size[3];
    GrGetSize(size, second);
    EXPECT_DOUBLE_EQ(size[0], 1);
    EXPECT_DOUBLE_EQ(size[2], 0);
}

TEST_F(ObjectGroupsTest, GroupShaderAndTextureReachEveryMeshOfTheGroupOnly)
{
    // The image is written with forward slashes while the library is given backslash paths, and
    // the texture name is looked up below the root set next.
    SceneFolder::WriteTga("data/images/rust.tga", 2, 2, 200, 100, 50);
    GrSetTextureRoot("data\\images\\");
    Quad quad;
    GrObject* inGroup = quad.Create(7);
    GrObject* elsewhere = quad.Create(8);
    GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 7);
    GrSetGroupTexture(0, "rust.tga", 7);
    const GrMesh& changed = *Scene().meshes[inGroup->mesh];
    const GrMesh& untouched = *Scene().meshes[elsewhere->mesh];
    EXPECT_EQ(changed.shader->m_strTechnique, "TPerPixelLighting");
    EXPECT_EQ(untouched.shader->m_strTechnique, "TVertexShaderOnly_HLSL");
    ASSERT_NE(changed.m_pXFile->textureSets[0], nullptr);
    // The single loaded texture is referenced only by the group-7 mesh, so its count is 1.
    EXPECT_EQ(changed.m_pXFile->textureSets[0]->m_pTextureArray[0]->refCount, 1);
    EXPECT_EQ(untouched.m_pXFile->textureSets[0], nullptr);
    // Two effects exist: the one the untouched mesh still uses and lighting.fx.
    EXPECT_EQ(GrEffectCount(), 2);
    // The streamed text is only built when the expectation fails, that is when the list is
    // non-empty, so front() is not called on an empty list.
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;
}

TEST_F(ObjectGroupsTest, ResetSceneEmptiesEverythingButKeepsTenGroups)
{
    Quad quad;
    // Group 30 adds an eleventh group; the reset must bring the count back to ten and also drop
    // hidden objects.
    quad.Create(30);
    GrObject* hidden = quad.Create(0);
    GrHideObject(hidden);
    GrResetScene();
    EXPECT_EQ(Scene().groups.DrawnGroupCount(), 10);
    EXPECT_EQ(GrGetObject(0, 0), nullptr);
    EXPECT_EQ(GrEffectCount(), 0);
    EXPECT_EQ(GrTextureCount(), 0);
    EXPECT_TRUE(Scene().meshes.empty());
}
