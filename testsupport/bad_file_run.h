#pragma once
// The shared part of the bad-data-file tables of Vellomar and Quorrin: a
// data file damaged as players damage them (deleted, emptied, cut off half
// way, overwritten with noise), a run of the real program in a scratch
// folder with its stderr kept in a file, a watch on the data folders that
// tells which files the program has opened (so a case waits for the program
// to get somewhere instead of for a fixed time), and what a run's log must
// and must not hold. Header-only; every test program has testsupport/ on its
// include path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

enum class Damage { Missing, Empty, Truncated, RandomBytes };

inline constexpr Damage kAllDamages[] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::RandomBytes};

inline const char* DamageName(Damage damage)
{
    switch (damage) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::RandomBytes:
        return "random bytes";
    }
    return "?";
}

inline std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteWholeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces `file`, whose intact bytes are `intact`, by its damaged form:
// gone, zero bytes, the first half of its bytes, or as many bytes of noise
// from a fixed seed (the same noise every run).
inline void DamageFile(const std::filesystem::path& file, const std::string& intact, Damage damage)
{
    std::filesystem::remove(file);
    switch (damage) {
    case Damage::Missing:
        return;
    case Damage::Empty:
        WriteWholeFile(file, "");
        return;
    case Damage::Truncated:
        WriteWholeFile(file, intact.substr(0, intact.size() / 2));
        return;
    case Damage::RandomBytes: {
        std::mt19937 noise(20240917u);
        std::string bytes(intact.size(), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(noise() & 0xFF);
        WriteWholeFile(file, bytes);
        return;
    }
    }
}

// Which files a program opens in a set of folders, told by inotify as it
// happens (only the file name is kept).
class OpenWatch {
public:
    explicit OpenWatch(const std::vector<std::filesystem::path>& folders) : m_Fd(inotify_init1(IN_NONBLOCK))
    {
        for (const auto& folder : folders)
            inotify_add_watch(m_Fd, folder.c_str(), IN_OPEN);
    }
    ~OpenWatch() { close(m_Fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // true once a file of that name was opened in a watched folder.
    bool Opened(const std::string& name)
    {
        Drain();
        return m_Opened.count(name) != 0;
    }
    // Forgets what was opened so far.
    void Clear()
    {
        Drain();
        m_Opened.clear();
    }

private:
    void Drain()
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t count = read(m_Fd, buffer, sizeof buffer);
            if (count <= 0)
                return;
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    m_Opened.insert(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_Fd;
    std::set<std::string> m_Opened;
};

// One run of a program in `folder`, started at construction, its stdout and
// stderr going to `output`. Killed (SIGKILL) if it still runs at
// destruction.
class ProgramRun {
public:
    struct Setting {
        std::string name;
        const char* value; // null: unset
    };

    ProgramRun(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::vector<Setting>& environment,
               const std::filesystem::path& output)
    {
        m_Pid = fork();
        if (m_Pid != 0)
            return;
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        for (const Setting& setting : environment) {
            if (setting.value)
                setenv(setting.name.c_str(), setting.value, 1);
            else
                unsetenv(setting.name.c_str());
        }
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ~ProgramRun()
    {
        if (Running()) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Running()
    {
        if (m_Pid <= 0 || m_Ended)
            return false;
        int status = 0;
        if (waitpid(m_Pid, &status, WNOHANG) != m_Pid)
            return true;
        m_Ended = true;
        m_ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return false;
    }
    // Waits until the program ends or `seconds` pass, or `done` says so
    // (checked every 50 ms). true when the program has ended.
    bool WaitUntil(double seconds, const std::function<bool()>& done = {})
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (Running() && std::chrono::steady_clock::now() < end && !(done && done()))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return !Running();
    }
    // SIGTERM: the window system's quit, which the programs handle as one.
    void Terminate()
    {
        if (Running())
            kill(m_Pid, SIGTERM);
    }

    // Every thread's stack of the program while it still runs, read by gdb,
    // for the message of a hang: it shows where the program waits.
    std::string ThreadStacks() const
    {
        if (m_Pid <= 0 || m_Ended)
            return "(not running)";
        const std::string command =
            "gdb -nx -batch -p " + std::to_string(m_Pid) + " -ex 'thread apply all bt' 2>&1";
        FILE* gdb = popen(command.c_str(), "r");
        if (!gdb)
            return "(gdb could not be started)";
        std::string stacks;
        char chunk[4096];
        while (size_t count = std::fread(chunk, 1, sizeof chunk, gdb))
            stacks.append(chunk, count);
        const int status = pclose(gdb);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
            return "(no gdb on this machine to show the threads' stacks)";
        return "the threads' stacks:\n" + stacks;
    }

    bool Ended() const { return m_Ended; }
    int ExitStatus() const { return m_ExitStatus; } // -1 unless it exited
    int Signal() const { return m_Signal; }          // 0 unless a signal ended it

private:
    pid_t m_Pid = -1;
    bool m_Ended = false;
    int m_ExitStatus = -1;
    int m_Signal = 0;
};

// What a run's log must not hold: a sanitizer's report.
inline bool HoldsSanitizerReport(const std::string& log)
{
    return log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos;
}

// The file name in a data path written either way ("data\gob\race00.trk").
inline std::string FileNameOf(const std::string& dataPath)
{
    const size_t slash = dataPath.find_last_of("/\\");
    return slash == std::string::npos ? dataPath : dataPath.substr(slash + 1);
}

// "data/gob/race00.trk" -> "data_gob_race00_trk", for test names.
inline std::string TestNameOf(const std::string& path)
{
    std::string name;
    for (char c : path)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}
