#pragma once
// Tests that need a real X server: a private Xvfb for the life of a test, and
// the shell commands (xdotool) that drive programs on it.
#include <string>
#include <sys/types.h>

// true when /usr/bin holds the program (Xvfb, xdotool).
bool Installed(const char* program);

// CI (CI=true) installs Xvfb and xdotool with the other packages, so there a
// missing one is a fault, not a reason to skip.
bool RunningInCi();

// Runs a shell command and returns what it printed on stdout.
std::string Output(const std::string& command);

// An Xvfb server of the given screen size on the first free display from
// :91, stopped on destruction. Running() is false when none could be started
// within five seconds.
class XvfbServer {
public:
    explicit XvfbServer(int width = 640, int height = 480);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return m_Pid > 0; }
    // ":91" and so on.
    const std::string& Display() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
};
