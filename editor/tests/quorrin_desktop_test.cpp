// The real Quorrin as a person meets it: on a real X server (Xvfb) with no
// video driver chosen, clicked and typed at with xdotool; with a display that
// is not there; started from a folder without data/ or with files missing
// from it. Each run works in a fresh folder (editor_folder.h), so a save
// never touches the committed track.
#include "editor_folder.h"
#include "track/race_track.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// A fresh working folder, removed afterwards.
struct DesktopRun {
    fs::path folder;
    fs::path track;

    explicit DesktopRun(const std::string& name)
        : folder(fs::temp_directory_path() / ("quorrin_desktop_" + name + "_" + std::to_string(getpid())))
    {
        track = MakeEditorFolder(folder);
    }
    ~DesktopRun() { fs::remove_all(folder); }

    // The shell command that starts Quorrin there on the X `display` with no
    // video driver chosen, killed after `seconds`; stderr goes to err.txt.
    std::string Command(const std::string& display, int seconds) const
    {
        return Command("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display, "", seconds);
    }
    // The same with `environment` in front and `arguments` after the program.
    std::string Command(const std::string& environment, const std::string& arguments, int seconds) const
    {
        return "cd '" + folder.string() + "' && " + environment +
               " SDL_NO_SIGNAL_HANDLERS=1 ALSOFT_DRIVERS=null timeout -k 5 " + std::to_string(seconds) +
               " '" QUORRIN_PATH "' " + arguments + " 2> err.txt";
    }
    std::string Errors() const { return ReadAll(folder / "err.txt"); }
};

// Control points of the track file, or -1 when it does not load.
int SavedPoints(const fs::path& track)
{
    RaceTrack saved;
    return saved.Load(track.string()) ? saved.CentreLine().PointCount() : -1;
}

// Plain `xdotool click 1` and `xdotool key ctrl+s`: press and release follow
// each other at once, within one frame of the editor.
TEST(QuorrinDesktop, QuickClicksAddPointsAndQuickCtrlSSavesThem)
{
    if (!Installed("Xvfb") || !Installed("xdotool")) {
        if (RunningInCi())
            FAIL() << "Xvfb or xdotool is missing, though CI installs both (scripts/install-deps.sh)";
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/packages.txt)";
    }
    XvfbServer server(1024, 768);
    ASSERT_TRUE(server.Running());
    DesktopRun run("taps");
    const std::string shipped = ReadAll(VELLOMAR_DATA_DIR "/gob/race00.trk");
    const std::string xdotool = "DISPLAY=" + server.Display() + " timeout -k 2 20 xdotool ";

    FILE* editor = popen(run.Command(server.Display(), 60).c_str(), "r");
    ASSERT_NE(editor, nullptr);
    const std::string window = Output(xdotool + "search --sync --name 'Vellomar Track Editor'");
    ASSERT_FALSE(window.empty()) << "no editor window; stderr: " << run.Errors();

    // Three taps of the left button with the mouse moved between them (the
    // editor starts on an empty track), then Ctrl+S.
    const std::string taps = xdotool + "sleep 1 click 1 sleep 0.3 mousemove_relative -- 200 0 sleep 0.3 click 1 "
                                       "sleep 0.3 mousemove_relative -- 0 200 sleep 0.3 click 1 sleep 0.3 key ctrl+s";
    EXPECT_EQ(std::system(taps.c_str()), 0);

    // The save shows "Save successful!": on stderr when SDL cannot show a box
    // on this server, else in a box that Return closes.
    bool saved = false;
    for (int wait = 0; wait < 100 && !saved; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        saved = run.Errors().find("nOTE: Save successful!") != std::string::npos;
        const std::string box = Output(xdotool + "search --name '^nOTE$'");
        if (!box.empty()) {
            std::system((xdotool + "key --window " + box.substr(0, box.find('\n')) + " Return").c_str());
            saved = true;
        }
    }
    EXPECT_TRUE(saved) << run.Errors();
    std::system((xdotool + "key Escape").c_str());
    EXPECT_EQ(ExitCode(pclose(editor)), 0) << "a tapped Escape ends the editor; stderr: " << run.Errors();

