// Objects, sprites, .x models and particles drawn on headless OpenGL and
// checked in the read-back pixels.
#include "gl_fixture.h"
#include "object_record.h"
#include "scene_fixture.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace {

// The clear colour the fixture leaves where nothing is drawn; whole-screen checks compare counts
// of it with kWidth * kHeight.
constexpr Rgba kBlue{0, 0, 255, 255};

bool IsBackground(Rgba c) { return c == kBlue; }

// A camera 5 units in front of the origin, looking along +z.
void LookAtOriginFromFront()
{
    GrClearCameras();
    GrSetCurrentCamera(GrAddCamera(0, 0, -5, 0, 0, 0, 0, 1, 0));
    GrSetPerspectiveProjection();
}

// First field 255 and the other three the given level; Grey(255) is the diffuse colour the lit
// tests use.
GrLightColor Grey(uint8_t level) { return {255, level, level, level}; }

} // namespace

class SceneRenderTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        GrResetScene(); // lights outlive GrShutdown
    }

    void TearDown() override
    {
        // Any message left shown fails the test, so tests that expect one clear it before ending.
        // The streamed front() is only evaluated when the expectation fails, so it is never read
        // from an empty list.
        EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front().text << " / " << ShownMessages().front().caption;
        GlFixture::TearDown();
    }

    SceneFolder m_Folder; // made before the window: caps.txt lands in the temp folder
};

TEST_F(SceneRenderTest, SpriteCoversItsImageSizeAtItsScreenPosition)
{
    SceneFolder::WriteTga("data/images/red.tga", 24, 24, 255, 0, 0);
    GrSetTextureRoot("data\\images\\");
    GrObject* sprite = GrCreateSprite("red.tga", "data\\shaders\\default.fx", "TBillboard_HLSL", 2);
    ASSERT_NE(sprite, nullptr);
    GrSetPosition(-1, -1, 0, sprite); // bottom-left corner of the screen
    RenderAndRead();
    // 24 pixels of a 120-pixel-high screen, 0.75 x that in screen units wide:
    // 24 x 24 pixels on this 4:3 screen.
    EXPECT_EQ(CountPixels(Rgba{255, 0, 0, 255}), 24 * 24);
    // Inside the sprite are the bottom-left pixel and (23, kHeight - 24); the pixels just right of
    // and just above the sprite must still be blue.
    EXPECT_EQ(Pixel(0, kHeight - 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(23, kHeight - 24), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(24, kHeight - 1), kBlue);
    EXPECT_EQ(Pixel(0, kHeight - 25), kBlue);

    GrHideObject(sprite);
    RenderAndRead();
    EXPECT_EQ(CountPixels(kBlue), kWidth * kHeight) << "hidden objects are not drawn";
}

namespace {

// A 192 x 192 TGA, wholly transparent (white, alpha 0) but for a red 10 x 10
// block at (90, 90), a half-transparent green texel at (120, 60) and, when
// framed, yellow texels in the four corners.
void WriteSpotImage(const std::string& path, bool framed)
{
    constexpr int kSide = 192;
    // An 18-byte TGA header: type 2 is uncompressed true-colour, and the texels are 32 bits each.
    // 192 fits the low bytes of width and height, so the high bytes stay zero.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(kSide);
    bytes[14] = static_cast<char>(kSide);
    bytes[16] = 32;
    bytes[17] = 0x28; // top-left origin, 8 alpha bits
    // Rows are written top first, matching the origin bit. Each texel is in TGA's blue, green,
    // red, alpha order, so {0, 0, 255, 255} is opaque red and the default is white with alpha 0.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool corner = (x == 0 || x == kSide - 1) && (y == 0 || y == kSide - 1);
            const bool block = x >= 90 && x < 100 && y >= 90 && y < 100;
            if (block)
                bytes += {0, 0, static_cast<char>(255), static_cast<char>(255)};
            else if (x == 120 && y == 60)
                bytes += {0, static_cast<char>(255), 0, static_cast<char>(128)};
            else if (framed && corner)
                bytes += {0, static_cast<char>(255), static_cast<char>(255), static_cast<char>(255)};
            else
                bytes += {static_cast<char>(255), static_cast<char>(255), static_cast<char>(255), 0};
        }
    }
    SceneFolder::WriteFile(path, bytes);
}

} // namespace

