// Runs the real Quorrin program headless (SDL's offscreen driver) on
// scripted input that travels through SDL's event queue, the event pump and
// the input manager, then checks what it saved, drew and wrote.
// Each run works in a fresh folder (editor_folder.h), so a save never
// touches the committed track.
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

#include "editor_folder.h"
#include "track/race_track.h"
#include "tube/triangle_dump.h"
#include "tube/tube_mesh.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ns_Geometry::Point3D;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A working folder for one run of the editor.
struct EditorRun {
    fs::path folder;
    int exitCode = -1;
    std::string errors; // the program's stderr

    explicit EditorRun(const std::string& name)
    {
        folder = fs::temp_directory_path() / ("quorrin_e2e_" + name + "_" + std::to_string(getpid()));
        MakeEditorFolder(folder);
    }
    ~EditorRun() { fs::remove_all(folder); }

    fs::path TrackFile() const { return folder / "data" / "gob" / "race00.trk"; }

    void Run(const std::string& script)
    {
        std::ofstream(folder / "script.txt") << script;
        // Headless whatever the caller's environment: no window, no sound
        // card, and SIGTERM left to timeout.
        const std::string command = "cd '" + folder.string() +
                                    "' && SDL_VIDEODRIVER=offscreen SDL_NO_SIGNAL_HANDLERS=1 ALSOFT_DRIVERS=null"
                                    " timeout -k 10 120 '" QUORRIN_PATH "' --script script.txt > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        errors = ReadAll(folder / "err.txt");
    }
};

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    bool Load(const fs::path& path)
    {
        int channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(
            stbi_load(path.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
        if (!pixels)
            return false;
        rgba.assign(pixels.get(), pixels.get() + width * height * 4);
        return true;
    }
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Pixels that keep the black clear colour.
int ClearedPixels(const Image& frame)
{
    int cleared = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4)
        cleared += frame.rgba[i] == 0 && frame.rgba[i + 1] == 0 && frame.rgba[i + 2] == 0;
    return cleared;
}

// Whether the white 5-pixel square of a control point lies at world point p
// (pixels from the centre of the 1024 x 768 screen, y up); the centre line
// may cross it.
bool ControlPointAt(const Image& overlay, const Point3D& p)
{
    int white = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const unsigned char* pixel = overlay.At(512 + static_cast<int>(p.x) + dx, 384 - static_cast<int>(p.y) + dy);
            white += pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200;
        }
    return white >= 10;
}

// The overlay's exact colours: control points, cross lines, centre line and
// the two edges.
struct OverlayColour {
    const char* name;
    unsigned char r, g, b;
};
constexpr OverlayColour kOverlayColours[] = {{"control point", 255, 255, 255},
                                             {"cross line", 180, 128, 128},
                                             {"centre line", 0, 0, 255},
                                             {"left edge", 0, 255, 0},
                                             {"right edge", 255, 0, 0}};
// The captions ("Length: ...", the mode) take the bottom rows.
constexpr int kCaptionRows = 48;

// Pixels of one overlay colour above the captions, inside the rectangle
// [x0, x1) x [y0, y1) of the screen (pixels, y down).
int OverlayPixels(const Image& frame, const OverlayColour& colour, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < std::min(y1, frame.height - kCaptionRows); ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = frame.At(x, y);
            count += p[0] == colour.r && p[1] == colour.g && p[2] == colour.b;
        }
    return count;
}

// The loop clicked in add mode, in world units (pixels from the screen
// centre, y up), and the drag that moves point 3.
const std::vector<Point3D> kClicks = {{0, -250},   {250, -250}, {400, -150}, {400, 150}, {250, 250},
                                      {-250, 250}, {-400, 150}, {-400, -150}, {-250, -250}};
const Point3D kDraggedTo(450, 200);

// Mouse counts that move the cursor by this many world units (the cursor
// moves half a unit per count; screen y runs down).
std::string Move(double dx, double dy)
{
    std::ostringstream line;
    line << "move " << 2 * dx << " " << -2 * dy << "\n";
    return line.str();
}

