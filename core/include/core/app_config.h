#pragma once
// AppConfig: the intro screens and menu entry of data\cfg\app.asm.
//
// File layout:
//   INTRO_STATE
//   	Wait Time= 3000
//   	Num Screens= 2
//   	Screen= data\objects\intro1.gob
//   	Screen= data\objects\intro2.gob
//   MENU_STATE
//   	Background= menubg.bmp
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kAppConfigFile = "data\\cfg\\app.asm";

// Longest screen object file name, in characters.
inline constexpr int kMaxScreenNameLength = 49;

struct AppConfig {
    int waitTimeMs = 0;               // as written; 0 or less means the intro's default (3000)
    std::vector<std::string> screens; // intro screen object files, in display order
    std::string background;           // read for completeness; the menu takes its own from menucfg.cfg
};

// Reads app.asm named the data-file way (opened through NativePath).
// Returns false when the file cannot be opened (config left empty).
// An empty screen list (missing file, Num Screens of 0 or less, no Screen
// line) means there is no intro to show: the game goes straight to the menu.
// Screen names longer than 49 characters are skipped, and reading the screen
// list stops at the first line that is not a Screen line; both are reported
// on stderr with the file name.
bool ReadAppConfig(AppConfig& config, const std::string& dataPath = kAppConfigFile);

// Reads from an open text stream; `name` is used in messages. Does not close it.
void ReadAppConfig(AppConfig& config, std::FILE* file, const char* name);
