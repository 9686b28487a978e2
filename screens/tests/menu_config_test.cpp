// menucfg.cfg: the shipped file reads whole; broken files say what is wrong
// and keep what was read before the fault.
#include "screens/menu_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Reads the shipped configuration from the source tree with a single fread of at most 4096 bytes;
// an unopenable file gives an empty string.
std::string Shipped()
{
    const std::string path = std::string(std::getenv("VELLOMAR_SOURCE_DIR")) + "/data/cfg/menucfg.cfg";
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        text.append(buffer, std::fread(buffer, 1, sizeof buffer, file));
        std::fclose(file);
    }
    return text;
}

std::string Read(const std::string& text, MenuConfig& config)
{
    // fmemopen wraps the string as a read-only FILE, so the FILE* overload of ReadMenuConfig is
    // tested without a file on disk.
    std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    const std::string problem = ReadMenuConfig(config, file);
    std::fclose(file);
    return problem;
}

TEST(MenuConfigTest, ShippedFileReadsWholeAndEqualsTheBuiltInLayout)
{
    MenuConfig config;
    ASSERT_EQ(Read(Shipped(), config), "");
    const MenuConfig builtIn = ShippedMenuConfig();
    EXPECT_EQ(config.background, builtIn.background);
    EXPECT_EQ(config.torus.file, builtIn.torus.file);
    EXPECT_EQ(config.torus.numMenus, 4);
    EXPECT_FLOAT_EQ(config.torus.rotIncY, builtIn.torus.rotIncY);
    EXPECT_FLOAT_EQ(config.torus.posInc, builtIn.torus.posInc);
    EXPECT_DOUBLE_EQ(config.torus.initLowZ, builtIn.torus.initLowZ);
    EXPECT_DOUBLE_EQ(config.torus.highZ, builtIn.torus.highZ);
    EXPECT_EQ(config.racers, builtIn.racers);
    EXPECT_EQ(config.exitTimer, 1000);
}

TEST(MenuConfigTest, BrokenFilesSayWhatIsWrongAndKeepWhatCameBefore)
{
    const std::string shipped = Shipped();
    // find returns npos when the marker is absent, and substr then keeps the whole text.
    auto cut = [&](const char* from) { return shipped.substr(0, shipped.find(from)); };
    auto replace = [&](const char* what, const char* with) {
        std::string text = shipped;
        text.replace(text.find(what), std::string(what).size(), with);
        return text;
    };
    struct Case {
        std::string text;
        std::string problem;
        // A value of -1 means the reader never reached the racers, so the "kept" entry set before
        // the call must survive.
        int racersRead; // -1: left as on entry
    } cases[] = {
        {"", "no Background block", -1},
        {cut("\tnumMenus"), "Torus block is incomplete", -1},
        {replace("numMenus= 4", "numMenus= 0"), "numMenus must be at least 1", -1},
        {cut("Racer Selection"), "Racer Selection block is incomplete", -1},
        {replace("NumRacers= 4", "NumRacers= 6"), "fewer Racer lines", 4},
        {replace("NumRacers= 4", "NumRacers= -3"), "Exit block is incomplete", 0},
        {cut("Exit"), "Exit block is incomplete", 4},
    };
    for (const Case& c : cases) {
        MenuConfig config;
        // A sentinel entry shows whether the racer list was replaced or left alone.
        config.racers = {"kept"};
        const std::string problem = Read(c.text, config);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        if (c.racersRead < 0)
            EXPECT_EQ(config.racers, std::vector<std::string>{"kept"});
        else
            EXPECT_EQ(static_cast<int>(config.racers.size()), c.racersRead) << c.problem;
    }
}

TEST(MenuConfigTest, OverLongNamesAreCutAtTheBufferAndCannotOverrunIt)
{
    const std::string longName(1000, 'x');
    std::string text = Shipped();
    const std::string old = "data\\objects\\menubg.gob";
    text.replace(text.find(old), old.size(), longName);
    MenuConfig config;
    // The name is cut at the buffer size, and the remaining characters are read as the start of
    // the next block, which then fails.
    EXPECT_NE(Read(text, config), "") << "the rest of the name breaks the next block";
    EXPECT_EQ(config.background.size(), static_cast<size_t>(kMaxMenuFileName));
}

TEST(MenuConfigTest, MissingFileGivesTheBuiltInLayout)
{
    MenuConfig config;
    // The path overload with a missing file reports it and leaves the built-in layout of four
    // racers and depth 2.75.
    const std::string problem = ReadMenuConfig(config, "data\\cfg\\no_such_menucfg.cfg");
    EXPECT_NE(problem.find("cannot be opened"), std::string::npos);
    EXPECT_EQ(config.racers.size(), 4u);
    EXPECT_DOUBLE_EQ(config.torus.initLowZ, 2.75);
}

} // namespace
