// The library's text formats: .gob, .psys, hot-spot, effect and .ann files,
// and the file identity hash.
#include "effect_table.h"
#include "file_id.h"
#include "gob_file.h"
#include "hot_spot_file.h"
#include "particle_system.h"
#include "scene_fixture.h"
#include "scene_state.h"

// Every case parses into a fresh GobFile and only the return value is compared. The field checks
// afterwards reparse the first case, which has two extra trailing words and still succeeds.
TEST(GobFileTest, FourWordsOrNothing)
{
    // A word of 250 characters is refused and its substr(1), at 249 characters, is accepted, so
    // this pair brackets the limit on the file and effect words. The two technique cases do the
    // same at 28 and 27.
    const std::string longWord(250, 'w');
    const struct {
        const char* name;
        std::string text;
        bool ok;
    } cases[] = {
        {"model", "MODEL data\\m.x data\\shaders\\default.fx TVertexShaderOnly_HLSL trailing words", true},
        {"spread over lines", "SPRITE\n\n  hud.tga\tfx\r\nT", true},
        {"three words", "MODEL a.x default.fx", false},
        {"empty", "", false},
        {"word of 250 characters", "MODEL " + longWord + " fx T", false},
        {"word of 249 characters", "MODEL " + longWord.substr(1) + " fx T", true},
        {"technique of 28 characters", "MODEL a.x fx " + std::string(28, 't'), false},
        {"technique of 27 characters", "MODEL a.x fx " + std::string(27, 't'), true},
    };
    for (const auto& c : cases) {
        GobFile gob;
        EXPECT_EQ(ParseGobFile(c.text, gob), c.ok) << c.name;
    }
    GobFile gob;
    // ASSERT stops the test here, so a failed parse does not go on to four comparisons against
    // empty fields.
    ASSERT_TRUE(ParseGobFile(cases[0].text, gob));
    EXPECT_EQ(gob.kind, "MODEL");
    EXPECT_EQ(gob.file, "data\\m.x");
    EXPECT_EQ(gob.effect, "data\\shaders\\default.fx");
    EXPECT_EQ(gob.technique, "TVertexShaderOnly_HLSL");
}

TEST(ParticleFileTest, ReadsEveryFieldInOrder)
{
    // Labels are padded with spaces before the colon and groups are separated by blank lines. The
    // fields must come in exactly this order.
    const char* text = "Starting Particles   : 12\n"
                       "Max Particles        : 300\n"
                       "Particles Per Second : 25.5\n"
                       "Lifespan             : -1\n"
                       "Direction Randomness : 0.5\n"
                       "MOVING?              : 1\n"
                       "Texture              : spark.tga\n\n"
                       "Gravity Start        : 1\nGravity Variation    : 2\nGravity End          : 3\n\n"
                       "Size Start           : 4\nSize Variation       : 5\nSize End             : 6\n\n"
                       "Alpha Start          : 0.7\nAlpha Variation      : 0.1\nAlpha End            : 0\n\n"
                       "Color Start          : 1,0.5,0.25\n"
                       "Color Variation      : 0,0,0\n"
                       "Color End            : 0.2,0.3,0.4\n\n"
                       "Speed                : 9\nSpeed Variation      : 1.5\n\n"
                       "Life                 : 2\nLife Variation       : 0.5\n";
    GrParticleSystem s;
    // ParseParticleFile returns the label where reading stopped; an empty string means every field
    // was found.
    EXPECT_EQ(ParseParticleFile(text, s), "") << "every field read";
    EXPECT_EQ(s.particleCount, 12u);
    EXPECT_EQ(s.maxParticles, 300u);
    EXPECT_FLOAT_EQ(s.particlesPerSecond, 25.5f);
    // A negative lifespan is kept as read, unlike the negative counts that the next test sees
    // clamped to zero.
    EXPECT_FLOAT_EQ(s.lifespan, -1);
    EXPECT_TRUE(s.moving);
    EXPECT_EQ(s.texture, "spark.tga");
    EXPECT_FLOAT_EQ(s.gravityEnd, 3);
    EXPECT_FLOAT_EQ(s.sizeVariation, 5);
    EXPECT_FLOAT_EQ(s.alphaStart, 0.7f);
    EXPECT_FLOAT_EQ(s.colourStart[1], 0.5f);
    EXPECT_FLOAT_EQ(s.colourStart[3], 1) << "alpha components stay 1";
    EXPECT_FLOAT_EQ(s.colourEnd[2], 0.4f);
    EXPECT_FLOAT_EQ(s.speedVariation, 1.5f);
    EXPECT_FLOAT_EQ(s.life, 2);
    EXPECT_FLOAT_EQ(s.lifeVariation, 0.5f);
}

