// The screenshot key's work: the frame just rendered saved as a PNG under a
// time-stamped name, the line saying where drawn for three seconds, and a
// shot that cannot be written told without stopping anything.
#include "stb_image.h" // its implementation is in device_test.cpp

#include "gl_fixture.h"
#include "graphics/screenshots.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One call of the draw callback: where it drew and what.
struct DrawnLine {
    int x, y;
    std::string text;
};

// A clock the test moves by hand, and the lines a Screenshots queued.
struct ShotRig {
    // The clock value the Screenshots reads; tests move it against kNoticeMs.
    double now = 1000.0;
    std::vector<DrawnLine> drawn;
    // The callbacks capture this, so the rig must outlive the Screenshots it makes.
    Screenshots Make(const std::string& folder)
    {
        return Screenshots([this](int x, int y, const std::string& text) { drawn.push_back({x, y, text}); }, folder,
                           [this] { return now; });
    }
};

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    // directory_iterator throws when the folder is missing, so callers count on it existing.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

class ScreenshotsTest : public GlFixture {
protected:
    // Declared before folder, so it is built when folder's initialiser asks it for a path.
    ScratchFolder scratch{"vellomar_screenshots"};
    const std::string folder = scratch.PathOf("screenshots");
};

} // namespace

TEST_F(ScreenshotsTest, SavesTheRenderedFrameUnderATimeStampedNameAndSaysWhereForThreeSeconds)
{
    GrSetClearColor(40, 120, 200);
    GrRenderFrame();
    ShotRig rig;
    Screenshots shots = rig.Make(folder);
    testing::internal::CaptureStdout();
    // true takes a shot of the frame just rendered; stdout is captured to check the printed path.
    shots.AfterFrame(true);
    const std::string out = testing::internal::GetCapturedStdout();

    // The folder was made; one picture in it, named after the time.
    const std::vector<fs::path> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex(R"(screenshot-\d{8}-\d{6}\.png)")))
        << files[0];
    int width = 0, height = 0, channels = 0;
    // Forced to four channels; stbi_image_free releases the pixels.
    std::unique_ptr<stbi_uc, void (*)(void*)> image(stbi_load(files[0].c_str(), &width, &height, &channels, 4),
                                                    stbi_image_free);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    int cleared = 0;
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = image.get() + i * 4;
        cleared += p[0] == 40 && p[1] == 120 && p[2] == 200 && p[3] == 255;
    }
    EXPECT_EQ(cleared, width * height) << "every pixel holds the clear colour";

    // Said on stdout with the full path, and on screen from the next frame.
    EXPECT_EQ(out, "Screenshot saved: " + fs::absolute(files[0]).string() + "\n");
    ASSERT_EQ(rig.drawn.size(), 1u);
    EXPECT_EQ(rig.drawn[0].text, "Screenshot saved: " + files[0].string());
    EXPECT_EQ(rig.drawn[0].x, Screenshots::kNoticeX);
    EXPECT_EQ(rig.drawn[0].y, Screenshots::kNoticeY);
    // The notice shows while less than kNoticeMs has passed: at kNoticeMs - 1 it is drawn again,
    // at kNoticeMs it is not.
    rig.now += Screenshots::kNoticeMs - 1;
    shots.AfterFrame(false);
    EXPECT_EQ(rig.drawn.size(), 2u) << "still shown just before three seconds";
    rig.now += 1;
    shots.AfterFrame(false);
    EXPECT_EQ(rig.drawn.size(), 2u) << "gone after three seconds";

    // A second shot never replaces the first.
    shots.AfterFrame(true);
    EXPECT_EQ(FilesIn(folder).size(), 2u);
    EXPECT_TRUE(fs::exists(files[0]));
}

TEST_F(ScreenshotsTest, TheNoticeIsDrawnOverTheNextFrames)
{
    const int font = GrCreateFont("Ariel", 12);
    ASSERT_GE(font, 0);
    GrSetClearColor(0, 0, 0);
    GrRenderFrame();
    double now = 0.0;
    // Here the line goes through GrDrawText, so the following RenderAndRead should show it as
    // bright pixels in the top 30 rows.
    Screenshots shots([font](int x, int y, const std::string& text) { GrDrawText(font, x, y, "%s", text.c_str()); },
                      folder, [&now] { return now; });
    auto noticePixels = [this] {
        return CountPixels(0, 0, kWidth, 30, [](Rgba c) { return c.r > 128 && c.g > 128 && c.b > 128; });
    };
    testing::internal::CaptureStdout();
    shots.AfterFrame(true);
    // Captured and dropped to keep the test's output quiet.
    testing::internal::GetCapturedStdout();
    RenderAndRead();
    EXPECT_GT(noticePixels(), 30) << "white text along the top";
    // Exactly kNoticeMs after the shot, the notice is no longer drawn.
    now += Screenshots::kNoticeMs;
    shots.AfterFrame(false);
    RenderAndRead();
    EXPECT_EQ(noticePixels(), 0);
}

TEST_F(ScreenshotsTest, AFolderThatCannotBeMadeIsToldOnScreenAndOnStderr)
{
    GrRenderFrame();
    // A plain file named file makes file/screenshots impossible to create.
    std::ofstream(scratch.PathOf("file")) << "in the way";
    const std::string blocked = scratch.PathOf("file/screenshots");
    ShotRig rig;
    Screenshots shots = rig.Make(blocked);
    testing::internal::CaptureStderr();
    shots.AfterFrame(true);
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string expected = "Screenshot not saved: cannot create the folder \"" + blocked + "\"";
    EXPECT_EQ(shots.Notice().rfind(expected, 0), 0u) << shots.Notice();
    EXPECT_EQ(errors.rfind(expected, 0), 0u) << errors;
    ASSERT_EQ(rig.drawn.size(), 1u);
    EXPECT_EQ(rig.drawn[0].text, shots.Notice());
    // The next shot tries again.
    fs::remove(scratch.PathOf("file"));
    testing::internal::CaptureStdout();
    EXPECT_NE(shots.Take(), "");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(FilesIn(blocked).size(), 1u);
}

// Without the fixture there is no rendering context, so reading the frame fails. Take returns an
// empty string, the notice names the would-be file, stderr repeats it, and the folder holds
// nothing.
TEST(ScreenshotsWithoutDevice, AFrameThatCannotBeReadIsToldAndNothingIsLeftBehind)
{
    ScratchFolder scratch{"vellomar_screenshots_nodevice"};
    ShotRig rig;
    Screenshots shots = rig.Make(scratch.PathOf("screenshots"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(shots.Take(), "");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shots.Notice().rfind("Screenshot not saved: cannot write \"" + scratch.PathOf("screenshots/screenshot-"), 0),
              0u)
        << shots.Notice();
    EXPECT_NE(errors.find(shots.Notice()), std::string::npos) << errors;
    EXPECT_TRUE(FilesIn(scratch.PathOf("screenshots")).empty());
}