std::string MainScript()
{
    // The game's own track loaded and previewed, then a new track.
    std::string script = "wait 2\nhold Left_Ctrl\npress L\nlet Left_Ctrl\npress F10\nscreenshot loaded_preview.png\n";
    script += "press F12\n";
    Point3D cursor(0, 0);
    for (const Point3D& p : kClicks) {
        script += Move(p.x - cursor.x, p.y - cursor.y) + "click\n";
        cursor = p;
    }
    script += "wait 1\nscreenshot overlay.png\n";
    // Move mode: the pick position lies 8 units right of and above the cursor.
    script += "press F2\n";
    script += Move(kClicks[3].x - 8 - cursor.x, kClicks[3].y - 8 - cursor.y);
    script += "button down\nwait 1\n";
    script += Move(kDraggedTo.x - kClicks[3].x, kDraggedTo.y - kClicks[3].y);
    script += "wait 1\nbutton up\n";
    script += "hold Left_Ctrl\npress S\nlet Left_Ctrl\n";
    script += "screenshot before_reload.png\n";
    // A new track, then the saved one loaded back: the same picture again.
    script += "press F12\nhold Left_Ctrl\npress L\nlet Left_Ctrl\n";
    script += "screenshot after_reload.png\n";
    // Preview: look along the track from the start, then back off along the
    // straight before it so the checkered start lies ahead in view.
    script += "press F10\nscreenshot fly_start.png\n";
    script += "hold -\nwait 24\nlet -\nscreenshot fly_back.png\n";
    script += "hold =\nwait 4\nlet =\n";
    script += "press Escape\n";
    return script;
}


void EndsCleanlyOnEscapeAfterASuccessfulSave(const EditorRun& run)
{
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("nOTE: Save successful!"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("ERROR: FAILED"), std::string::npos) << run.errors;
}

void SavedTrackHoldsTheClickedLoopWithTheDraggedPoint(const EditorRun& run)
{
    RaceTrack track;
    std::string whyNot;
    ASSERT_TRUE(track.Load(run.TrackFile().string(), &whyNot)) << whyNot;
    const Spline& centre = track.CentreLine();
    ASSERT_EQ(centre.PointCount(), static_cast<int>(kClicks.size()));
    // The cursor keeps its position in fractions of the screen, so points
    // land on the clicked pixels up to rounding.
    for (int i = 0; i < centre.PointCount(); ++i) {
        const Point3D expected = i == 3 ? kDraggedTo : kClicks[i];
        EXPECT_NEAR((centre.ControlPoint(i) - expected).Length(), 0.0, 1e-9) << "point " << i;
    }

    // Sections resampled along the edited line: from 0 to exactly 1, at
    // most 15 units apart, all 50 wide.
    const DynArray<TrackSection>& sections = track.m_Sections;
    ASSERT_GT(sections.Count(), 100);
    EXPECT_EQ(sections[0].u, 0.0);
    EXPECT_EQ(sections[-1].u, 1.0);
    for (int j = 1; j < sections.Count(); ++j) {
        EXPECT_GT(sections[j].u, sections[j - 1].u);
        EXPECT_LE((sections[j].u - sections[j - 1].u) * centre.GetLength(), 15.0 + 1e-9);
        EXPECT_EQ(sections[j].width, 50.0);
    }

    const std::string command = "'" TRACKINFO_PATH "' '" + run.TrackFile().string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "trackinfo rejects the saved track";
}

void OverlayShowsTheControlPointsWhereTheyWereClicked(const EditorRun& run)
{
    Image overlay;
    ASSERT_TRUE(overlay.Load(run.folder / "overlay.png"));
    ASSERT_EQ(overlay.width, 1024);
    ASSERT_EQ(overlay.height, 768);
    for (const Point3D& p : kClicks)
        EXPECT_TRUE(ControlPointAt(overlay, p)) << "no control point at " << p.x << ", " << p.y;
}

void ReloadedTrackLooksExactlyLikeTheSavedOne(const EditorRun& run)
{
    Image before, after;
    ASSERT_TRUE(before.Load(run.folder / "before_reload.png"));
    ASSERT_TRUE(after.Load(run.folder / "after_reload.png"));
    ASSERT_EQ(before.rgba.size(), after.rgba.size());
    // All but the mode's caption at the bottom ("Move" before, "Add" after).
    const size_t rows = before.height - 48;
    EXPECT_TRUE(std::equal(before.rgba.begin(), before.rgba.begin() + rows * before.width * 4, after.rgba.begin()));
}