TEST(ParticleFileTest, FieldsAfterTheFirstMisfitKeepTheirDefaults)
{
    // The garbage case stops at the first label and so shows the defaults: 1000 starting
    // particles, a maximum of 10000, 40 per second and a lifespan of 60. No case reaches the
    // lifespan label.
    const struct {
        const char* name;
        const char* text;
        unsigned count, max;
        float pps;
        const char* stoppedAt; // the label ParseParticleFile returns
    } cases[] = {
        {"wrong second label", "Starting Particles : 5\nMaximum : 7\nParticles Per Second : 3\n", 5, 10000, 40,
         "Max Particles"},
        {"counts beyond the slots are clamped", "Starting Particles : 50000\nMax Particles : 20000\n", 10000, 10000, 40,
         "Particles Per Second"},
        {"negative counts are zero", "Starting Particles : -3\nMax Particles : -1\n", 0, 0, 40, "Particles Per Second"},
        {"garbage", "\x01\x02 nothing", 1000, 10000, 40, "Starting Particles"},
    };
    // In the first case Particles Per Second is present but never read, because reading stops at
    // the mismatched Maximum label. In the second, 50000 and 20000 are both cut to 10000.
    for (const auto& c : cases) {
        GrParticleSystem s;
        EXPECT_EQ(ParseParticleFile(c.text, s), c.stoppedAt) << c.name;
        EXPECT_EQ(s.particleCount, c.count) << c.name;
        EXPECT_EQ(s.maxParticles, c.max) << c.name;
        EXPECT_FLOAT_EQ(s.particlesPerSecond, c.pps) << c.name;
        EXPECT_FLOAT_EQ(s.lifespan, 60) << c.name;
    }
}

TEST(HotSpotFileTest, NamedFramesWithMatricesBecomeHotSpots)
{
    // The header line ahead of the first frame does not stop parsing, and each matrix ends with a
    // double semicolon.
    const char* text = "xof 0303txt 0032\n"
                       "Frame Muzzle {\n"
                       "\t FrameTransformMatrix {\n"
                       "\t\t1.0,0,0,0,0,1,0,0,0,0,1,0,2.5,-3,4,1;;\n"
                       "}\n}\n"
                       "Frame X {\n"
                       "\t FrameTransformMatrix {\n"
                       "\t\t1,0,0,0,0,1,0,0,0,0,1,0,9,9,9,1;;\n}\n}\n"
                       "Frame Exhaust {\n FrameTransformMatrix {\n 2,0,0,0,0,2,0,0,0,0,2,0,0,1,0,1;;\n}\n}\n";
    std::vector<GrHotSpot> spots;
    ParseHotSpotFile(text, spots);
    ASSERT_EQ(spots.size(), 2u) << "a one-character frame name makes no hot spot";
    EXPECT_EQ(spots[0].name, "Muzzle");
    // The sixteen numbers are stored in the order written, so the translation row 2.5, -3, 4 lands
    // at indices 12 to 14.
    EXPECT_DOUBLE_EQ(spots[0].matrix[12], 2.5);
    EXPECT_DOUBLE_EQ(spots[0].matrix[13], -3);
    EXPECT_EQ(spots[1].name, "Exhaust");
    EXPECT_DOUBLE_EQ(spots[1].matrix[0], 2);

    std::vector<GrHotSpot> cut;
    // With only three numbers and no closing braces, the frame is dropped rather than added with a
    // partial matrix.
    ParseHotSpotFile("Frame Broken {\n FrameTransformMatrix {\n 1,2,3;;\n", cut);
    EXPECT_TRUE(cut.empty()) << "an incomplete matrix makes no hot spot";
}

