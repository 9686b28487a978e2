// Vellomar's start-up and shut-down, in-process on the offscreen driver and
// OpenAL's null output, in a scratch copy of data/.
#include "game_program.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include "stb_image.h"

#include "core/event_system.h"
#include "core/shared_instance.h"
#include "graphics/gr.h"
#include "input/input_manager.h"
#include "platform/event_pump.h"
#include "physics/physics_manager.h"
#include "platform/message_box.h"
#include "pushed_pad_events.h"
#include "race/sm_race.h"
#include "scores/sm_high_score.h"
#include "screens/game_application.h"
#include "screens/sm_intro.h"
#include "screens/sm_menu.h"
#include "sound/sound_manager.h"
#include "sound/volume_curve.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fixture that runs every test inside a per-process copy of the shipped data folder, restoring the
// settings file and the working folder after each test so one test's edits never reach the next.
class GameProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id in the name keeps parallel test processes apart, and removing the folder
        // first clears anything a previous process with the same id left behind.
        s_Root = fs::temp_directory_path() / ("vellomar_program_" + std::to_string(getpid()));
        fs::remove_all(s_Root);
        fs::create_directories(s_Root);
        // VELLOMAR_SOURCE_DIR must name the source tree holding data; the whole tree is copied so
        // tests can edit or damage files freely.
        fs::copy(fs::path(std::getenv("VELLOMAR_SOURCE_DIR")) / "data", s_Root / "data", fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { fs::remove_all(s_Root); }

    void SetUp() override
    {
        m_Previous = fs::current_path();
        // The game opens its files by paths relative to the working folder, so each test runs from
        // the copy.
        fs::current_path(s_Root);
        m_Settings = "data/cfg/stconfig.cfg";
        std::ifstream shipped(m_Settings);
        // The shipped bytes are kept so TearDown can write them back, also after a test that
        // removed the file altogether.
        m_ShippedSettings.assign(std::istreambuf_iterator<char>(shipped), {});
        // Boxes are only recorded, not shown, so tests run without a display and can inspect them
        // through ShownMessages.
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
    }
    void TearDown() override
    {
        // Writing rather than copying back also recreates the file when a case deleted it.
        std::ofstream(m_Settings) << m_ShippedSettings;
        fs::current_path(m_Previous);
    }
    void WriteSettings(const std::string& text) { std::ofstream(m_Settings) << text; }

    // Nothing of the program is left acquired.
    static void ExpectAllReleased()
    {
        // Each shared instance count and handle must be back at zero or null; a leak from one test
        // would otherwise show up in the next.
        EXPECT_EQ(SharedInstance<InputManager>::Count(), 0);
        EXPECT_EQ(PhysicsManager::Settings(), nullptr);
        EXPECT_EQ(SharedInstance<SoundManager>::Count(), 0);
        EXPECT_EQ(GrWindowHandle(), nullptr);
        EXPECT_EQ(SharedInstance<GameApplication>::Count(), 0);
    }

    static inline fs::path s_Root;
    fs::path m_Previous;
    std::string m_Settings;
    std::string m_ShippedSettings;
};