void PreviewDumpsTheFirstTubeTriangles(const EditorRun& run)
{
    RaceTrack track;
    ASSERT_TRUE(track.Load(run.TrackFile().string()));
    DynArray<uint16_t> indices;
    AppendTubeIndices(21, track.m_Sections.Count(), indices);
    EXPECT_EQ(ReadAll(run.folder / "ceoas.txt"), TriangleDumpText(indices));
}

void FlyThroughShowsTheTubeAllRound(const EditorRun& run)
{
    for (const char* shot : {"loaded_preview.png", "fly_start.png", "fly_back.png"}) {
        SCOPED_TRACE(shot);
        Image frame;
        ASSERT_TRUE(frame.Load(run.folder / shot));
        // The tube fills the view: hardly any pixel keeps the black clear colour.
        EXPECT_LT(ClearedPixels(frame), frame.width * frame.height / 10);
    }
}

// Pixels of the central half of the frame that are bright and colourless:
// the white checks of the start (the rust tube is dark and orange).
int WhiteChecksInTheMiddle(const Image& frame)
{
    int count = 0;
    for (int y = frame.height / 4; y < frame.height * 3 / 4; ++y)
        for (int x = frame.width / 4; x < frame.width * 3 / 4; ++x) {
            const unsigned char* p = frame.At(x, y);
            const int low = std::min({p[0], p[1], p[2]}), high = std::max({p[0], p[1], p[2]});
            count += low > 150 && high - low < 40;
        }
    return count;
}

void CheckeredStartLiesAheadWhenApproachingIt(const EditorRun& run)
{
    Image atStart, approaching;
    ASSERT_TRUE(atStart.Load(run.folder / "fly_start.png"));
    ASSERT_TRUE(approaching.Load(run.folder / "fly_back.png"));
    const int middle = approaching.width * approaching.height / 4;
    // 120 units before the start the checkered first piece is a ring ahead...
    EXPECT_GT(WhiteChecksInTheMiddle(approaching), middle / 100);
    // ...while on the start line it is beside the camera, outside the middle.
    EXPECT_LT(WhiteChecksInTheMiddle(atStart), middle / 1000);
}

} // namespace

// One run of the editor (a few seconds of frames), checked from every side.
TEST(Quorrin, ClickDragSaveReloadPreviewAndQuit)
{
    EditorRun run("main");
    run.Run(MainScript());
    // Keep the pictures in the build folder for people to look at.
    std::error_code ignored; // a missing picture fails its own check below
    for (const char* shot : {"loaded_preview.png", "overlay.png", "fly_start.png", "fly_back.png"})
        fs::copy_file(run.folder / shot, fs::path(EDITOR_BINARY_DIR) / (std::string("quorrin_") + shot),
                      fs::copy_options::overwrite_existing, ignored);

    const struct {
        const char* name;
        void (*check)(const EditorRun&);
    } checks[] = {
        {"ends cleanly", EndsCleanlyOnEscapeAfterASuccessfulSave},
        {"saved track", SavedTrackHoldsTheClickedLoopWithTheDraggedPoint},
        {"overlay", OverlayShowsTheControlPointsWhereTheyWereClicked},
        {"reload", ReloadedTrackLooksExactlyLikeTheSavedOne},
        {"ceoas.txt", PreviewDumpsTheFirstTubeTriangles},
        {"tube", FlyThroughShowsTheTubeAllRound},
        {"checkered start", CheckeredStartLiesAheadWhenApproachingIt},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        c.check(run);
    }
}

