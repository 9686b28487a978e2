// The whole game with real keys: the real Vellomar on an Xvfb screen, keys
// typed by xdotool and held for several frames as a person does, the screen
// read back after each step (the pictures stay in the build folder:
// vellomar/e2e/*.png). It runs in a scratch copy of data/, where the game
// also writes caps.txt, error.txt and the score files.
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"
#include "scratch_folder.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kOutput = VELLOMAR_E2E_OUTPUT;

// A scratch folder holding a copy of the shipped data/, removed at the end.
class ScratchCopy : public ScratchFolder {
public:
    explicit ScratchCopy(const std::string& name) : ScratchFolder(name) { CopyShippedData(); }
    const fs::path& Root() const { return Path(); }
};

// One run of the game on an X display, in a working folder.
class GameRun {
public:
    GameRun(const std::string& display, const fs::path& folder) : m_Display(display)
    {
        m_Pid = fork();
        if (m_Pid == 0) {
            if (chdir(folder.c_str()) != 0)
                _exit(126);
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            unsetenv("SDL_NO_SIGNAL_HANDLERS"); // the window system's quit (SIGTERM) ends the game normally
            execl(VELLOMAR_PATH, "Vellomar", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~GameRun()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }

    // Waits until the game's window is on the screen.
    bool WaitForWindow()
    {
        return !Xdotool("search --sync --limit 1 --name '^Vellomar$'").empty();
    }
    // Presses a key and holds it `seconds` (several frames), then waits `after` seconds.
    void Key(const std::string& key, double seconds = 0.15, double after = 0.4)
    {
        Xdotool("keydown " + key + " sleep " + std::to_string(seconds) + " keyup " + key + " sleep " +
                std::to_string(after));
    }
    void Wait(double seconds) { Xdotool("sleep " + std::to_string(seconds)); }
    // Saves what the screen shows as e2e/<name>.png and returns its path.
    fs::path Shot(const std::string& name)
    {
        fs::create_directories(kOutput);
        const fs::path file = kOutput / (name + ".png");
        fs::remove(file);
        std::system((std::string(X_SCREENSHOT_PATH) + " " + m_Display + " " + file.string()).c_str());
        return file;
    }
    std::string Xdotool(const std::string& arguments)
    {
        return Output("DISPLAY=" + m_Display + " xdotool " + arguments);
    }
    // The game's exit status once it ends within `seconds`; -1000 if it does not.
    int WaitForExit(double seconds)
    {
        for (int i = 0; i < seconds * 10; ++i) {
            int status = 0;
            if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
                m_Pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1000 - WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1000;
    }
    pid_t Pid() const { return m_Pid; }

private:
    std::string m_Display;
    pid_t m_Pid = -1;
};

// A screenshot's pixels, RGB.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Load(const fs::path& file)
    {
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
        if (!data)
            return false;
        rgb.assign(data, data + width * height * 3);
        stbi_image_free(data);
        return true;
    }
    // Share of pixels that differ clearly from the other picture's.
    double DifferenceFrom(const Picture& other) const
    {
        if (rgb.size() != other.rgb.size() || rgb.empty())
            return 1;
        size_t differing = 0;
        for (size_t i = 0; i < rgb.size(); i += 3)
            if (std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                    std::abs(rgb[i + 2] - other.rgb[i + 2]) > 60)
                ++differing;
        return static_cast<double>(differing) / (rgb.size() / 3);
    }
};

bool NeedsXvfb()
{
    if (Installed("Xvfb") && Installed("xdotool"))
        return false;
    if (RunningInCi())
        ADD_FAILURE() << "Xvfb or xdotool is missing, though CI installs both (scripts/install-deps.sh)";
    return true;
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(VellomarEndToEndTest, AWholeGameWithRealKeysFromIntroToExitStoresTheNewInitials)
{
    if (NeedsXvfb())
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
    ScratchCopy folder("vellomar_e2e");
    XvfbServer server(1024, 768);
    ASSERT_TRUE(server.Running());
    GameRun game(server.Display(), folder.Root());
    ASSERT_TRUE(game.WaitForWindow());
    EXPECT_NE(game.Xdotool("search --name '^Vellomar$' getwindowgeometry").find("Geometry: 1024x768"),
              std::string::npos);
    game.Wait(1.5);
    std::vector<std::pair<std::string, fs::path>> shots;
    auto shot = [&](const std::string& name) { shots.emplace_back(name, game.Shot(name)); };

    shot("01_intro");
    game.Key("space");                      // first intro screen skipped
    game.Key("space", 0.15, 1.5);           // second: the menu, "RACE" in front
    shot("02_menu");
    game.Key("Right", 0.15, 1.5);           // high scores in front
    game.Key("Return", 0.15, 1.5);
    shot("03_high_score_view");
    game.Key("Escape", 0.15, 1.5);          // back to browsing
    game.Key("Left", 0.15, 1.2);            // race
    game.Key("Left", 0.15, 1.5);            // credits
    game.Key("Return", 0.15, 1.5);
    shot("04_credits");
    game.Key("Escape", 0.15, 1.5);
    game.Key("Right", 0.15, 1.5);           // race
    game.Key("Return", 0.15, 1.5);
    shot("05_racer_selection");
    game.Key("Left", 0.15, 0.3);            // Fire Force
    game.Key("Left", 0.15, 0.3);            // Nuclear Falcon, the third racer
    for (int lap = 10; lap > 1; --lap)      // ten laps down to one
        game.Key("z", 0.1, 0.1);
    game.Wait(1.5);
    shot("06_third_racer_one_lap");
    game.Key("Return", 0.15, 2.0);          // the race: countdown
    shot("07_countdown");
    // Up held through the countdown and the lap (one lap takes about half a
    // minute of race time); after the finish a computer driver takes over.
    game.Xdotool("keydown Up sleep 20");
    shot("08_race");
    game.Xdotool("sleep 40 keyup Up sleep 1");
    shot("09_results");
    game.Key("Escape", 0.15, 1.5);          // the results lead to the initials
    shot("10_initials");
    // A, B, C: Right steps the letter under the cursor, Enter moves on.
    for (int letter = 1; letter <= 3; ++letter) {
        for (int step = 0; step < letter; ++step)
            game.Key("Right", 0.1, 0.35);
        game.Key("Return", 0.1, 0.35);
    }
    shot("11_initials_entered");
    game.Key("Return", 0.1, 1.0);           // "END": the scores are added
    shot("12_tables");
    game.Key("Return", 0.1, 2.0);           // back to the menu
    shot("13_menu_again");
    game.Key("Escape", 0.6, 1.5);           // held: the torus turns to Exit
    shot("14_exit_in_front");
    game.Key("Return", 0.15, 0.5);
    EXPECT_EQ(game.WaitForExit(20), 0);

    const std::string laps = ReadFile(folder.Root() / "data" / "topLaps.txt");
    EXPECT_NE(laps.find("ABC "), std::string::npos) << laps;

    // Every step changed the picture (the initials only a little).
    std::vector<Picture> pictures(shots.size());
    for (size_t i = 0; i < shots.size(); ++i)
        ASSERT_TRUE(pictures[i].Load(shots[i].second)) << shots[i].first;
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_GT(pictures[i].DifferenceFrom(pictures[i - 1]), 0.001) << shots[i].first;
}

TEST(VellomarEndToEndTest, FullScreenCoversTheWholeScreenWithoutChangingItsSize)
{
    if (NeedsXvfb())
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
    ScratchCopy folder("vellomar_full_screen");
    std::ofstream(folder.Root() / "data" / "cfg" / "stconfig.cfg")
        << "Graphics\n\tScreen_Width = 640\n\tScreen_Height = 480\n\tColor_Depth = 32\n\tFull_Screen_Mode = 2\n"
        << "Sound\n\tMusicVolume= 0\n\tSoundVolume= 0\n";
    XvfbServer server(1024, 768);
    ASSERT_TRUE(server.Running());
    GameRun game(server.Display(), folder.Root());
    ASSERT_TRUE(game.WaitForWindow());
    game.Wait(1.5);
    const std::string geometry = game.Xdotool("search --name '^Vellomar$' getwindowgeometry");
    EXPECT_NE(geometry.find("Geometry: 1024x768"), std::string::npos) << geometry;
    EXPECT_EQ(game.Xdotool("getdisplaygeometry"), "1024 768\n");
    // The 640 x 480 picture is scaled over the whole screen: the intro's
    // rings reach the part of the screen outside the first 640 x 480 pixels.
    Picture picture;
    ASSERT_TRUE(picture.Load(game.Shot("full_screen_intro")));
    ASSERT_EQ(picture.width, 1024);
    int lit = 0;
    for (int y = 500; y < 768; ++y)
        for (int x = 660; x < 1024; ++x) {
            const unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * 1024 + x) * 3];
            lit += p[0] + p[1] + p[2] > 60;
        }
    EXPECT_GT(lit, 1000);
    kill(game.Pid(), SIGTERM); // the window system's quit: the game ends normally
    EXPECT_EQ(game.WaitForExit(20), 0);
}

TEST(VellomarEndToEndTest, WithoutADisplayItSaysSoOnTheTerminalAndExitsNonZero)
{
    ScratchCopy folder("vellomar_no_display");
    const std::string command = "cd '" + folder.Root().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout -k 5 30 " +
                                VELLOMAR_PATH + " 2>&1; echo status=$?";
    const std::string output = Output(command);
    EXPECT_NE(output.find("no display"), std::string::npos) << output;
    EXPECT_NE(output.find("Cannot Create Game"), std::string::npos) << output;
    EXPECT_NE(output.find("status=255"), std::string::npos) << output;
}

} // namespace