TEST(EffectFileTest, ParsesParametersBlocksAndPasses)
{
    // The # line is skipped. Glsl blocks are named sources that passes refer to, and a pass may
    // list several blocks for one stage.
    const char* text = "# comment\n"
                       "parameter vec3 LightPosition\n"
                       "parameter vec4 ParticleColor instance\n"
                       "glsl Common\nuniform mat4 World;\nendglsl\n"
                       "glsl V\nvoid main() {}\nendglsl\n"
                       "technique T\n pass\n  vertex Common V\n  fragment V\n  blend additive\n  depth_write off\n"
                       "  cull none\n endpass\n pass\n  vertex V\n  fragment V\n endpass\nendtechnique\n";
    EffectSource source;
    std::string error;
    ASSERT_TRUE(ParseEffectFile(text, source, &error)) << error;
    ASSERT_EQ(source.parameters.size(), 2u);
    EXPECT_EQ(source.parameters[0].floats, 3);
    EXPECT_TRUE(source.parameters[1].instance);
    ASSERT_EQ(source.techniques.size(), 1u);
    const auto& passes = source.techniques[0].passes;
    ASSERT_EQ(passes.size(), 2u);
    // The line vertex Common V joins the two bodies in the order listed, each ending with its own
    // newline.
    EXPECT_EQ(passes[0].vertexSource, "uniform mat4 World;\nvoid main() {}\n");
    EXPECT_EQ(passes[0].blend, EffectBlend::Additive);
    EXPECT_FALSE(passes[0].depthWrite);
    EXPECT_EQ(passes[0].cull, EffectCull::None);
    // The second pass sets no states, so it shows the defaults: depth test on and
    // counter-clockwise culling.
    EXPECT_TRUE(passes[1].depthTest);
    EXPECT_EQ(passes[1].cull, EffectCull::CounterClockwise);
}

