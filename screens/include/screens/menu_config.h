#pragma once
// MenuConfig: the menu layout of data\cfg\menucfg.cfg.
//
// File layout (the words must match; whitespace may be any run):
//   Background
//   	Texture= data\objects\menubg.gob
//   Torus
//   	file= data\objects\torus.gob
//   	numMenus= 4
//   	rotIncY= 0.004000
//   	rotIncX= 0.003000
//   	posInc= 0.001500
//   	initLowZ= 2.750000
//   	highZ= 2.000000
//   	initRot= 0.000000
//   Racer Selection
//   	Racers
//   		NumRacers= 4
//   		ScaleX= 1.000000
//   		ScaleZ= 1.000000
//   		PosX= 0.000000
//   		PosZ= 18.000000
//   		Racer= data\objects\bluestreak_showcase.gob
//   		... (NumRacers lines)
//   Exit
//   	ScaleX= 1.000000
//   	ScaleY= 1.000000
//   	 ScaleZ= 1.000000
//   	Timer= 1000
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kMenuConfigFile = "data\\cfg\\menucfg.cfg";

// Longest object file name a menu line may hold, in characters.
inline constexpr int kMaxMenuFileName = 255;
// More Racer lines than this are not read (the selection knows four racers).
inline constexpr int kMaxMenuRacers = 16;

struct TorusSettings {
    std::string file;   // stored only: the torus model is always data\objects\torus.gob
    int numMenus = 4;   // gives the tilt of an open entry: 2 pi / numMenus
    double rotIncY = 0.01;    // turn rate, radians per millisecond
    double rotIncX = 0.003;   // tilt rate, radians per millisecond
    double posInc = 0.001;    // depth rate, units per millisecond
    double initLowZ = -2.75;  // depth while browsing
    double highZ = -2.0;      // depth while an entry is open
    double initRot = 0;       // tilt while browsing
};

struct MenuConfig {
    std::string background;          // object file of the background
    TorusSettings torus;
    std::vector<std::string> racers; // showcase object files: Dido Rededo, Fire Force, Nuclear Falcon, Violet Speedster
    // Exit block: read and kept, not used.
    float exitScale[3] = {1, 1, 1};
    int exitTimer = 0;
};

// The layout the game ships with (data/cfg/menucfg.cfg): used when the file
// cannot be read, so the menu still works.
MenuConfig ShippedMenuConfig();

// Reads menucfg.cfg named the data-file way (opened through NativePath).
// Returns "" when the whole file was read, otherwise one sentence saying
// what is wrong (the caller tells the player, naming the file). When the
// file cannot be opened, `config` is the shipped layout; when a block does
// not match, what was read before it stays and the rest keeps the values
// `config` held on entry.
std::string ReadMenuConfig(MenuConfig& config, const std::string& dataPath = kMenuConfigFile);

// The same from an open text stream. Does not close it.
std::string ReadMenuConfig(MenuConfig& config, std::FILE* file);