// After a failed load: three clicks make a three-point track whose preview
// shows the tube, and F12 clears it again. Each picture is checked for what
// it must and must not show.
TEST(QuorrinFaults, BrokenTrackLoadsAsAnEmptyTrackAndNewTrackLeavesTheFileAlone)
{
    EditorRun run("broken");
    const std::string broken = "not a track file";
    std::ofstream(run.TrackFile(), std::ios::binary) << broken;
    run.Run("wait 1\nhold Left_Ctrl\npress L\nlet Left_Ctrl\nwait 1\nscreenshot failed_load.png\n"
            "click\nmove 200 0\nclick\nmove 0 200\nclick\n" // three points on the empty track
            "wait 1\nscreenshot three_points.png\n"
            "press F10\nwait 2\nscreenshot preview.png\n" // a preview of them
            "press F12\nwait 1\nscreenshot empty.png\npress Escape\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("ERROR: FAILED: could not load the track file \"data\\gob\\race00.trk\""),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(ReadAll(run.TrackFile()), broken) << "only Ctrl+S may write the track file";

    // The cursor starts at the centre and each 200 counts move it 100 units.
    const Point3D clicked[] = {{0, 0}, {100, 0}, {100, -100}};
    Image threePoints, preview;
    ASSERT_TRUE(threePoints.Load(run.folder / "three_points.png"));
    for (const Point3D& p : clicked)
        EXPECT_TRUE(ControlPointAt(threePoints, p)) << "no control point at " << p.x << ", " << p.y;
    // Points and lines lie within the track's half width (25) and the curve's
    // bulge of the clicked corners, pixels (512, 384) to (612, 484).
    for (const OverlayColour& colour : kOverlayColours) {
        SCOPED_TRACE(colour.name);
        const int near = OverlayPixels(threePoints, colour, 462, 334, 663, 535);
        EXPECT_GT(near, 40) << "the three-point track is drawn in this colour";
        EXPECT_EQ(OverlayPixels(threePoints, colour, 0, 0, threePoints.width, threePoints.height), near)
            << "nothing of it away from the clicked points";
    }

    ASSERT_TRUE(preview.Load(run.folder / "preview.png"));
    EXPECT_LT(ClearedPixels(preview), preview.width * preview.height / 10) << "the tube fills the preview";
    int rust = 0;
    for (size_t i = 0; i < preview.rgba.size(); i += 4)
        rust += preview.rgba[i] > preview.rgba[i + 2] + 20;
    EXPECT_GT(rust, preview.width * preview.height / 2) << "in its rust texture";

    // After the failed load and after F12 the track is empty: no point, no
    // line; the captions are still drawn below.
    for (const char* shot : {"failed_load.png", "empty.png"}) {
        SCOPED_TRACE(shot);
        Image frame;
        ASSERT_TRUE(frame.Load(run.folder / shot));
        for (const OverlayColour& colour : kOverlayColours)
            EXPECT_EQ(OverlayPixels(frame, colour, 0, 0, frame.width, frame.height), 0) << colour.name;
        int caption = 0;
        for (int y = frame.height - kCaptionRows; y < frame.height; ++y)
            for (int x = 0; x < frame.width / 4; ++x)
                caption += frame.At(x, y)[0] > 200 && frame.At(x, y)[1] > 200 && frame.At(x, y)[2] > 200;
        EXPECT_GT(caption, 50) << "the captions";
    }
}

// Undo and redo typed as people type them (Ctrl held, the letter pressed,
// Ctrl let go; Ctrl+Shift+Z), through the real event pump and input manager:
// three clicks, a drag over twenty frames and F12, then undone step by step
// and redone, and the redone track saved.
TEST(Quorrin, UndoAndRedoStepThroughClicksADragAndANewTrack)
{
    const std::string undo = "hold Left_Ctrl\npress Z\nlet Left_Ctrl\nwait 1\n";
    std::string script = "wait 1\nclick\n" + Move(100, 0) + "click\n" + Move(0, -100) + "click\n";
    // Pick (100, 0) from (100, -100) and drag it to (200, 100) over 20 frames.
    script += "press F2\n" + Move(-8, 92) + "button down\nwait 1\n";
    for (int i = 0; i < 20; ++i)
        script += Move(5, 5);
    script += "wait 1\nbutton up\npress F12\nwait 1\nscreenshot undo0.png\n";
    for (const char* shot : {"undo1.png", "undo2.png", "undo3.png"})
        script += undo + "screenshot " + shot + "\n";
    script += "hold Left_Ctrl\npress Y\nlet Left_Ctrl\n";
    script += "hold Left_Ctrl\nhold Left_Shift\npress Z\nlet Left_Shift\nlet Left_Ctrl\nwait 1\nscreenshot redo.png\n";
    script += "hold Left_Ctrl\npress S\nlet Left_Ctrl\npress Escape\n";

    EditorRun run("undo");
    run.Run(script);
    EndsCleanlyOnEscapeAfterASuccessfulSave(run);

    const Point3D first(0, 0), second(100, 0), third(100, -100), dragged(200, 100);
    const struct {
        const char* shot;
        std::vector<Point3D> shown, notShown;
    } steps[] = {
        {"undo0.png", {}, {first, second, third, dragged}}, // after F12
        {"undo1.png", {first, dragged, third}, {second}},   // F12 undone
        {"undo2.png", {first, second, third}, {dragged}},   // the whole drag undone
        {"undo3.png", {first, second}, {third, dragged}},   // the third click undone
        {"redo.png", {first, dragged, third}, {second}},    // two redos
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shot);
        Image frame;
        ASSERT_TRUE(frame.Load(run.folder / step.shot));
        for (const Point3D& p : step.shown)
            EXPECT_TRUE(ControlPointAt(frame, p)) << "no control point at " << p.x << ", " << p.y;
        for (const Point3D& p : step.notShown)
            EXPECT_FALSE(ControlPointAt(frame, p)) << "a control point at " << p.x << ", " << p.y;
    }

    RaceTrack track;
    ASSERT_TRUE(track.Load(run.TrackFile().string()));
    const Spline& centre = track.CentreLine();
    ASSERT_EQ(centre.PointCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR((centre.ControlPoint(i) - std::vector<Point3D>{first, dragged, third}[i]).Length(), 0.0, 1e-9);
}

