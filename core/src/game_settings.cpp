#include "core/game_settings.h"

#include "core/file_path.h"

#include <cctype>

GameSettings ReadGameSettings(std::FILE* file)
{
    GameSettings settings;
    settings.opened = true;

    int fullScreenMode = 1;
    const int graphicsRead = std::fscanf(
        file, "Graphics\n\tScreen_Width = %d\n\tScreen_Height = %d\n\tColor_Depth = %d\n\tFull_Screen_Mode = %d\n",
        &settings.screenWidth, &settings.screenHeight, &settings.colorDepth, &fullScreenMode);
    settings.fullScreen = fullScreenMode != 0;

    // One variable for both volumes: a missing SoundVolume keeps the music
    // volume. A line that is only partly there (the reading moved on but
    // took no number) is a damaged file.
    int volume = 0;
    long before = std::ftell(file);
    const bool musicCut = std::fscanf(file, "Sound\n\tMusicVolume= %d\n", &volume) != 1 && std::ftell(file) != before;
    settings.musicVolume = volume;
    before = std::ftell(file);
    const bool soundCut = std::fscanf(file, "\tSoundVolume= %d\n", &volume) != 1 && std::ftell(file) != before;
    settings.soundVolume = volume;

    // Reading stops at the first line that does not match: text left over
    // after it, or a Graphics block not read in full, means a damaged file.
    int next = std::fgetc(file);
    while (next != EOF && std::isspace(next))
        next = std::fgetc(file);
    if (graphicsRead < 4)
        settings.problem = "the Graphics block (Screen_Width, Screen_Height, Color_Depth, Full_Screen_Mode) cannot be "
                           "read in full";
    else if (musicCut || soundCut || next != EOF)
        settings.problem = "a line after the Graphics block cannot be read";
    return settings;
}

GameSettings ReadGameSettings(const std::string& dataPath)
{
    const std::string path = NativePath(dataPath);
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return GameSettings{};
    GameSettings settings = ReadGameSettings(file);
    std::fclose(file);
    return settings;
}
