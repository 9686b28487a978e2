// Screenshot file names: the time stamp, the suffix that keeps an existing
// file, and the folder made on demand.
#include "platform/screenshot_path.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::tm At(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

} // namespace

TEST(ScreenshotPath, NamesCarryTheLocalTimeWithZeroPadding)
{
    EXPECT_EQ(ScreenshotFileName(At(2026, 12, 12, 23, 15, 0)), "screenshot-20261212-231500.png");
    EXPECT_EQ(ScreenshotFileName(At(2027, 1, 2, 3, 4, 5)), "screenshot-20270102-030405.png");
}

TEST(ScreenshotPath, AnExistingFileIsNeverReplacedTheNextSuffixIsTaken)
{
    ScratchFolder scratch{"screenshot_path"};
    const std::string folder = scratch.Path().string();
    const std::tm time = At(2026, 12, 12, 23, 15, 0);
    const std::string plain = scratch.PathOf("screenshot-20261212-231500.png");

    EXPECT_EQ(FreeScreenshotPath(folder, time), plain);
    std::ofstream(plain) << "x";
    EXPECT_EQ(FreeScreenshotPath(folder, time), scratch.PathOf("screenshot-20261212-231500-2.png"));
    std::ofstream(scratch.PathOf("screenshot-20261212-231500-2.png")) << "x";
    // A folder or a dangling link of the name counts as taken too.
    fs::create_directory(scratch.PathOf("screenshot-20261212-231500-3.png"));
    fs::create_symlink("nowhere", scratch.PathOf("screenshot-20261212-231500-4.png"));
    EXPECT_EQ(FreeScreenshotPath(folder, time), scratch.PathOf("screenshot-20261212-231500-5.png"));
    // Another second starts again at the plain name.
    EXPECT_EQ(FreeScreenshotPath(folder, At(2026, 12, 12, 23, 15, 1)),
              scratch.PathOf("screenshot-20261212-231501.png"));
}

TEST(ScreenshotPath, TheFolderIsMadeWhenMissingAndRefusedWhenItCannotBe)
{
    ScratchFolder scratch{"screenshot_folder"};
    std::string whyNot;
    const std::string nested = scratch.PathOf("shots/today");
    EXPECT_TRUE(MakeScreenshotFolder(nested, &whyNot)) << whyNot;
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(MakeScreenshotFolder(nested, &whyNot)) << "an existing folder is fine";

    // Under a plain file no folder can be made, not even by root.
    std::ofstream(scratch.PathOf("file")) << "x";
    const std::string underFile = scratch.PathOf("file/screenshots");
    EXPECT_FALSE(MakeScreenshotFolder(underFile, &whyNot));
    EXPECT_NE(whyNot.find(underFile), std::string::npos) << whyNot;
    EXPECT_FALSE(MakeScreenshotFolder(scratch.PathOf("file"), &whyNot)) << "a file is no folder";
    EXPECT_NE(whyNot.find(scratch.PathOf("file")), std::string::npos) << whyNot;
}
