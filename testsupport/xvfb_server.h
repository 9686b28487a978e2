#pragma once
// Helpers of the tests that drive real programs through a real X server:
// Xvfb runs the program's window, xdotool types keys and moves the mouse.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

inline bool ProgramInstalled(const char* program) { return std::filesystem::exists(std::string("/usr/bin/") + program); }

// CI (CI=true) installs Xvfb and xdotool with the other packages, so there a
// missing one is a fault, not a reason to skip.
inline bool RunningInCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// Runs a shell command and returns what it printed.
inline std::string ShellOutput(const std::string& command)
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

// An Xvfb server with one screen of the given size, stopped on destruction.
// Test programs running side by side start their search for a free display
// at different numbers (from their process id), and a server that cannot
// take its display makes the search go on to the next one.
class XvfbServer {
public:
    explicit XvfbServer(const char* screen = "640x480x24")
    {
        const int first = 100 + getpid() % 400;
        for (int number = first; number < first + 20 && !Running(); ++number)
            Start(number, screen);
    }
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return m_Pid > 0; }
    // ":N", for DISPLAY.
    const std::string& Display() const { return m_Display; }

private:
    void Start(int number, const char* screen)
    {
        namespace fs = std::filesystem;
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            return;
        const std::string display = ":" + std::to_string(number);
        m_Pid = fork();
        if (m_Pid == 0) {
            execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        if (m_Pid < 0)
            return;
        // Up once its socket exists; a server that ended found the display taken.
        for (int wait = 0; wait < 200; ++wait) {
            if (waitpid(m_Pid, nullptr, WNOHANG) == m_Pid) {
                m_Pid = -1;
                return;
            }
            if (fs::exists(socket)) {
                m_Display = display;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        Stop();
    }
    void Stop()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
        m_Pid = -1;
    }

    pid_t m_Pid = -1;
    std::string m_Display;
};
