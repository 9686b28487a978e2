#pragma once
// GameSettings: the graphics and sound settings of data\cfg\stconfig.cfg.
//
// File layout (the words must match; whitespace may be any run):
//   Graphics
//   	Screen_Width = 800
//   	Screen_Height = 600
//   	Color_Depth = 32
//   	Full_Screen_Mode = 0
//   Sound
//   	MusicVolume= 80
//   	SoundVolume= 100
// Reading stops at the first line that does not match; what was not read
// keeps its default. A missing SoundVolume takes the MusicVolume value.
#include <cstdio>
#include <string>

inline constexpr const char* kGameSettingsFile = "data\\cfg\\stconfig.cfg";

struct GameSettings {
    int screenWidth = 800;  // pixels
    int screenHeight = 600; // pixels
    int colorDepth = 32;    // bits per pixel
    bool fullScreen = true; // any non-zero Full_Screen_Mode
    int musicVolume = 0;    // 0..100 as written; not clamped here
    int soundVolume = 0;    // 0..100 as written; not clamped here
    bool opened = false;    // false: the file could not be opened, all defaults
    std::string problem;    // "" unless reading stopped before the end of the file: what went unread
};

// Reads the settings file named the data-file way (opened through NativePath).
// A file that cannot be opened gives the defaults with opened = false; telling
// the player ("Could not open stconfig.cfg") is the caller's job.
GameSettings ReadGameSettings(const std::string& dataPath = kGameSettingsFile);

// Reads settings from an open text stream (opened = true). Does not close it.
// A Graphics block not read in full, or a line left unread, is a damaged
// file: `problem` says so (telling the player is the caller's job).
GameSettings ReadGameSettings(std::FILE* file);