TEST_F(SceneRenderTest, SpriteOfAMostlyTransparentImageDrawsOnlyItsVisiblePart)
{
    // Drawn at its own size, 16 pixels left of and 36 below the screen's
    // corner: the framed image's corners lie off screen, so both images must
    // give the same picture, but the unframed one must draw far fewer pixels.
    WriteSpotImage("data/images/spot.tga", false);
    WriteSpotImage("data/images/framed.tga", true);
    GrSetTextureRoot("data\\images\\");
    GLuint query = 0;
    glGenQueries(1, &query);
    // Draws one sprite alone and counts every fragment written with GL_SAMPLES_PASSED; reading
    // GL_QUERY_RESULT waits until the count is ready. The pixels are copied out of m_Pixels before
    // the sprite is destroyed, so the second image is drawn on a scene without the first.
    auto drawAlone = [&](const char* image, std::vector<Rgba>& pixels, GLuint& drawn) {
        GrObject* sprite = GrCreateSprite(image, "data\\shaders\\default.fx", "TBillboard_HLSL", 2);
        ASSERT_NE(sprite, nullptr);
        // Half the screen is 1 unit, so 16 pixels is 16 / (kWidth / 2). On the 160 x 120 screen
        // the 192-texel image then spans 176 pixels across and 156 up, past both edges.
        GrSetPosition(-1 - 16.0f / (kWidth / 2), -1 - 36.0f / (kHeight / 2), 0, sprite);
        glBeginQuery(GL_SAMPLES_PASSED, query); // the sprite draws without the depth test: every pixel counts
        GrRenderFrame(0);
        glEndQuery(GL_SAMPLES_PASSED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn);
        ReadBack();
        pixels = m_Pixels;
        GrDestroyObject(&sprite);
    };
    std::vector<Rgba> spot, framed;
    GLuint spotDrawn = 0, framedDrawn = 0;
    drawAlone("spot.tga", spot, spotDrawn);
    drawAlone("framed.tga", framed, framedDrawn);
    glDeleteQueries(1, &query);

    // Both images must give identical pixels; copying spot into m_Pixels lets CountPixels and
    // Pixel inspect it.
    EXPECT_TRUE(spot == framed) << "the same picture";
    m_Pixels = spot;
    EXPECT_EQ(CountPixels(Rgba{255, 0, 0, 255}), 100) << "the red block";
    // Texel (120, 60) lands at pixel (104, 24) because the image's top row lies 36 rows above the
    // screen. Alpha 128 of 255 gives about half green, 128, over 127 of the blue beneath.
    EXPECT_EQ(Pixel(120 - 16, 60 - 36), (Rgba{0, 128, 127, 191})) << "the half-transparent green texel over blue";
    EXPECT_EQ(framedDrawn, static_cast<GLuint>(kWidth * kHeight)) << "the framed image covers the screen";
    // Texels 90..120 x 60..99 and the four texels of filtering reach around them.
    EXPECT_EQ(spotDrawn, static_cast<GLuint>((31 + 8) * (40 + 8)));
}

TEST_F(SceneRenderTest, ScreenOverlaysStayOnTopOfObjectsInLaterGroups)
{
    // A HUD sprite in group 2 and a lit square filling the view in a group
    // added after it (as the race track's tube is): the sprite still shows.
    LookAtOriginFromFront();
    SceneFolder::WriteTga("data/images/red.tga", 24, 24, 255, 0, 0);
    GrSetTextureRoot("data\\images\\");
    GrObject* sprite = GrCreateSprite("red.tga", "data\\shaders\\default.fx", "TBillboard_HLSL", 2);
    ASSERT_NE(sprite, nullptr);
    GrSetPosition(-1, -1, 0, sprite);
    GrObject* wall = FacingSquare(10); // the first group past the ten that exist
    ASSERT_NE(wall, nullptr);
    GrSetPosition(0, 0, -3.5f, wall); // 1.5 units from the eye: fills the view
    GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 10);
    // A white diffuse light at z = -4.5 sits between the eye at -5 and the wall at -3.5, well
    // within its range of 10.
    const GrLightColor colours[6] = {Grey(0), Grey(255), Grey(0), Grey(0), Grey(0), Grey(0)};
    const float front[3] = {0, 0, -4.5f};
    GrAddLight(front, 10, colours, 1);
    RenderAndRead();
    EXPECT_NE(Pixel(kWidth / 2, kHeight / 2), kBlue) << "the wall is drawn";
    EXPECT_NE(Pixel(30, kHeight - 30), kBlue) << "the wall reaches the corners";
    // All 24 x 24 red pixels of the group 2 sprite must survive the wall drawn in the later group.
    EXPECT_EQ(CountPixels(Rgba{255, 0, 0, 255}), 24 * 24);
}

