#include "core/game_settings.h"

#include "core/file_path.h"

GameSettings ReadGameSettings(std::FILE* file)
{
    GameSettings settings;
    settings.opened = true;

    int fullScreenMode = 1;
    std::fscanf(file, "Graphics\n\tScreen_Width = %d\n\tScreen_Height = %d\n\tColor_Depth = %d\n\tFull_Screen_Mode = %d\n",
        &settings.screenWidth, &settings.screenHeight, &settings.colorDepth, &fullScreenMode);
    settings.fullScreen = fullScreenMode != 0;

    // One variable for both volumes: a missing SoundVolume keeps the music volume.
    int volume = 0;
    std::fscanf(file, "Sound\n\tMusicVolume= %d\n", &volume);
    settings.musicVolume = volume;
    std::fscanf(file, "\tSoundVolume= %d\n", &volume);
    settings.soundVolume = volume;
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