TEST_F(GameProgramTest, StartUpAcquiresEverythingAndBuildsTheStatesShutDownReleasesIt)
{
    {
        GameProgram program;
        ASSERT_TRUE(program.Initialise());
        EXPECT_TRUE(ShownMessages().empty());
        // The shipped settings: a 1024 x 768 window, volumes 70 and 90.
        EXPECT_EQ(GrScreenWidth(), 1024);
        EXPECT_EQ(GrScreenHeight(), 768);
        EXPECT_TRUE(fs::exists("caps.txt"));
        // Font 0 is the small one, font 1 the race's display font.
        EXPECT_EQ(program.SmallFont(), 0);
        EXPECT_EQ(program.DisplayFont(), 1);
        EXPECT_EQ(GrFontHeight(0), 12);
        EXPECT_EQ(GrFontHeight(1), 36);
        EXPECT_EQ(SharedInstance<InputManager>::Count(), 1);
        ASSERT_NE(PhysicsManager::Settings(), nullptr);
        EXPECT_DOUBLE_EQ(PhysicsManager::Settings()->integrationStep, 1.0 / 60.0);
        EXPECT_EQ(PhysicsManager::Settings()->mode, 1);
        SoundManager* sound = SharedInstance<SoundManager>::Instance();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->EffectCount(), 4);
        // Both attenuations come from the shipped volumes through the same curve the program uses,
        // each with its own silent bound.
        EXPECT_EQ(sound->MusicAttenuation(), VolumeToAttenuation(70, kSilentMusicAttenuation));
        EXPECT_EQ(sound->EffectAttenuation(), VolumeToAttenuation(90, kSilentEffectAttenuation));

        // NullState, then the intro, the menu, the race and the high scores.
        const StateMachine& states = program.States();
        EXPECT_NE(dynamic_cast<SM_Intro*>(states.At(1)), nullptr);
        EXPECT_NE(dynamic_cast<SM_Menu*>(states.At(2)), nullptr);
        EXPECT_NE(dynamic_cast<SM_Race*>(states.At(3)), nullptr);
        EXPECT_NE(dynamic_cast<SM_HighScore*>(states.At(4)), nullptr);
        // Five states: the NullState at index 0 plus the four that app.asm builds.
        EXPECT_EQ(states.Count(), 5);
        // The first frame leaves the NullState for the intro.
        program.RunFrame();
        // The second frame stays at index 1, since the intro's shipped wait is far longer than one
        // frame.
        EXPECT_EQ(states.CurrentIndex(), 1);
        program.RunFrame();
        EXPECT_EQ(states.CurrentIndex(), 1);

        program.Shutdown();
        ExpectAllReleased();
        // Shutdown resets the machine, leaving only its NullState, while the program object still
        // exists.
        EXPECT_EQ(states.Count(), 1) << "the machine is reset to its NullState";
    }
    ExpectAllReleased();
}

