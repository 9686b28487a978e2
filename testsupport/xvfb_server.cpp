/*
 * Helpers for tests that need an X display. They check for installed programs and CI, and capture
 * a shell command's stdout. They also provide an Xvfb server, forked on the first display from :91
 * to :99 whose socket and lock file are both absent, and sent SIGTERM when the object is
 * destroyed.
 */
#include "xvfb_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

// Only /usr/bin is looked at, not PATH.
bool Installed(const char* program) { return fs::exists(std::string("/usr/bin/") + program); }

bool RunningInCi()
{
    const char* ci = std::getenv("CI");
    // Only the exact value "true" counts: an unset CI, or a value such as "1", gives false.
    return ci && std::string(ci) == "true";
}

std::string Output(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    // When popen fails, the result is an empty string, the same as for a command that printed
    // nothing.
    if (!pipe)
        return text;
    char buffer[256];
    // fgets reads at most 255 characters per call, so long lines arrive in pieces, and these are
    // appended in order.
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    pclose(pipe);
    return text;
}

XvfbServer::XvfbServer(int width, int height)
{
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The m_Pid < 0 test ends the loop once a server is up. If no number from 91 to 99 works,
    // m_Pid stays -1 and Running() is false.
    for (int number = 91; number < 100 && m_Pid < 0; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            continue;
        m_Display = ":" + std::to_string(number);
        m_Pid = fork();
        if (m_Pid == 0) {
            execl("/usr/bin/Xvfb", "Xvfb", m_Display.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            // Reached only when execl fails; the child exits without running the parent's cleanup.
            _exit(127);
        }
        // Polls up to 100 times at 50 ms intervals, about five seconds, for the server's socket to
        // appear.
        for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A server that is gone lost the number to another one started at the
        // same moment (its socket is the other's): try the next number.
        if (!fs::exists(socket) || waitpid(m_Pid, nullptr, WNOHANG) != 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
            m_Pid = -1;
        }
    }
}

XvfbServer::~XvfbServer()
{
    // Only a server that was started and kept is stopped; failed tries were already reaped in the
    // constructor.
    if (m_Pid > 0) {
        kill(m_Pid, SIGTERM);
        waitpid(m_Pid, nullptr, 0);
    }
}