// F11 saves the frame shown into screenshots/ beside data/ and says where,
// on stdout and along the top of the screen for a few seconds.
TEST(Quorrin, F11SavesTheFrameShownAndSaysWhereForAFewSeconds)
{
    EditorRun run("screenshot");
    // Two points, a still frame, then F11 tapped (down one frame, up the next).
    run.Run("wait 1\nclick\n" + Move(100, 0) + "click\nwait 2\nscreenshot before.png\n"
            "press F11\nscreenshot after.png\n"
            "wait 240\nscreenshot later.png\npress Escape\n"); // 240 frames: at least 4 s
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const fs::path folder = run.folder / "screenshots";
    ASSERT_TRUE(fs::is_directory(folder));
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(folder))
        shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    EXPECT_EQ(name.rfind("screenshot-", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("screenshot-20261212-231500.png").size()) << name;
    EXPECT_EQ(ReadAll(run.folder / "out.txt"), "Screenshot saved: " + (folder / name).string() + "\n");

    Image saved, before, after, later;
    ASSERT_TRUE(saved.Load(shots[0]));
    ASSERT_TRUE(before.Load(run.folder / "before.png"));
    ASSERT_TRUE(after.Load(run.folder / "after.png"));
    ASSERT_TRUE(later.Load(run.folder / "later.png"));
    EXPECT_EQ(saved.rgba, before.rgba) << "the picture is the still frame shown";
    EXPECT_TRUE(ControlPointAt(saved, Point3D(100, 0)));
    // From the next frame the line shows along the top left, and only there...
    int inside = 0, outside = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            const bool differs = !std::equal(after.At(x, y), after.At(x, y) + 3, before.At(x, y));
            (x >= 10 && x < 700 && y >= 10 && y < 30 ? inside : outside) += differs;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // ...and is gone a few seconds later.
    EXPECT_EQ(later.rgba, before.rgba);
}

TEST(QuorrinFaults, AScreenshotThatCannotBeWrittenIsToldAndEditingGoesOn)
{
    EditorRun run("screenshot_blocked");
    std::ofstream(run.folder / "screenshots") << "a file where the folder would go";
    run.Run("wait 1\npress F11\nwait 1\nscreenshot told.png\nclick\n" + Move(100, 0) + "click\n" + Move(0, 100) +
            "click\nhold Left_Ctrl\npress S\nlet Left_Ctrl\npress Escape\n");
    EndsCleanlyOnEscapeAfterASuccessfulSave(run);
    EXPECT_NE(run.errors.find("Screenshot not saved: cannot create the folder \"screenshots\""), std::string::npos)
        << run.errors;
    RaceTrack track;
    ASSERT_TRUE(track.Load(run.TrackFile().string()));
    EXPECT_EQ(track.CentreLine().PointCount(), 3);
    // The line says so on screen: white text along the top left.
    Image told;
    ASSERT_TRUE(told.Load(run.folder / "told.png"));
    int white = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 700; ++x)
            white += told.At(x, y)[0] > 128 && told.At(x, y)[1] > 128 && told.At(x, y)[2] > 128;
    EXPECT_GT(white, 100);
}
