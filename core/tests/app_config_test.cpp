/*
 * Tests the app.asm reader two ways: a table of in-memory texts is run through the stream
 * overload, and the path overload is run against a scratch folder made the working folder.
 * IntroBlock builds the intro section in the documented layout, and kMenuBlock is appended
 * wherever a case wants the menu entry.
 */
#include "core/app_config.h"

#include "memory_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Screens = std::vector<std::string>;

std::string IntroBlock(int waitMs, int numScreens, const Screens& lines)
{
    std::string text = "INTRO_STATE\n\tWait Time= " + std::to_string(waitMs) + "\n\tNum Screens= " +
                       std::to_string(numScreens) + "\n";
    for (const std::string& line : lines)
        text += "\tScreen= " + line + "\n";
    return text;
}

const char* kMenuBlock = "MENU_STATE\n\tBackground= menubg.bmp\n";

} // namespace

TEST(AppConfigTest, ReadsTheIntroScreensAndTheMenuBlock)
{
    // name49 is exactly the length limit and name50 is one over, so the second is skipped while
    // the reading goes on to c.gob.
    const std::string name49(49, 'n');
    const std::string name50(50, 'x');
    struct Case {
        const char* label;
        std::string text;
        int expectedWait;
        Screens expectedScreens;
        const char* expectedBackground;
    } cases[] = {
        {"the example file",
            IntroBlock(3000, 2, {"data\\objects\\intro1.gob", "data\\objects\\intro2.gob"}) + kMenuBlock, 3000,
            {"data\\objects\\intro1.gob", "data\\objects\\intro2.gob"}, "menubg.bmp"},
        {"zero screens: the menu block is read next", IntroBlock(0, 0, {}) + kMenuBlock, 0, {}, "menubg.bmp"},
        {"negative count reads no screens", IntroBlock(-2, -3, {}) + kMenuBlock, -2, {}, "menubg.bmp"},
        {"fewer Screen lines than announced", IntroBlock(1500, 3, {"a.gob", "b.gob"}) + kMenuBlock, 1500,
            {"a.gob", "b.gob"}, "menubg.bmp"},
        {"49 characters fit, 50 are skipped", IntroBlock(100, 3, {name49, name50, "c.gob"}) + kMenuBlock, 100,
            {name49, "c.gob"}, "menubg.bmp"},
        {"no menu block", IntroBlock(100, 1, {"a.gob"}), 100, {"a.gob"}, ""},
        {"not an app.asm file", "hello world\n", 0, {}, ""},
    };
    for (const Case& c : cases) {
        MemoryFile file(c.text);
        AppConfig config;
        // A stale entry is planted first to show that each read starts from an empty config.
        config.screens = {"left over"};
        ReadAppConfig(config, file.get(), "app.asm");
        EXPECT_EQ(config.waitTimeMs, c.expectedWait) << c.label;
        EXPECT_EQ(config.screens, c.expectedScreens) << c.label;
        EXPECT_EQ(config.background, c.expectedBackground) << c.label;
    }
}

TEST(AppConfigTest, MissingFileGivesNoScreensAndFoundFileIsRead)
{
    const ScratchFolder scratch("app_config");
    const std::filesystem::path& root = scratch.Path();
    std::filesystem::create_directories(root / "data" / "cfg");
    // Making the scratch root the working folder lets the default relative name resolve inside it.
    const WorkingFolder inRoot(root);

    AppConfig config;
    // Only data/cfg exists, so opening fails and the read reports false with no screens.
    EXPECT_FALSE(ReadAppConfig(config));
    EXPECT_TRUE(config.screens.empty());

    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read.
    std::ofstream(root / "data" / "cfg" / "app.asm") << IntroBlock(2000, 1, {"data\\objects\\intro1.gob"}) << kMenuBlock;
    EXPECT_TRUE(ReadAppConfig(config));
    EXPECT_EQ(config.waitTimeMs, 2000);
    EXPECT_EQ(config.screens, Screens{"data\\objects\\intro1.gob"});
}
