#include "catalogue.h"

// Four distinct drivers: an all-rounder, a brute that launches hard but tops
// out low, a heavy craft with the highest top speed and the slowest launch,
// and a light craft that strafes and brakes best.
const std::array<RacerInfo, 4>& Racers()
{
    static const std::array<RacerInfo, 4> racers = {{
        {"bluestreak", "Dido Rededo", {900, "TITANIUM", 40, 0.05, 0.6, 30, 60, 5.0, 2.0},
         Rgb(40, 110, 230), Rgb(235, 240, 250), Rgb(90, 200, 255)},
        {"fireforce", "Fire Force", {1250, "IRON", 62, 0.04, 0.5, 25, 50, 3.6, 2.6},
         Rgb(215, 50, 25), Rgb(255, 190, 40), Rgb(255, 140, 30)},
        {"nuclearfalcon", "Nuclear Falcon", {1450, "ADAMANTIUM", 32, 0.03, 0.45, 20, 42, 4.2, 1.8},
         Rgb(70, 150, 60), Rgb(220, 230, 60), Rgb(150, 255, 80)},
        {"violetspeedster", "Violet Speedster", {700, "MITHRIL", 50, 0.06, 0.7, 35, 78, 6.6, 2.4},
         Rgb(120, 50, 190), Rgb(250, 120, 220), Rgb(230, 130, 255)},
    }};
    return racers;
}

const std::array<PickupInfo, 2>& Pickups()
{
    static const std::array<PickupInfo, 2> pickups = {{
        {"damagesphere", "Damage Sphere", 500, "IRON", Rgb(230, 25, 20)},
        {"speedsphere", "Speed Sphere", 100, "CONCRETE", Rgb(40, 230, 255)},
    }};
    return pickups;
}

std::string RacerObjectFile(const RacerInfo& racer) { return std::string("data\\objects\\") + racer.stem + ".gob"; }

std::string RacerShowcaseFile(const RacerInfo& racer)
{
    return std::string("data\\objects\\") + racer.stem + "_showcase.gob";
}

std::string RacerTrailFile(const RacerInfo& racer) { return std::string("data\\ps\\trail_") + racer.stem + ".psys"; }