TEST(EffectFileTest, MalformedFilesNameTheLine)
{
    const std::string v = "glsl V\nvoid main() {}\nendglsl\n";
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"no technique", v, "line 3: no technique"},
        {"unknown type", "parameter double X\n", "line 1: expected: parameter <float|vec2|vec3|vec4|mat4> <name> [instance]"},
        {"unknown block", v + "technique T\npass\nvertex W\n", "line 6: unknown glsl block W"},
        {"unclosed glsl", "glsl V\nvoid main() {}\n", "line 1: glsl block without endglsl"},
        {"bad blend", v + "technique T\npass\nvertex V\nfragment V\nblend max\n", "line 8: unknown blend mode max"},
        {"pass without fragment", v + "technique T\npass\nvertex V\nendpass\n", "line 7: pass without vertex or fragment shader"},
        {"technique name too long", v + "technique " + std::string(28, 'T') + "\n",
         "line 4: expected: technique <new name of at most 27 characters>"},
    };
    for (const auto& c : cases) {
        EffectSource source;
        std::string error;
        EXPECT_FALSE(ParseEffectFile(c.text, source, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(FileIdTest, HashesNameAndContent)
{
    // A null or empty name gives the fixed kFileIdNoName instead of a hash.
    EXPECT_EQ(GrFileId(nullptr), kFileIdNoName);
    EXPECT_EQ(GrFileId(""), kFileIdNoName);
    // No file "ab": h = 0xAAAAAAAA ^ 0x00006261 = 0xAAAAC8CB; bits 31 and 0
    // are equal, so it turns left by length 2: 0xAAAB232E.
    SceneFolder folder;
    EXPECT_EQ(GrFileId("ab"), 0xAAAB232Eu);

    // The id of a missing name differs from the id once the file exists, so the file's content
    // enters the hash and not just its name.
    const uint32_t missing = GrFileId("image.tga");
    SceneFolder::WriteFile("image.tga", "0123456789");
    const uint32_t first = GrFileId("image.tga");
    // The new content differs from the old only in its last byte.
    SceneFolder::WriteFile("image.tga", "0123456788");
    const uint32_t changed = GrFileId("image.tga");
    EXPECT_NE(first, missing);
    EXPECT_NE(changed, first) << "the last four bytes enter the hash";
    EXPECT_EQ(GrFileId("image.tga"), changed);
    // The upper-case spelling gives a different id from the same file's lower-case name.
    EXPECT_NE(GrFileId("IMAGE.TGA"), changed) << "another name is another identity";
}

TEST(AnnotationTest, NamesBindParametersInOrderUntilAnUnknownOne)
{
    // Message boxes are recorded instead of shown. Clearing the record first makes the count of
    // one below belong to this test alone.
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    GrEffect effect;
    effect.file = "data\\shaders\\three.fx";
    effect.m_pEffect = std::make_unique<EffectSource>();
    effect.m_pEffect->parameters = {{"A", 3, false}, {"B", 1, false}, {"C", 4, false}};
    // Whitespace and blank lines separate names. C, A and B bind to parameters 2, 0 and 1 in that
    // order; Missing is unknown and stops the reading, so the trailing C adds no fourth binding.
    ReadAnnotations("C A\n\nB Missing C", effect);
    ASSERT_EQ(effect.bindings.size(), 3u);
    EXPECT_EQ(effect.bindings[0].parameter, 2);
    EXPECT_EQ(effect.bindings[1].parameter, 0);
    EXPECT_EQ(effect.bindings[2].parameter, 1);
    ASSERT_EQ(ShownMessages().size(), 1u);
    // The message names the .ann file that belongs to the effect, and the caption is the unknown
    // name.
    EXPECT_EQ(ShownMessages()[0].text, "FAILURE: Bad Annotation.\ndata\\shaders\\three.ann");
    EXPECT_EQ(ShownMessages()[0].caption, "Missing");

    EXPECT_EQ(AnnotationFileName("data\\shaders\\default.fx"), "data\\shaders\\default.ann");
}

TEST(AnnotationTest, BindingsKeepACopyOfTheirLastValue)
{
    GrEffect effect;
    effect.bindings.resize(2);
    float value[4] = {1, 2, 3, 4};
    // The size is given in bytes: 16 bytes make four floats in binding 1.
    SetBinding(effect, value, 16, 1);
    value[0] = 99; // the caller's storage may change or vanish
    EXPECT_EQ(effect.bindings[1].floatCount, 4);
    // The binding still holds 1 after the caller's array changed to 99, so it copied the values.
    EXPECT_FLOAT_EQ(effect.bindings[1].value[0], 1);

    const float big[20] = {};
    SetBinding(effect, value, 16, 2);   // past the bindings
    SetBinding(effect, big, 80, 0);     // larger than any parameter
    SetBinding(effect, value, 0, 0);    // nothing
    // Two of the three refused calls aimed at binding 0, and it still holds no floats.
    EXPECT_EQ(effect.bindings[0].floatCount, 0);
}

using ObjectFileTest = SceneTest;

TEST_F(ObjectFileTest, LoadObjectCreatesTheKindTheFileNames)
{
    SceneFolder::WriteTga("data/images/hud.tga", 4, 4, 255, 0, 0);
    // Texture names in .gob files are bare, so the root folder is set for hud.tga to be found
    // under data\images\.
    GrSetTextureRoot("data\\images\\");
    SceneFolder::WriteFile("data/objects/hud.gob", "SPRITE hud.tga data\\shaders\\default.fx TBillboard_HLSL\n");
    // odd.gob has four words but the kind LIGHT; short.gob has only two words.
    SceneFolder::WriteFile("data/objects/odd.gob", "LIGHT hud.tga data\\shaders\\default.fx TBillboard_HLSL\n");
    SceneFolder::WriteFile("data/objects/short.gob", "SPRITE hud.tga\n");

    GrObject* sprite = GrLoadObject("data\\objects\\hud.gob", 2);
    ASSERT_NE(sprite, nullptr);
    // The object takes the group passed in and its name from the file word of the .gob.
    EXPECT_EQ(sprite->group, 2);
    EXPECT_EQ(sprite->name, "hud.tga");
    // The mesh count is taken after the one successful load, so the three refused loads can be
    // shown to add none.
    const size_t meshes = Scene().meshes.size();
    EXPECT_EQ(GrLoadObject("data\\objects\\odd.gob", 2), nullptr);
    EXPECT_EQ(GrLoadObject("data\\objects\\short.gob", 2), nullptr);
    EXPECT_EQ(GrLoadObject("data\\objects\\missing.gob", 2), nullptr);
    EXPECT_EQ(Scene().meshes.size(), meshes) << "a refused file creates nothing";
    EXPECT_EQ(GrGetObject(1, 2), nullptr);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(ObjectFileTest, HotSpotsAreReadIntoTheObject)
{
    SceneFolder::WriteFile("ship.hot", "Frame Gun {\n FrameTransformMatrix {\n 1,0,0,0,0,1,0,0,0,0,1,0,1,2,3,1;;\n}\n}\n");
    const CustomVertexXYZCUV corners[3] = {};
    const uint16_t face[3] = {0, 1, 2};
    GrObject* object = GrCreateObjectFromVertices(corners, 3, face, 3, 0);
    EXPECT_FALSE(GrLoadHotSpots("missing.hot", object));
    EXPECT_EQ(GrHotSpotCount(object), 0);
    EXPECT_TRUE(GrLoadHotSpots("ship.hot", object));
    ASSERT_EQ(GrHotSpotCount(object), 1);
    EXPECT_EQ(GrGetHotSpot(0, object)->name, "Gun");
    // Index 14 is the z of the translation row 1, 2, 3.
    EXPECT_DOUBLE_EQ(GrGetHotSpot(0, object)->matrix[14], 3);
}