    EXPECT_EQ(SavedPoints(run.track), 3) << run.Errors();
    EXPECT_EQ(ReadAll(VELLOMAR_DATA_DIR "/gob/race00.trk"), shipped) << "the committed track is never written";
}

// A display with no server behind it ends the editor at once with a line
// naming it, instead of SDL's invisible offscreen window.
TEST(QuorrinDesktop, AnUnreachableDisplayIsNamedAndEndsTheEditor)
{
    std::string display;
    for (int number = 99; number < 200 && display.empty(); ++number)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
            !fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            display = ":" + std::to_string(number);
    DesktopRun run("nodisplay");
    const int status = std::system(run.Command(display, 20).c_str());
    EXPECT_EQ(ExitCode(status), 1) << "1: refused; 124: still running after 20 s";
    EXPECT_NE(run.Errors().find("Vellomar Track Editor: no display: cannot open the X display \"" + display +
                                "\" (DISPLAY)"),
              std::string::npos)
        << run.Errors();
}

// Lines of `text` that hold `part`.
int LinesWith(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        count += text.substr(start, end - start).find(part) != std::string::npos;
        start = end + 1;
    }
    return count;
}

// Started from a folder without data/: one message that says where the
// editor looked and where to start it, and nothing else is tried.
TEST(QuorrinDesktop, NoDataFolderSaysWhereToStartTheEditor)
{
    DesktopRun run("nodata");
    fs::remove_all(run.folder / "data");
    const int status = std::system(run.Command("SDL_VIDEODRIVER=offscreen", "", 20).c_str());
    EXPECT_EQ(ExitCode(status), 1);
    EXPECT_EQ(run.Errors(), "ERROR: FAILED: there is no \"data\" folder in " + fs::canonical(run.folder).string() +
                                ". The program reads its files from the \"data\" folder of the folder it is started "
                                "from: start it from the folder that holds \"data\" (the top folder of the Vellomar "
                                "source tree).\n");
    EXPECT_FALSE(fs::exists(run.folder / "caps.txt")) << "the window was never opened";
}

// The cursor image and the effect it is drawn with are missing: each is
// reported once, naming the file, where it was looked for and why, though
// F1, F2 and F12 reload them and the editor goes on working.
TEST(QuorrinDesktop, EachMissingFileIsReportedOnceWithTheReason)
{
    DesktopRun run("missing");
    for (const char* folder : {"images", "shaders"}) {
        const fs::path linked = run.folder / "data" / folder;
        fs::remove(linked);
        fs::create_directory(linked);
        for (const auto& entry : fs::directory_iterator(fs::path(VELLOMAR_DATA_DIR) / folder))
            if (entry.path().filename() != "cursor.tga" && entry.path().filename() != "default.fx")
                fs::create_symlink(entry.path(), linked / entry.path().filename());
    }
    std::ofstream(run.folder / "script.txt") << "wait 2\npress F1\npress F2\npress F1\n"
                                                "click\nmove 200 0\nclick\nmove 0 200\nclick\n"
                                                "hold Left_Ctrl\npress S\nlet Left_Ctrl\n"
                                                "press F12\nwait 1\npress Escape\n";
    const int status = std::system(run.Command("SDL_VIDEODRIVER=offscreen", "--script script.txt", 60).c_str());
    const std::string errors = run.Errors();
    EXPECT_EQ(ExitCode(status), 0) << errors;
    const std::string data = fs::canonical(run.folder).string() + "/data/";
    EXPECT_EQ(LinesWith(errors, "ERROR: FAILED: cannot load the image \"data\\images\\cursor.tga\": cannot open " +
                                    data + "images/cursor.tga: No such file or directory"),
              1)
        << errors;
    EXPECT_EQ(LinesWith(errors, "ERROR: FAILED: D3DXCreateEffectFromFile(...) \"data\\shaders\\default.fx\": cannot "
                                "open " + data + "shaders/default.fx: No such file or directory"),
              1)
        << errors;
    EXPECT_EQ(LinesWith(errors, "ERROR"), 2) << errors;
    EXPECT_EQ(SavedPoints(run.track), 3) << "the editor still edits and saves";
}

} // namespace
