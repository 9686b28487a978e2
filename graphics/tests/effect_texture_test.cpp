// Effects load once per file with one shader instance per request; textures
// load once per file and are shared by reference-counted texture sets;
// handles stay valid while their tables grow.
#include "effect_table.h"
#include "file_id.h"
#include "scene_fixture.h"
#include "scene_state.h"
#include "texture_table.h"

using EffectTableTest = SceneTest;

// Two techniques from one file share a single loaded effect but get distinct shader instances,
// each naming its own technique.
TEST_F(EffectTableTest, OneEffectPerFileAndOneInstancePerRequest)
{
    EffectTable table;
    GrShader* first = table.GetShader("data\\shaders\\default.fx", "TVertexShaderOnly_HLSL");
    GrShader* second = table.GetShader("data\\shaders\\default.fx", "TBillboard_HLSL");
    EXPECT_EQ(table.EffectCount(), 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->m_pEffect, second->m_pEffect);
    ASSERT_NE(first->m_pEffect->m_pEffect, nullptr);
    EXPECT_EQ(first->m_pEffect->bindings.size(), 15u) << "default.ann names the fifteen light bindings";
    EXPECT_EQ(second->m_strTechnique, "TBillboard_HLSL");

    // ReleaseShader nulls the caller's pointer, and the other instance stays readable.
    table.ReleaseShader(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second->m_strTechnique, "TBillboard_HLSL") << "other instances stay where they are";
    // Loading the shipped files must show no message box.
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(EffectTableTest, ShippedEffectsParseWithTheirAnnotations)
{
    // Each row pairs a shipped effect with a technique it must contain and the number of bindings
    // its annotations give.
    const struct {
        const char* file;
        const char* technique;
        size_t bindings;
    } shipped[] = {{"data\\shaders\\default.fx", "TVertexShaderOnly_HLSL", 15},
                   {"data\\shaders\\default.fx", "TBillboard_HLSL", 15},
                   {"data\\shaders\\default.fx", "TUnlit_HLSL", 15},
                   {"data\\shaders\\lighting.fx", "TPerPixelLighting", 15},
                   {"data\\shaders\\lighting_tube.fx", "TPerPixelLighting", 15},
                   {"data\\shaders\\particle.fx", "TParticle_HLSL", 2}};
    EffectTable table;
    for (const auto& s : shipped) {
        GrShader* shader = table.GetShader(s.file, s.technique);
        ASSERT_NE(shader->m_pEffect->m_pEffect, nullptr) << s.file;
        EXPECT_GE(shader->m_pEffect->m_pEffect->FindTechnique(s.technique), 0) << s.file << " " << s.technique;
        EXPECT_EQ(shader->m_pEffect->bindings.size(), s.bindings) << s.file;
    }
    // gtest evaluates the streamed message only on failure, so front() is called only when a
    // message exists.
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;
}

TEST_F(EffectTableTest, MissingEffectIsReportedOnceAndKeepsAnEntryWithoutEffect)
{
    EffectTable table;
    // The same missing file asked for twice yields one entry with a null effect, shared by both
    // instances, and one message.
    GrShader* a = table.GetShader("data\\shaders\\none.fx", "T");
    GrShader* b = table.GetShader("data\\shaders\\none.fx", "T");
    EXPECT_EQ(table.EffectCount(), 1);
    EXPECT_EQ(a->m_pEffect->m_pEffect, nullptr);
    EXPECT_EQ(a->m_pEffect, b->m_pEffect);
    ASSERT_EQ(ShownMessages().size(), 1u);
    // The message quotes the name as given, then the full resolved path with the system's reason.
    EXPECT_EQ(ShownMessages()[0].text, "FAILED: D3DXCreateEffectFromFile(...) \"data\\shaders\\none.fx\": cannot open " +
                                           SceneFolder::FullPath("data/shaders/none.fx") +
                                           ": No such file or directory");
    EXPECT_EQ(ShownMessages()[0].caption, "ERROR");

    // A reset scene loads it afresh: the failure is not shown again.
    table.ReleaseAll();
    table.GetShader("data\\shaders\\none.fx", "T");
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(EffectTableTest, ShaderInstancesStayPutPastThreeHundred)
{
    EffectTable table;
    GrShader* first = table.GetShader("data\\shaders\\default.fx", "TUnlit_HLSL");
    // 400 more instances must leave the first pointer valid and still reading its own technique
    // and file.
    for (int i = 0; i < 400; ++i)
        table.GetShader("data\\shaders\\default.fx", "TBillboard_HLSL");
    EXPECT_EQ(first->m_strTechnique, "TUnlit_HLSL");
    EXPECT_EQ(first->m_pEffect->file, "data\\shaders\\default.fx");
}

using TextureTableTest = SceneTest;

TEST_F(TextureTableTest, TwoLoadsShareOneEntryUntilBothSetsAreReleased)
{
    // Writes a 3 by 5 image; the test checks those sizes back from the entry.
    SceneFolder::WriteTga("data/images/rust.tga", 3, 5, 1, 2, 3);
    TextureTable table;
    // The root is joined in front of each file name, with backslash separators as in the messages.
    table.SetRoot("data\\images\\");
    GrTextureSet* a = table.Load("rust.tga");
    GrTextureSet* b = table.Load("rust.tga");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Element 0 is the texture for stage 0. Both sets point at the same entry, which is held
    // twice.
    GrTexture* shared = a->m_pTextureArray[0];
    EXPECT_EQ(shared, b->m_pTextureArray[0]);
    EXPECT_EQ(shared->refCount, 2);
    EXPECT_EQ(shared->width, 3);
    EXPECT_EQ(shared->height, 5);
    EXPECT_EQ(table.EntryCount(), 1);

    // Release nulls the caller's pointer and drops one reference. The entry stays loaded while b
    // holds it.
    table.Release(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(shared->refCount, 1);
    EXPECT_TRUE(shared->loaded) << "the other set still holds the texture";

    table.Release(b);
    // The last release frees the image and stamps the id, but the entry object stays, so shared
    // can still be read.
    EXPECT_FALSE(shared->loaded);
    EXPECT_EQ(shared->id, kTextureCleared);
    GrTextureSet* again = table.Load("rust.tga");
    ASSERT_NE(again, nullptr);
    // Loading again appends a fresh entry instead of reusing the cleared one.
    EXPECT_EQ(table.EntryCount(), 2) << "a cleared entry is never found again";
    EXPECT_TRUE(again->m_pTextureArray[0]->loaded);
}

TEST_F(TextureTableTest, UnreadableImagesGiveNullAfterAMessageNamingTheFile)
{
    SceneFolder::WriteFile("data/images/bad.png", "not a png at all");
    SceneFolder::WriteTga("data/images/huge.tga", 1, 1, 0, 0, 0);
    {
        // Claim 65535 x 65535 pixels in the header of a tiny file.
        std::fstream huge("data/images/huge.tga", std::ios::in | std::ios::out | std::ios::binary);
        // Bytes 12 to 15 of a TGA header hold the 16-bit width and height.
        huge.seekp(12);
        huge.write("\xff\xff\xff\xff", 4);
    }
    TextureTable table;
    table.SetRoot("data\\images\\");
    // Three failures follow: an unknown format, a missing file and a header larger than the
    // decoder accepts, each shown in load order.
    EXPECT_EQ(table.Load("bad.png"), nullptr);
    EXPECT_EQ(table.Load("gone.bmp"), nullptr);
    EXPECT_EQ(table.Load("huge.tga"), nullptr);
    ASSERT_EQ(ShownMessages().size(), 3u);
    EXPECT_EQ(ShownMessages()[0].text, "FAILED: cannot load the image \"data\\images\\bad.png\": not an image this "
                                       "program can read (unknown image type)");
    EXPECT_EQ(ShownMessages()[0].caption, "ERROR");
    EXPECT_EQ(ShownMessages()[1].text, "FAILED: cannot load the image \"data\\images\\gone.bmp\": cannot open " +
                                           SceneFolder::FullPath("data/images/gone.bmp") +
                                           ": No such file or directory");
    EXPECT_EQ(ShownMessages()[2].text, "FAILED: cannot load the image \"data\\images\\huge.tga\": not an image this "
                                       "program can read (too large)");
    EXPECT_EQ(table.EntryCount(), 3) << "failed entries stay in the table";

    // Loaded again after a reset: each failure was already shown.
    table.ReleaseAll();
    for (const char* file : {"bad.png", "gone.bmp", "huge.tga"})
        EXPECT_EQ(table.Load(file), nullptr);
    EXPECT_EQ(ShownMessages().size(), 3u);
}

TEST_F(TextureTableTest, AnImageCutShortIsRefusedNamingTheFileWhileWholeOnesOfEverySizeLoad)
{
    // stb_image alone would return the cut one with its missing rows black.
    for (int side : {1, 5, 6, 7, 64})
        SceneFolder::WriteTga("data/images/whole" + std::to_string(side) + ".tga", side, side, 1, 2, 3);
    SceneFolder::WriteTga("data/images/cut.tga", 64, 64, 1, 2, 3);
    // The file keeps the 18-byte header and half of its 64 x 64 four-byte pixels, 8210 bytes, so
    // it ends mid-image.
    std::filesystem::resize_file("data/images/cut.tga", 18 + 64 * 64 * 4 / 2);
    TextureTable table;
    table.SetRoot("data\\images\\");
    for (int side : {1, 5, 6, 7, 64})
        EXPECT_NE(table.Load("whole" + std::to_string(side) + ".tga"), nullptr) << side;
    EXPECT_EQ(table.Load("cut.tga"), nullptr);
    ASSERT_EQ(ShownMessages().size(), 1u);
    // Only the cut file is reported; the whole images of every size above produce no message.
    EXPECT_EQ(ShownMessages()[0].text, "FAILED: cannot load the image \"data\\images\\cut.tga\": the file ends "
                                       "before the image does (is it cut short?)");
}

TEST_F(TextureTableTest, ImagesOfEveryFormatAreFoundWhateverTheirCase)
{
    SceneFolder::WriteTga("data/images/Mixed.TGA", 2, 2, 9, 9, 9);
    // A 2 x 1 24-bit BMP.
    const unsigned char bmp[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                                 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 255, 0, 0, 0, 255, 0, 0, 0};
    SceneFolder::WriteFile("data/images/two.bmp", std::string(reinterpret_cast<const char*>(bmp), sizeof bmp));
    TextureTable table;
    table.SetRoot("data\\images\\");
    // The file on disk is Mixed.TGA but is asked for in lower case, and the load must still find
    // it.
    GrTextureSet* mixed = table.Load("mixed.tga");
    GrTextureSet* two = table.Load("two.bmp");
    ASSERT_NE(mixed, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->m_pTextureArray[0]->width, 2);
    EXPECT_EQ(two->m_pTextureArray[0]->rgba[2], 255) << "first pixel blue";
}

TEST_F(TextureTableTest, TextureSetsStayPutPastAHundred)
{
    SceneFolder::WriteTga("data/images/a.tga", 1, 1, 1, 1, 1);
    TextureTable table;
    table.SetRoot("data\\images\\");
    GrTextureSet* first = table.Load("a.tga");
    // Every load adds a new set on the same entry, so the count reaches 1 + 150 = 151.
    for (int i = 0; i < 150; ++i)
        table.Load("a.tga");
    EXPECT_EQ(first->m_pTextureArray[0]->refCount, 151);
    table.Release(first);
    // Dropping one of 151 references leaves the entry in place, so the table still has one.
    EXPECT_EQ(table.EntryCount(), 1);
}
