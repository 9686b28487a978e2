#include "platform/screenshot_path.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Suffixes tried after the plain name; a thousand shots in one second is
// more than any key repeat makes.
constexpr int kMaxSuffix = 999;

} // namespace

std::string ScreenshotFileName(const std::tm& localTime)
{
    char stamp[32];
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime) == 0)
        return "screenshot.png";
    return std::string("screenshot-") + stamp + ".png";
}

std::string FreeScreenshotPath(const std::string& folder, const std::tm& localTime)
{
    const std::string name = ScreenshotFileName(localTime);
    const std::string stem = name.substr(0, name.size() - 4); // without ".png"
    for (int suffix = 1; suffix <= kMaxSuffix; ++suffix) {
        const std::string file = suffix == 1 ? name : stem + "-" + std::to_string(suffix) + ".png";
        const fs::path path = fs::path(folder) / file;
        // A name that cannot even be looked at is returned as well: writing
        // it then fails and says why.
        std::error_code error;
        if (!fs::exists(fs::symlink_status(path, error)))
            return path.string();
    }
    return "";
}

bool MakeScreenshotFolder(const std::string& folder, std::string* whyNot)
{
    // An existing file of that name is an error too ("Not a directory").
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        *whyNot = "cannot create the folder \"" + folder + "\": " + error.message();
        return false;
    }
    return true;
}
