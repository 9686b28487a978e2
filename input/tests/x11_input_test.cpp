// Real keys and mouse motion through a real X server: Xvfb runs the game's
// window, xdotool presses keys and moves the mouse on it, and the window's
// program reports what the input manager saw. This covers what pushed SDL
// events cannot: X key codes through SDL's scancodes into the game's key
// codes, the captured mouse, and the window's place on the screen.
#include "input/key_codes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool Installed(const char* program) { return fs::exists(std::string("/usr/bin/") + program); }

// CI (CI=true) installs Xvfb and xdotool with the other packages, so there a
// missing one is a fault, not a reason to skip.
bool RunningInCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// Runs a shell command and returns what it printed.
std::string Output(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    pclose(pipe);
    return text;
}

// An Xvfb server on the first free display from :91, stopped on destruction.
class XvfbServer {
public:
    XvfbServer()
    {
        for (int number = 91; number < 100 && m_Pid < 0; ++number) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            m_Display = ":" + std::to_string(number);
            m_Pid = fork();
            if (m_Pid == 0) {
                execl("/usr/bin/Xvfb", "Xvfb", m_Display.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                      static_cast<char*>(nullptr));
                _exit(127);
            }
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~XvfbServer()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    bool Running() const { return m_Pid > 0; }
    const std::string& Display() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
};

TEST(X11InputTest, RealKeysAndMouseMotionReachTheInputManager)
{
    if (!Installed("Xvfb") || !Installed("xdotool")) {
        if (RunningInCi())
            FAIL() << "Xvfb or xdotool is missing, though CI installs both (scripts/install-deps.sh)";
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
    }
    XvfbServer server;
    ASSERT_TRUE(server.Running());
    const std::string env = "DISPLAY=" + server.Display() + " SDL_VIDEODRIVER=x11 ";

    FILE* probe = popen((env + "timeout -k 5 20 " X11_INPUT_PROBE " 2>&1").c_str(), "r");
    ASSERT_NE(probe, nullptr);
    char line[256];
    ASSERT_NE(std::fgets(line, sizeof line, probe), nullptr);
    ASSERT_STREQ(line, "ready\n");

    // A borderless window at the top-left corner of the screen.
    const std::string geometry =
        Output(env + "xdotool search --sync --name 'Vellomar input probe' getwindowgeometry");
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 200x150"), std::string::npos) << geometry;

    // The pointer is put over the window, then moved by (30, -20) while the
    // window captures it. Each key is held for a few frames: a tap between
    // two frames is never seen.
    std::string keys = env + "xdotool mousemove 100 75 sleep 0.2 mousemove_relative -- 30 -20 sleep 0.2";
    for (const char* key : {"a", "F1", "KP_Enter", "Return", "equal", "Escape"})
        keys += std::string(" keydown ") + key + " sleep 0.1 keyup " + key + " sleep 0.1";
    ASSERT_EQ(std::system(keys.c_str()), 0);

    std::vector<std::string> lines;
    int movedX = 0, movedY = 0;
    while (std::fgets(line, sizeof line, probe)) {
        int x = 0, y = 0;
        if (std::sscanf(line, "moved %d %d", &x, &y) == 2) {
            movedX += x;
            movedY += y;
        } else {
            lines.emplace_back(line);
        }
    }
    const int status = pclose(probe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Escape ends the probe";

    std::vector<std::string> expected;
    for (int code : {Key::A, Key::F1, Key::NumpadEnter, Key::Return, Key::Equals, Key::Escape})
        expected.push_back("released " + std::to_string(code + 1) + "\n");
    expected.push_back("captured\n");
    EXPECT_EQ(lines, expected);
    // The captured mouse reports the motion itself, not a pointer position.
    EXPECT_EQ(movedX, 30);
    EXPECT_EQ(movedY, -20);
}

} // namespace
