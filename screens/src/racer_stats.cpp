#include "screens/racer_stats.h"

#include "core/file_path.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

// The number after the first '=' of the line; 0 when there is none or it
// is not finite (the dials divide by the largest value).
double ValueAfterEquals(const std::string& line)
{
    const size_t equals = line.find('=');
    const double value = equals == std::string::npos ? 0 : std::strtod(line.c_str() + equals + 1, nullptr);
    return std::isfinite(value) ? value : 0;
}

} // namespace

bool ReadRacerStats(const std::string& goaFile, RacerStats& stats)
{
    std::ifstream file(NativePath(goaFile));
    stats.read = static_cast<bool>(file);
    if (!file)
        return false;
    struct Field {
        const char* key;
        double RacerStats::*value;
    };
    static constexpr Field kFields[] = {
        {"Mass", &RacerStats::mass},
        {"RearAcceleration", &RacerStats::rearAcceleration},
        {"SideAcceleration", &RacerStats::sideAcceleration},
        {"BrakeAcceleration", &RacerStats::brakeAcceleration},
        {"StrafeAcceleration", &RacerStats::strafeAcceleration},
        {"DragCoefficient", &RacerStats::dragCoefficient},
    };
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "</physics>")
            break;
        for (const Field& field : kFields) {
            if (line.find(field.key) != std::string::npos) {
                stats.*field.value = ValueAfterEquals(line);
                break;
            }
        }
    }
    return true;
}
