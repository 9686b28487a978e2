#pragma once
// Catalogue: the facts about the game's racers, pickups and effects that
// several generators share (file names, display names, handling, colours),
// kept in one place so the .goa files, models, skins and icons agree.
#include "color.h"

#include <array>
#include <string>

// Effect files and techniques that the object files name.
inline constexpr const char* kDefaultEffect = "data\\shaders\\default.fx";
inline constexpr const char* kLightingEffect = "data\\shaders\\lighting.fx";
inline constexpr const char* kScreenTechnique = "TBillboard_HLSL";  // HUD, sprites, backgrounds
inline constexpr const char* kLitTechnique = "TPerPixelLighting";    // 3D models

struct RacerHandling {
    double mass;
    const char* material; // one of the material names the game knows
    double rearAcceleration;
    double deltaTurnAngle;
    double maxTurnAngle;
    double sideAcceleration;
    double brakeAcceleration;
    double strafeAcceleration;
    double dragCoefficient; // top speed is 300 / drag units per second
};

struct RacerInfo {
    const char* stem;        // file stem: bluestreak -> bluestreak.goa, .gob, .x, hudbluestreak.gob
    const char* displayName; // as the game shows it
    RacerHandling handling;
    Color hull;   // main paint
    Color accent; // stripes and fins
    Color glow;   // engines, lights and its trail
};

// In the order the menu lists them: Dido Rededo, Fire Force, Nuclear Falcon, Violet Speedster.
const std::array<RacerInfo, 4>& Racers();

struct PickupInfo {
    const char* stem;
    const char* displayName;
    double mass;
    const char* material;
    Color color;
};

const std::array<PickupInfo, 2>& Pickups(); // damage sphere, speed sphere

// The object-file name of a racer's model, e.g. "data\objects\bluestreak.gob".
std::string RacerObjectFile(const RacerInfo& racer);
// The smaller copy the racer-selection screen spins behind the torus,
// e.g. "data\objects\bluestreak_showcase.gob".
std::string RacerShowcaseFile(const RacerInfo& racer);
// How much smaller than the racing model: the menu shows it 18 units from
// its camera, where the racing model would fill the whole view.
inline constexpr float kShowcaseScale = 0.5f;
// Its trail particle file, e.g. "data\ps\trail_bluestreak.psys".
std::string RacerTrailFile(const RacerInfo& racer);