// Each case writes its own settings file, or removes it, and checks window size, full-screen flag,
// both volumes and whether a message was shown.
TEST_F(GameProgramTest, SettingsFileEdgeCases)
{
    const std::string graphics =
        "Graphics\n\tScreen_Width = 640\n\tScreen_Height = 480\n\tColor_Depth = 32\n\tFull_Screen_Mode = 0\n";
    struct Case {
        const char* label;
        const char* text; // null: no file
        int width, height;
        bool fullScreen;
        int musicVolume, effectVolume;
        bool told;
    } cases[] = {
        {"missing file", nullptr, 800, 600, true, 0, 0, true},
        {"only the Graphics block", "", 640, 480, false, 0, 0, false},
        {"MusicVolume without SoundVolume", "Sound\n\tMusicVolume= 65\n", 640, 480, false, 65, 65, false},
        {"both volumes", "Sound\n\tMusicVolume= 20\n\tSoundVolume= 100\n", 640, 480, false, 20, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearShownMessages();
        if (c.text)
            WriteSettings(graphics + c.text);
        else
            fs::remove(m_Settings);
        // A fresh program per case, shut down at the end of the loop body, so each case starts
        // with nothing acquired.
        GameProgram program;
        ASSERT_TRUE(program.Initialise());
        EXPECT_EQ(GrScreenWidth(), c.width);
        EXPECT_EQ(GrScreenHeight(), c.height);
        EXPECT_EQ(program.Settings().fullScreen, c.fullScreen);
        SoundManager* sound = SharedInstance<SoundManager>::Instance();
        EXPECT_EQ(sound->MusicAttenuation(), VolumeToAttenuation(c.musicVolume, kSilentMusicAttenuation));
        EXPECT_EQ(sound->EffectAttenuation(), VolumeToAttenuation(c.effectVolume, kSilentEffectAttenuation));
        if (c.told) {
            ASSERT_EQ(ShownMessages().size(), 1u);
            EXPECT_EQ(ShownMessages()[0].text, "Could not open stconfig.cfg");
            EXPECT_EQ(ShownMessages()[0].caption, "ERROR");
        } else {
            EXPECT_TRUE(ShownMessages().empty());
        }
        program.Shutdown();
    }
}

// Each size breaks a rule of Initialise (a side below 1, or 100000 above 16384); the message must
// name the file and echo the values read, and 800 x 600 is used instead.
TEST_F(GameProgramTest, AWindowSizeThatCannotBeMadeIsToldByTheFileAndTheDefaultSizeUsed)
{
    const struct {
        int width, height;
        const char* told;
    } cases[] = {
        {0, 0, "Screen_Width 0 x Screen_Height 0"},
        {-5, -7, "Screen_Width -5 x Screen_Height -7"},
        {1024, 0, "Screen_Width 1024 x Screen_Height 0"},
        {100000, 100000, "Screen_Width 100000 x Screen_Height 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ClearShownMessages();
        WriteSettings("Graphics\n\tScreen_Width = " + std::to_string(c.width) + "\n\tScreen_Height = " +
                      std::to_string(c.height) + "\n\tColor_Depth = 32\n\tFull_Screen_Mode = 0\n");
        GameProgram program;
        ASSERT_TRUE(program.Initialise());
        EXPECT_EQ(GrScreenWidth(), 800);
        EXPECT_EQ(GrScreenHeight(), 600);
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_NE(ShownMessages()[0].text.find("stconfig.cfg"), std::string::npos) << ShownMessages()[0].text;
        EXPECT_NE(ShownMessages()[0].text.find(c.told), std::string::npos) << ShownMessages()[0].text;
        program.Shutdown();
    }
}

TEST_F(GameProgramTest, FullScreenModeTwoStartsFullScreenDrawingAtTheConfiguredSize)
{
    // Full_Screen_Mode 2 still gives a full-screen window, per the flag checked below.
    WriteSettings("Graphics\n\tScreen_Width = 640\n\tScreen_Height = 480\n\tColor_Depth = 32\n\tFull_Screen_Mode = 2\n");
    GameProgram program;
    ASSERT_TRUE(program.Initialise());
    EXPECT_TRUE(program.Settings().fullScreen);
    // The game still draws its 640 x 480 picture; the window shows it scaled.
    EXPECT_EQ(GrScreenWidth(), 640);
    EXPECT_EQ(GrScreenHeight(), 480);
    program.Shutdown();
}

TEST_F(GameProgramTest, WithoutADisplayStartUpFailsWithCannotCreateGameAndReleasesEverything)
{
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    } saved[] = {{"SDL_VIDEODRIVER", "", false}, {"DISPLAY", "", false}, {"WAYLAND_DISPLAY", "", false}};
    // The three variables are saved and unset so SDL finds no video driver and window creation
    // fails.
    for (Saved& s : saved) {
        if (const char* value = std::getenv(s.name)) {
            s.value = value;
            s.set = true;
        }
        unsetenv(s.name);
    }
    int status = 0;
    {
        GameProgram program;
        status = program.Run();
    }
    // Restored before any check, so a failing ASSERT below cannot leave the process without its
    // display settings.
    for (const Saved& s : saved)
        if (s.set)
            setenv(s.name, s.value.c_str(), 1);

    EXPECT_EQ(status, -1);
    ASSERT_FALSE(ShownMessages().empty());
    // The failure box is the last one shown, with "Error" as its text and "Cannot Create Game" as
    // its caption.
    EXPECT_EQ(ShownMessages().back().text, "Error");
    EXPECT_EQ(ShownMessages().back().caption, "Cannot Create Game");
    ExpectAllReleased();
    // Run also gives the event system back when start-up fails part way.
    EXPECT_EQ(EventSystem::AcquireCount(), 0);
}

TEST_F(GameProgramTest, RaceTrackCheckNamesTheFileWhenItCannotBeRacedOn)
{
    // The shipped track must pass before the broken cases mean anything.
    EXPECT_TRUE(RaceTrackUsable());
    EXPECT_TRUE(ShownMessages().empty());
    struct Case {
        const char* label;
        std::string bytes; // null: no file
    } cases[] = {{"missing", ""}, {"truncated", std::string(7, '\1')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearShownMessages();
        const char* file = "data\\gob\\broken.trk";
        fs::remove("data/gob/broken.trk");
        if (!c.bytes.empty())
            std::ofstream("data/gob/broken.trk", std::ios::binary) << c.bytes;
        EXPECT_FALSE(RaceTrackUsable(file));
        ASSERT_EQ(ShownMessages().size(), 1u);
        // The message must hold the file name exactly as passed, backslashes included.
        EXPECT_NE(ShownMessages()[0].text.find(file), std::string::npos) << ShownMessages()[0].text;
    }
    fs::remove("data/gob/broken.trk");
}

// One turn of the game's loop with a key event pushed first, as the
// window system delivers a key: through the event pump to the input manager.
void FrameWithKey(GameProgram& program, Uint32 type, SDL_Scancode key)
{
    // Pushed into SDL's queue, moved by PumpEvents to the input manager, then read by the frame,
    // as in the game's loop.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
    PumpEvents();
    program.RunFrame();
}

// A PNG decoded to 8-bit RGBA; rgba stays empty when stbi_load fails, and the unique_ptr frees the
// pixels with stbi_image_free.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    explicit Picture(const fs::path& file)
    {
        int channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                              stbi_image_free);
        if (pixels)
            rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
    }
    // No bounds check: for width 1024, pixel (2, 1) starts at (1 * 1024 + 2) * 4 = 4104.
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // Pixel (x, y) is not of colour `rgb`.
    bool Differs(const unsigned char* rgb, int x, int y) const { return !std::equal(rgb, rgb + 3, At(x, y)); }
    // Pixel (x, y) is not the same in `other`.
    bool Differs(const Picture& other, int x, int y) const { return Differs(other.At(x, y), x, y); }
};