TEST_F(SceneRenderTest, BackgroundPicturesInGroupZeroStayBehindTheObjectsAfterThem)
{
    // The menu's way: a background drawn without the depth test first in
    // group 0, then a lit object in front of it.
    LookAtOriginFromFront();
    SceneFolder::WriteTga("data/images/green.tga", 24, 24, 0, 255, 0);
    GrSetTextureRoot("data\\images\\");
    GrObject* background = GrCreateSprite("green.tga", "data\\shaders\\default.fx", "TBillboard_HLSL", 0);
    ASSERT_NE(background, nullptr);
    GrSetPosition(-1, -1, 0, background);
    GrObject* wall = FacingSquare(10);
    ASSERT_NE(wall, nullptr);
    GrSetPosition(0, 0, -3.5f, wall);
    GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 10);
    const GrLightColor colours[6] = {Grey(0), Grey(255), Grey(0), Grey(0), Grey(0), Grey(0)};
    const float front[3] = {0, 0, -4.5f};
    GrAddLight(front, 10, colours, 1);
    RenderAndRead();
    // No green pixel may remain: the wall, drawn after the group 0 background, covers all of it.
    EXPECT_EQ(CountPixels(Rgba{0, 255, 0, 255}), 0) << "the wall covers the background";
    EXPECT_NE(Pixel(10, kHeight - 10), kBlue) << "the wall reaches the corner";
}

TEST_F(SceneRenderTest, MeshIsLitByItsLightOnlyWithinRangeAndFromTheFront)
{
    LookAtOriginFromFront();
    GrObject* square = FacingSquare(1);
    GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 1);
    const GrLightColor colours[6] = {Grey(0), Grey(255), Grey(0), Grey(0), Grey(0), Grey(0)};
    const float front[3] = {0, 0, -2};
    const int light = GrAddLight(front, 10, colours, 1);
    // SetUp reset the scene, so this first light gets index 0.
    ASSERT_EQ(light, 0);
    (void)square;

    RenderAndRead();
    const Rgba lit = Pixel(kWidth / 2, kHeight / 2);
    // 1 - 2 / 10 = 0.8 of 255 is 204, inside the 180..230 window; red equal to green shows the
    // light is white.
    EXPECT_GT(lit.r, 180) << lit << ": 0.8 of white at 2 units of a 10-unit range";
    EXPECT_EQ(lit.r, lit.g);
    EXPECT_LT(lit.r, 230);

    const float behind[3] = {0, 0, 2};
    GrSetLightPosition(behind, GrGetLight(light));
    RenderAndRead();
    // Black with alpha 255, not the blue background: the face is drawn but gets no light.
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgba{0, 0, 0, 255})) << "a light behind the face leaves it dark";

    // At 50 units the light is far beyond its 10-unit range.
    const float far[3] = {0, 0, -50};
    GrSetLightPosition(far, GrGetLight(light));
    RenderAndRead();
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgba{0, 0, 0, 255})) << "out of range";
}

