// The content through the game's own graphics library, headless: every
// object and particle file loads without a complaint, the HUD lands where
// the race puts it, and the menu torus shows the entry the menu expects.
#include "data_tree.h"

#include "graphics/gr.h"
#include "platform/message_box.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // Pixels inside a box (top-left origin) that pass `test`.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(At(x, y));
        return n;
    }
};

} // namespace

// Runs in a temporary folder whose data links to the repository's, so the
// library's caps.txt and screenshots stay out of the working tree.
class ContentInEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Scratch.LinkShippedData();
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
        ASSERT_EQ(GrInitialize("content", kWidth, kHeight, 32, false), 0);
        GrSetTextureRoot("data\\images\\");
    }
    void TearDown() override
    {
        GrShutdown();
    }
    Pixels Render()
    {
        GrRenderFrame(0);
        std::string shot = (m_Folder / "shot.png").string();
        Pixels pixels;
        EXPECT_TRUE(GrSaveScreenshot(shot.c_str()));
        int channels = 0;
        unsigned char* data = stbi_load(shot.c_str(), &pixels.width, &pixels.height, &channels, 3);
        if (data) {
            pixels.rgb.assign(data, data + static_cast<size_t>(pixels.width) * pixels.height * 3);
            stbi_image_free(data);
        }
        EXPECT_EQ(pixels.width, kWidth);
        return pixels;
    }
    static std::string Messages()
    {
        std::string all;
        for (const ShownMessage& m : ShownMessages())
            all += m.caption + ": " + m.text + "\n";
        return all;
    }

    ScratchFolder m_Scratch{"contentgen_engine"};
    const fs::path& m_Folder = m_Scratch.Path();
    const WorkingFolder m_InFolder{m_Folder};
};

TEST_F(ContentInEngineTest, EveryObjectAndParticleFileLoadsWithoutAComplaint)
{
    for (const std::string& gob : FilesUnder("data/objects", ".gob"))
        EXPECT_TRUE(GrLoadObject(gob.c_str(), 1)) << gob;
    for (const std::string& psys : FilesUnder("data/ps", ".psys"))
        EXPECT_TRUE(GrCreateParticleSystem(psys.c_str())) << psys;
    Render(); // effects compile when first drawn
    EXPECT_TRUE(ShownMessages().empty()) << Messages();
}

TEST_F(ContentInEngineTest, HudDialsAndNeedlesShareTheirPivots)
{
    GrSetClearColor(0, 0, 0);
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f;
    GrObject* speed = GrLoadObject("data\\objects\\hudspeed.gob", 2);
    GrObject* health = GrLoadObject("data\\objects\\hudhealth.gob", 2);
    GrObject* healthNeedle = GrLoadObject("data\\objects\\hudhneedle.gob", 2);
    GrObject* speedNeedle = GrLoadObject("data\\objects\\hudsneedle.gob", 2);
    ASSERT_TRUE(speed && health && healthNeedle && speedNeedle);
    GrSetPosition((cx - 256) / cx, -1, 0, speed);
    GrSetPosition(-1, -1, 0, health);
    GrCenterObjectMesh(healthNeedle);
    GrSetPosition((15 - cx) / cx, (15 - cy) / cy, 0, healthNeedle);
    GrCenterObjectMesh(speedNeedle);
    GrSetPosition((cx - 15) / cx, (15 - cy) / cy, 0, speedNeedle);
    Pixels shot = Render();
    ASSERT_FALSE(shot.rgb.empty());
    auto lit = [](const unsigned char* p) { return p[0] + p[1] + p[2] > 15; }; // anything over the black clear colour
    // Dials fill the bottom corners; the middle of the screen stays clear.
    EXPECT_GT(shot.Count(0, kHeight - 200, 200, kHeight, lit), 20000);
    EXPECT_GT(shot.Count(kWidth - 200, kHeight - 200, kWidth, kHeight, lit), 20000);
    EXPECT_EQ(shot.Count(300, 300, 700, 500, lit), 0);
    // Unturned, the health needle points right along the bottom (full health)
    // and the speed needle left (standing still), each from its dial's pivot.
    auto needle = [](const unsigned char* p) { return p[0] > 200 && p[2] < 120; };
    EXPECT_GT(shot.Count(60, kHeight - 20, 200, kHeight - 10, needle), 200);
    EXPECT_GT(shot.Count(kWidth - 200, kHeight - 20, kWidth - 60, kHeight - 10, needle), 200);
}

TEST_F(ContentInEngineTest, MenuTorusFacesTheCameraWithTheEntryTheMenuExpects)
{
    float lowZ = 0;
    {
        std::vector<std::string> words = Words(ReadText("data\\cfg\\menucfg.cfg"));
        auto at = std::find(words.begin(), words.end(), "initLowZ=");
        ASSERT_NE(at, words.end());
        lowZ = std::strtof((at + 1)->c_str(), nullptr);
    }
    GrClearCameras();
    GrSetPerspectiveProjection();
    GrSetClearColor(0, 0, 0);
    GrObject* torus = GrLoadObject("data\\objects\\torus.gob", 0);
    ASSERT_TRUE(torus);
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, lowZ, 1};
    GrSetPositionMatrix(matrix, torus);
    GrCenterObjectMesh(torus);
    float origin[3] = {0, 0, 0};
    GrLightColor colors[6] = {}; // all opaque white
    GrAddLight(origin, 200, colors, 50);

    // Label colours by hue, so the torus's own glow and the light's highlight
    // do not count: yellow letters have little blue, the cyan ones little red.
    auto yellow = [](const unsigned char* p) { return p[0] > 170 && p[1] > 130 && p[2] + 50 < p[1]; };
    auto blue = [](const unsigned char* p) { return p[2] > 200 && p[1] > 170 && p[2] > p[0] + 30; };
    Pixels race = Render(); // entry 0, racer selection: "RACE" in yellow
    EXPECT_GT(race.Count(312, 284, 712, 484, yellow), 1500);
    EXPECT_LT(race.Count(312, 284, 712, 484, blue), 300);
    // The menu turns the torus by -pi/2 per entry: entry 1 is "CREDITS" in blue.
    GrSetRotation(0, -std::numbers::pi_v<float> / 2, 0, torus);
    Pixels credits = Render();
    EXPECT_GT(credits.Count(312, 284, 712, 484, blue), 1500);
    EXPECT_LT(credits.Count(312, 284, 712, 484, yellow), 300);
}