std::vector<fs::path> SavedShots()
{
    std::vector<fs::path> files;
    if (fs::is_directory("screenshots"))
        for (const auto& entry : fs::directory_iterator("screenshots"))
            files.push_back(entry.path());
    return files;
}

TEST_F(GameProgramTest, F11SavesTheFrameShownIntoScreenshotsAndSaysSoAtTheTopLeft)
{
    fs::remove_all("screenshots");
    // The intro waits far longer than the test's frames can take on a busy
    // machine, so only the F11 release moves it on.
    const std::string appConfig = "data/cfg/app.asm";
    std::ifstream shippedFile(appConfig);
    const std::string shipped((std::istreambuf_iterator<char>(shippedFile)), {});
    std::string patient = shipped;
    // 15 is the length of "Wait Time= 4000"; if the shipped file no longer holds it, find gives
    // npos and replace throws.
    patient.replace(patient.find("Wait Time= 4000"), 15, "Wait Time= 600000");
    std::ofstream(appConfig) << patient;
    GameProgram program;
    ASSERT_TRUE(program.Initialise());
    program.RunFrame();
    program.RunFrame();
    // F11 held over two frames, saved in the frame it is let go.
    FrameWithKey(program, SDL_KEYDOWN, SDL_SCANCODE_F11);
    program.RunFrame();
    // The save happens on release, so a held key saves only once.
    EXPECT_TRUE(SavedShots().empty()) << "nothing saved while the key is down";
    // The saved path is printed on stdout, so it is captured around the release frame alone.
    testing::internal::CaptureStdout();
    FrameWithKey(program, SDL_KEYUP, SDL_SCANCODE_F11);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(GrSaveScreenshot("shown.png")); // the same frame, saved directly
    const std::vector<fs::path> shots = SavedShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(out, "Screenshot saved: " + fs::absolute(shots[0]).string() + "\n");

    const Picture saved(shots[0]), shown("shown.png");
    ASSERT_EQ(saved.width, 1024);
    ASSERT_EQ(saved.height, 768);
    // The file saved through F11 must match, byte for byte, a direct save of the same frame.
    EXPECT_EQ(saved.rgba, shown.rgba) << "the picture is the frame drawn";
    int unlikeTheCorner = 0;
    for (int y = 0; y < saved.height; ++y)
        for (int x = 0; x < saved.width; ++x)
            unlikeTheCorner += saved.Differs(saved.At(0, 0), x, y);
    // More than a tenth of the pixels (78643 at 1024 x 768) must differ from the top-left one,
    // which rules out a cleared frame.
    EXPECT_GT(unlikeTheCorner, saved.width * saved.height / 10) << "the intro picture, not an empty frame";

    // The next frame is the same but for the line saying where, along the
    // top left in the small font.
    program.RunFrame();
    ASSERT_TRUE(GrSaveScreenshot("next.png"));
    const Picture next("next.png");
    int inside = 0, outside = 0;
    for (int y = 0; y < next.height; ++y)
        for (int x = 0; x < next.width; ++x) {
            // The notice area runs from the Screenshots notice origin to x 700 and y 30; over 100
            // changed pixels inside and none outside means the next frame adds only the notice.
            const bool noticeArea = x >= Screenshots::kNoticeX && x < 700 && y >= Screenshots::kNoticeY && y < 30;
            (noticeArea ? inside : outside) += next.Differs(saved, x, y);
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    program.Shutdown();
    fs::remove_all("screenshots");
    fs::remove("shown.png");
    fs::remove("next.png");
    // The patient app.asm is put back, or later tests would wait ten minutes in the intro.
    std::ofstream(appConfig) << shipped;
}

TEST_F(GameProgramTest, AScreenshotThatCannotBeWrittenIsToldAndTheGameGoesOn)
{
    fs::remove_all("screenshots");
    // A regular file where the folder would go makes the folder impossible to create.
    std::ofstream("screenshots") << "a file where the folder would go";
    GameProgram program;
    ASSERT_TRUE(program.Initialise());
    program.RunFrame();
    FrameWithKey(program, SDL_KEYDOWN, SDL_SCANCODE_F11);
    testing::internal::CaptureStderr();
    FrameWithKey(program, SDL_KEYUP, SDL_SCANCODE_F11);
    const std::string errors = testing::internal::GetCapturedStderr();
    // rfind at position 0 checks that stderr begins with the message.
    EXPECT_EQ(errors.rfind("Screenshot not saved: cannot create the folder \"screenshots\"", 0), 0u) << errors;
    for (int i = 0; i < 3; ++i)
        program.RunFrame();
    // Index 1 after three more frames: the failed save neither ended nor stopped the intro.
    EXPECT_EQ(program.States().CurrentIndex(), 1) << "still running the intro";
    EXPECT_TRUE(ShownMessages().empty()) << "no box stops the game";
    program.Shutdown();
    fs::remove("screenshots");
}


// The game takes a pad's buttons as the keys they stand for: an A tap (down
// and up between two frames) moves the intro on as Enter does. The editor
// leaves this off, so the game must turn it on.
TEST_F(GameProgramTest, APadsATapMovesTheIntroOnAsEnterDoes)
{
    GameProgram program;
    ASSERT_TRUE(program.Initialise());
    program.RunFrame();
    const auto* intro = dynamic_cast<const SM_Intro*>(program.States().At(1));
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(program.States().CurrentIndex(), 1);
    const int screen = intro->ScreenIndex();
    // Down and up are both queued before one pump, so the tap falls between two frames.
    ASSERT_TRUE(PushPadButton(PadButton::A, true));
    ASSERT_TRUE(PushPadButton(PadButton::A, false));
    PumpEvents();
    program.RunFrame();
    // The intro moves exactly one screen on, as Enter does.
    EXPECT_EQ(intro->ScreenIndex(), screen + 1);
    program.Shutdown();
}

} // namespace