TEST_F(SceneRenderTest, TexturedXModelHasItsBoundsAndItsTextureTheRightWayUp)
{
    // Top half red, bottom half green.
    std::string tga(18, '\0');
    // An 8 x 8 TGA with the top-left origin bit. The first 32 texels, the top four rows, are red
    // in blue-green-red-alpha order; the rest are green.
    tga[2] = 2;
    tga[12] = 8;
    tga[14] = 8;
    tga[16] = 32;
    tga[17] = 0x28;
    for (int i = 0; i < 64; ++i)
        tga += i < 32 ? std::string{0, 0, '\xff', '\xff'} : std::string{0, '\xff', 0, '\xff'};
    SceneFolder::WriteFile("data/images/halves.tga", tga);
    // Two triangles over four corners at x, y = ±1. The texture coordinates give the y = 1
    // vertices v = 0, so the image's top row should appear at the top of the square.
    SceneFolder::WriteFile("data/models/square.x",
                           "xof 0303txt 0032\n"
                           "Mesh Square {\n"
                           " 4;\n -1.0;-1.0;0.0;,\n -1.0;1.0;0.0;,\n 1.0;-1.0;0.0;,\n 1.0;1.0;0.0;;\n"
                           " 2;\n 3;0,1,2;,\n 3;2,1,3;;\n"
                           " MeshMaterialList {\n  1;\n  2;\n  0,\n  0;;\n"
                           "  Material {\n   1.0;1.0;1.0;1.0;;\n   8.0;\n   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n"
                           "   TextureFilename { \"halves.tga\"; }\n  }\n }\n"
                           " MeshTextureCoords {\n  4;\n  0.0;1.0;,\n  0.0;0.0;,\n  1.0;1.0;,\n  1.0;0.0;;\n }\n"
                           "}\n");
    GrSetTextureRoot("data\\images\\");
    LookAtOriginFromFront();
    GrObject* model = GrCreateModel("data\\models\\square.x", "data\\shaders\\default.fx", "TUnlit_HLSL", 0);
    ASSERT_NE(model, nullptr);
    float origin[3], extent[3];
    // For this flat mesh, origin holds the lowest corner and extent the highest, so extent's z is
    // 0.
    GrGetBounds(origin, extent, model);
    EXPECT_FLOAT_EQ(origin[0], -1);
    EXPECT_FLOAT_EQ(origin[1], -1);
    EXPECT_FLOAT_EQ(extent[0], 1);
    EXPECT_FLOAT_EQ(extent[1], 1);
    EXPECT_FLOAT_EQ(extent[2], 0);
    EXPECT_EQ(GrTextureCount(), 1);

    RenderAndRead();
    const Rgba top = Pixel(kWidth / 2, kHeight / 2 - 10);
    const Rgba bottom = Pixel(kWidth / 2, kHeight / 2 + 10);
    EXPECT_EQ(top, (Rgba{255, 0, 0, 255})) << "v = 0 is the image's top row";
    EXPECT_EQ(bottom, (Rgba{0, 255, 0, 255}));

    // A second object from the same file has its own mesh sharing the texture;
    // deleting the first leaves the second whole.
    GrObject* twin = GrCreateModel("data\\models\\square.x", "data\\shaders\\default.fx", "TUnlit_HLSL", 0);
    // The twin's mesh differs from the first's, while the texture and the effect are each loaded
    // only once.
    ASSERT_NE(twin->mesh, model->mesh);
    EXPECT_EQ(GrTextureCount(), 1);
    EXPECT_EQ(GrEffectCount(), 1);
    GrDestroyObject(&model);
    GrSetPosition(0.5f, 0, 0, twin);
    RenderAndRead();
    // Moved to x = 0.5, the twin still shows red above centre. The pixel 30 left of centre,
    // covered before, must be blue again.
    EXPECT_EQ(Pixel(kWidth / 2 + 10, kHeight / 2 - 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(kWidth / 2 - 30, kHeight / 2), kBlue) << "the first square is gone";
}

TEST_F(SceneRenderTest, MissingModelGivesAnObjectThatDrawsNothing)
{
    LookAtOriginFromFront();
    // A missing file still yields an object; the error names the resolved full path.
    GrObject* model = GrCreateModel("data\\models\\none.x", "data\\shaders\\default.fx", "TUnlit_HLSL", 0);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(SceneFolder::HasMessage("FAILED: D3DXLoadMeshFromX(...) \"data\\models\\none.x\": cannot open " +
                                            SceneFolder::FullPath("data/models/none.x") + ": No such file or directory",
                                        "ERROR"));
    // Cleared so that TearDown's check passes.
    ClearShownMessages();
    GrCenterObjectMesh(model);
    // Identity with (1, 1, 1) in the last row: a translation by one unit on each axis. Centring
    // and moving must still leave the screen all blue.
    const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1};
    GrTransformGroup(shift, 0);
    RenderAndRead();
    EXPECT_EQ(CountPixels(kBlue), kWidth * kHeight);
}

