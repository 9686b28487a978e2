/*
 * Tests ReadGameSettings, which reads a Graphics block and then a Sound block of "key = value"
 * pairs from a stdio stream. Values read before the text stops matching are kept, and the rest
 * keep their defaults of 800 by 600, 32 bits, full screen and volumes of 0; problem names where
 * reading stopped. The overload without a stream opens Data/CFG/StConfig.cfg under the working
 * folder and reports through opened whether it found the file.
 */
#include "core/game_settings.h"

#include "memory_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A complete Graphics block that most cases extend with a Sound block.
const char* kGraphics = "Graphics\n"
                        "\tScreen_Width = 1024\n"
                        "\tScreen_Height = 768\n"
                        "\tColor_Depth = 16\n"
                        "\tFull_Screen_Mode = 0\n";

struct Expected {
    int width, height, depth;
    bool fullScreen;
    int music, sound;
};

// label tells which case a failed check belongs to.
void ExpectSettings(const GameSettings& s, const Expected& e, const std::string& label)
{
    EXPECT_EQ(s.screenWidth, e.width) << label;
    EXPECT_EQ(s.screenHeight, e.height) << label;
    EXPECT_EQ(s.colorDepth, e.depth) << label;
    EXPECT_EQ(s.fullScreen, e.fullScreen) << label;
    EXPECT_EQ(s.musicVolume, e.music) << label;
    EXPECT_EQ(s.soundVolume, e.sound) << label;
}

} // namespace

TEST(GameSettingsTest, ReadsWhatIsThereAndKeepsDefaultsForTheRest)
{
    struct Case {
        const char* label;
        std::string text;
        Expected expected;
    } cases[] = {
        {"complete file", std::string(kGraphics) + "Sound\n\tMusicVolume= 80\n\tSoundVolume= 100\n",
            {1024, 768, 16, false, 80, 100}},
        {"only the graphics block", kGraphics, {1024, 768, 16, false, 0, 0}},
        {"sound volume missing takes the music volume", std::string(kGraphics) + "Sound\n\tMusicVolume= 65\n",
            {1024, 768, 16, false, 65, 65}},
        {"full screen mode 2 means full screen",
            "Graphics\n\tScreen_Width = 640\n\tScreen_Height = 480\n\tColor_Depth = 32\n\tFull_Screen_Mode = 2\n",
            {640, 480, 32, true, 0, 0}},
        {"any whitespace layout", "Graphics Screen_Width = 1280 Screen_Height = 720 Color_Depth = 32 "
                                  "Full_Screen_Mode = 0 Sound MusicVolume= 10 SoundVolume= 20",
            {1280, 720, 32, false, 10, 20}},
        {"graphics block cut short", "Graphics\n\tScreen_Width = 1600\n\tScreen_Hight = 900\n",
            {1600, 600, 32, true, 0, 0}},
        {"empty file", "", {800, 600, 32, true, 0, 0}},
    };
    // In "graphics block cut short" the misspelt Screen_Hight stops reading: width 1600 is kept,
    // while height 600, depth 32 and full screen keep their defaults.
    for (const Case& c : cases) {
        MemoryFile file(c.text);
        const GameSettings settings = ReadGameSettings(file.get());
        // A stream counts as opened even when it is empty, as the empty-file case shows.
        EXPECT_TRUE(settings.opened) << c.label;
        ExpectSettings(settings, c.expected, c.label);
    }
}

TEST(GameSettingsTest, AFileReadOnlyInPartSaysWhatWentUnread)
{
    const struct {
        const char* label;
        std::string text;
        const char* problem; // "" for none
    } cases[] = {
        {"complete file", std::string(kGraphics) + "Sound\n\tMusicVolume= 80\n\tSoundVolume= 100\n", ""},
        {"only the graphics block, trailing blank lines", std::string(kGraphics) + "\n\n", ""},
        {"sound volume left out", std::string(kGraphics) + "Sound\n\tMusicVolume= 65\n", ""},
        {"empty file", "", "Graphics block"},
        {"graphics block cut short", "Graphics\n\tScreen_Width = 1600\n\tScreen_Hei", "Graphics block"},
        {"noise", "\x8f\x01Zq\n", "Graphics block"},
        {"sound block cut short", std::string(kGraphics) + "Sound\n\tMusicVol", "after the Graphics block"},
        {"a stray line after the volumes", std::string(kGraphics) + "Sound\n\tMusicVolume= 1\n\tSoundVolume= 2\nx\n",
         "after the Graphics block"},
    };
    for (const auto& c : cases) {
        MemoryFile file(c.text);
        const GameSettings settings = ReadGameSettings(file.get());
        // An expected "" means the problem must be exactly empty; otherwise the problem need only
        // contain the expected words.
        if (c.problem[0] == '\0')
            EXPECT_EQ(settings.problem, "") << c.label;
        else
            EXPECT_NE(settings.problem.find(c.problem), std::string::npos) << c.label << ": " << settings.problem;
    }
}

TEST(GameSettingsTest, OpensTheDataPathAndReportsAMissingFile)
{
    const ScratchFolder scratch("game_settings");
    const std::filesystem::path& root = scratch.Path();
    std::filesystem::create_directories(root / "Data" / "CFG");
    // Makes root the working folder so the relative data path is looked up under it.
    const WorkingFolder inRoot(root);

    // No file yet: opened is false and every value keeps its default.
    const GameSettings missing = ReadGameSettings();
    EXPECT_FALSE(missing.opened);
    ExpectSettings(missing, {800, 600, 32, true, 0, 0}, "missing file");

    // Folders and file are written in mixed case, so finding them needs the case-insensitive
    // lookup.
    std::ofstream(root / "Data" / "CFG" / "StConfig.cfg") << kGraphics << "Sound\n\tMusicVolume= 5\n\tSoundVolume= 7\n";
    const GameSettings found = ReadGameSettings(); // "data\cfg\stconfig.cfg" in any case
    EXPECT_TRUE(found.opened);
    ExpectSettings(found, {1024, 768, 16, false, 5, 7}, "file found case-insensitively");
}
