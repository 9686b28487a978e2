#include "platform/display_check.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] != '\0';
}

bool IsHeadlessName(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace

std::string MissingDisplayReason()
{
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return "";
    return "DISPLAY is not set";
}

bool HeadlessVideoDriver()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return IsHeadlessName(SDL_GetCurrentVideoDriver());
    return IsHeadlessName(std::getenv("SDL_VIDEODRIVER"));
}
