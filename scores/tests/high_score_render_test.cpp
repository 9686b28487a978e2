// The high-score screen drawn for real by the graphics library, offscreen,
// with the shipped background and fonts: new entries come out yellow on
// screen, the others white, and the entry screen shows its initials.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

#include "scores/sm_high_score.h"

#include "game/gr_game_graphics.h"
#include "graphics/gr.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "input/key_mapping.h"
#include "platform/message_box.h"
#include "recording_game_sound.h"
#include "scripted_random.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 800, kHeight = 600;

int64_t g_NowNs = 0;
int64_t TestClock() { return g_NowNs; }

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool Yellow(int x, int y) const
    {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return p[0] > 200 && p[1] > 200 && p[2] < 90;
    }
    bool White(int x, int y) const
    {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return p[0] > 220 && p[1] > 220 && p[2] > 220;
    }
    template <typename Match>
    int Count(int x0, int y0, int x1, int y1, Match match) const
    {
        int count = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
                count += (this->*match)(x, y);
        return count;
    }
};

// The graphics library started offscreen in a fresh folder whose data/
// links to the repository's; screenshots are kept in the build folder.
class HighScoreRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Scratch.LinkShippedData();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
        ASSERT_EQ(GrInitialize("high score test", kWidth, kHeight, 32, false), 0);
        GrResetScene();
        GrClearCameras();
        GrSetTextureRoot("data\\images\\");
        GrCreateFont("Ariel", 12);   // the game's font 0, for "END"
        m_Input = InputManager::Acquire();
    }
    void TearDown() override
    {
        for (int key : {Key::Return, Key::Right})
            m_Input->HandleEvent({PlatformEventType::KeyUp, ScancodeFromKeyCode(key), 0, 0, 0});
        m_Input->InputUpdate();
        InputManager::Release();
        GrShutdown();
    }

    // One key check (the key held for one frame after 300 ms), rendered.
    void Check(int key)
    {
        m_Input->HandleEvent({PlatformEventType::KeyDown, ScancodeFromKeyCode(key), 0, 0, 0});
        Frame(300);
        m_Input->HandleEvent({PlatformEventType::KeyUp, ScancodeFromKeyCode(key), 0, 0, 0});
    }
    void Frame(double ms)
    {
        g_NowNs += static_cast<int64_t>(ms * 1e6);
        m_Input->InputUpdate();
        m_Screen->Update();
        GrRenderFrame(0);
    }
    // The last frame, also kept as build-folder/name for a person to look at.
    Image Shot(const std::string& name)
    {
        const std::string kept = (m_Home / name).string();
        EXPECT_TRUE(GrSaveScreenshot(kept.c_str()));
        Image image;
        int channels = 0;
        stbi_uc* pixels = stbi_load(kept.c_str(), &image.width, &image.height, &channels, 4);
        if (pixels) {
            image.rgba.assign(pixels, pixels + image.width * image.height * 4);
            stbi_image_free(pixels);
        }
        return image;
    }

    const fs::path m_Home = fs::current_path();  // the build folder, where screenshots are kept
    ScratchFolder m_Scratch{"high_score_render"};
    const fs::path& m_Folder = m_Scratch.Path();
    const WorkingFolder m_InFolder{m_Folder};
    InputManager* m_Input = nullptr;
    GrGameGraphics graphics;
    RecordingGameSound sound;
    ScriptedRandom random;
    GameServices services{graphics, sound, random};
    HighScores scores;
    FinishedRace race;
    std::unique_ptr<SM_HighScore> m_Screen;
};

} // namespace

TEST_F(HighScoreRenderTest, EntryThenTablesWithTheNewEntriesInYellow)
{
    scores.Load(random, "none1.txt", "none2.txt");   // the generated tables
    race = {true, {58000, 61000}, false, 130000};
    m_Screen = std::make_unique<SM_HighScore>(services, *m_Input, scores, race, TestClock);
    m_Screen->Init();
    for (int key : {Key::Right, Key::Return, Key::Right, Key::Right, Key::Return, Key::Right, Key::Right,
                    Key::Right, Key::Return})
        Check(key);
    const Image entry = Shot("high_score_entry.png");
    ASSERT_EQ(kWidth, entry.width);
    // "ABC" at (360, 300) and "END" at (450, 330): white letters there.
    EXPECT_GT(entry.Count(360, 300, 460, 350, &Image::White), 100);
    EXPECT_GT(entry.Count(450, 330, 480, 345, &Image::White), 10) << "END in the small font";

    Check(Key::Return);   // adds the scores: lap places 1 and 3
    ASSERT_FALSE(m_Screen->Entering());
    const Image tables = Shot("high_score_tables.png");
    // Top laps lines: x from 412, line i at y = 156 + 36 i, 48 pixels tall.
    auto lapLine = [&](int i, auto match) { return tables.Count(412, 156 + 36 * i, 800, 192 + 36 * i, match); };
    EXPECT_GT(lapLine(0, &Image::Yellow), 150);
    EXPECT_EQ(0, lapLine(1, &Image::Yellow)) << "the old first is not new";
    EXPECT_GT(lapLine(1, &Image::White), 150);
    EXPECT_GT(lapLine(2, &Image::Yellow), 150);
    for (int i = 3; i < kHighScoreEntries; ++i)
        EXPECT_EQ(0, lapLine(i, &Image::Yellow)) << i;
    // Top racers: the race was lost, nothing new there.
    EXPECT_EQ(0, tables.Count(0, 156, 400, 540, &Image::Yellow));
    EXPECT_GT(tables.Count(0, 156, 400, 540, &Image::White), 1000);
    m_Screen->Exit();
}