TEST_F(SceneRenderTest, BrokenEffectsAreReportedAndDrawNothing)
{
    SceneFolder::WriteFile("broken.fx", "glsl V\nvoid main() { this is not glsl }\nendglsl\n"
                                        "technique T\npass\nvertex V\nfragment V\nendpass\nendtechnique\n");
    LookAtOriginFromFront();
    GrObject* square = FacingSquare(0);
    GrSetGroupShader("broken.fx", "T", 0);
    RenderAndRead();
    EXPECT_EQ(CountPixels(kBlue), kWidth * kHeight);
    ASSERT_EQ(ShownMessages().size(), 1u);
    // rfind(prefix, 0) == 0 tests that the text starts with the prefix; the compiler's log follows
    // it.
    EXPECT_EQ(ShownMessages()[0].text.rfind("FAILED: D3DXCreateEffectFromFile(...) \"broken.fx\": technique T does not "
                                            "compile: ", 0),
              0u)
        << ShownMessages()[0].text;

    ClearShownMessages();
    // A technique absent from a valid effect: two frames must give one message, with the
    // technique's name as caption.
    GrSetGroupShader("data\\shaders\\default.fx", "TNoSuchTechnique", 0);
    RenderAndRead();
    RenderAndRead();
    ASSERT_EQ(ShownMessages().size(), 1u) << "a missing technique is reported once";
    EXPECT_EQ(ShownMessages()[0].caption, "TNoSuchTechnique");
    EXPECT_LT(CountPixels(kBlue), kWidth * kHeight) << "and the first technique draws instead";
    ClearShownMessages();
    (void)square;
}

TEST_F(SceneRenderTest, ParticleBurstDrawsAroundItsEmitter)
{
    SceneFolder::WriteTga("data/images/white.tga", 4, 4, 255, 255, 255);
    GrSetTextureRoot("data\\images\\");
    SceneFolder::WriteFile("data/ps/burst.psys",
                           "Starting Particles   : 200\nMax Particles        : 1000\nParticles Per Second : 0\n"
                           "Lifespan             : 10\nDirection Randomness : 3.14\nMOVING?              : 0\n"
                           "Texture              : white.tga\n\n"
                           "Gravity Start        : 0\nGravity Variation    : 0\nGravity End          : 0\n\n"
                           "Size Start           : 0.3\nSize Variation       : 0\nSize End             : 0.3\n\n"
                           "Alpha Start          : 1\nAlpha Variation      : 0\nAlpha End            : 1\n\n"
                           "Color Start          : 1,0.5,0\nColor Variation      : 0,0,0\nColor End            : 1,0.5,0\n\n"
                           "Speed                : 1\nSpeed Variation      : 0\n\n"
                           "Life                 : 5\nLife Variation       : 0\n");
    LookAtOriginFromFront();
    const float left[3] = {-1, 0, 0};
    GrParticleSystem* burst = GrCreateParticleSystem("data\\ps\\burst.psys", left);
    ASSERT_NE(burst, nullptr);
    // At 0 particles per second the count stays at the 200 started.
    EXPECT_EQ(GrParticleCount(), 200);
    RenderAndRead();
    const int leftLit = CountPixels(0, 0, kWidth / 2, kHeight, [](Rgba c) { return !IsBackground(c); });
    const int rightLit = CountPixels(kWidth / 2 + 10, 0, kWidth, kHeight, [](Rgba c) { return !IsBackground(c); });
    EXPECT_GT(leftLit, 50);
    EXPECT_EQ(rightLit, 0) << "all particles are still near the emitter on the left";
    // The emitter: x = -1 at 5 units, tan(pi/8) = 0.414, aspect 1.0 -> ndc -0.483.
    const Rgba centre = Pixel(41, kHeight / 2);
    // Pixel 41 is (1 - 0.483) / 2 of the 160-pixel width. The orange adds to the blue, so blue
    // stays 255 while red rises.
    EXPECT_GT(centre.r, 200) << centre << ": additive orange over blue";
    EXPECT_EQ(centre.b, 255);
}

TEST_F(SceneRenderTest, ANearerObjectDrawnFirstStaysInFront)
{
    // A square of side 2 in colour, z units in front of the camera's target.
    auto coloredSquare = [](float z, uint32_t color, int group) {
        // Each vertex carries the colour, and the faces are the two triangles 0-1-2 and 2-1-3.
        CustomVertexXYZCUV v[4];
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            v[i].x = corners[i][0];
            v[i].y = corners[i][1];
            v[i].z = z;
            v[i].color = color;
        }
        const uint16_t faces[6] = {0, 1, 2, 2, 1, 3};
        return GrCreateObjectFromVertices(v, 4, faces, 6, group);
    };
    LookAtOriginFromFront();
    coloredSquare(-1, 0xFFFF0000, 1); // near red drawn first
    coloredSquare(2, 0xFF00FF00, 1);  // far green drawn over it, unless depth stops it
    GrSetGroupShader("data\\shaders\\default.fx", "TUnlit_HLSL", 1);
    RenderAndRead();
    // Red at centre: the depth test kept the nearer square though the far one was drawn after it.
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgba{255, 0, 0, 255}));
}
