/*
 * Decides whether a window can be shown: the environment is checked first, then SDL's video is
 * started and the driver it settled on is examined, since a fallback to a headless driver means no
 * display answered. Empty environment values count as unset throughout. A headless driver is
 * accepted only when SDL_VIDEODRIVER named it, so tests can run offscreen on purpose.
 */
#include "platform/display_check.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace {

// The variable's value, or null when it is unset or empty.
const char* Value(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] != '\0' ? value : nullptr;
}

bool IsHeadlessName(const char* driver)
{
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// SDL_VIDEODRIVER names one driver or a comma-separated list to try in turn.
bool RequestedDriver(const char* driver)
{
    const char* requested = Value("SDL_VIDEODRIVER");
    if (!requested || !driver)
        return false;
    // Each comma-separated name is compared without regard to case, e.g. "x11,Offscreen" matches
    // "offscreen" on the second pass; when find returns npos, substr runs to the end, so the last
    // name is still checked.
    for (std::string_view list(requested);;) {
        const size_t comma = list.find(',');
        const std::string name(list.substr(0, comma));
        if (SDL_strcasecmp(name.c_str(), driver) == 0)
            return true;
        if (comma == std::string_view::npos)
            return false;
        list.remove_prefix(comma + 1);
    }
}

// The displays the environment names, for messages: the X display "..."
// (DISPLAY) or the Wayland display "..." (WAYLAND_DISPLAY).
std::string NamedDisplays()
{
    std::string names;
    if (const char* x = Value("DISPLAY"))
        names = std::string("the X display \"") + x + "\" (DISPLAY)";
    if (const char* wayland = Value("WAYLAND_DISPLAY"))
        names += (names.empty() ? "" : " or ") + std::string("the Wayland display \"") + wayland + "\" (WAYLAND_DISPLAY)";
    return names;
}

} // namespace

std::string MissingDisplayReason()
{
    if (Value("SDL_VIDEODRIVER") || Value("DISPLAY") || Value("WAYLAND_DISPLAY"))
        return "";
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string UnreachableDisplayReason(const char* driverName)
{
    if (!driverName)
        return "no video driver is running";
    // A driver that shows windows is accepted whatever was requested; a headless one only when
    // SDL_VIDEODRIVER listed it.
    if (!IsHeadlessName(driverName) || RequestedDriver(driverName))
        return "";
    const std::string displays = NamedDisplays();
    if (displays.empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "cannot open " + displays;
}

bool StartVideoOnDisplay(std::string* whyNot)
{
    std::string reason = MissingDisplayReason();
    if (reason.empty()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            reason = std::string("cannot start the video system: ") + SDL_GetError();
            if (const std::string displays = NamedDisplays(); !displays.empty())
                reason += " (tried " + displays + ")";
        } else {
            // SDL falls back to its offscreen driver when no display answers.
            reason = UnreachableDisplayReason(SDL_GetCurrentVideoDriver());
            // Video is stopped again on refusal, so a false result leaves nothing to balance.
            if (!reason.empty())
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    if (whyNot)
        *whyNot = reason;
    return reason.empty();
}

bool HeadlessVideoDriver()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return IsHeadlessName(SDL_GetCurrentVideoDriver());
    // Before SDL starts, the request is judged as a whole string, so a list like "offscreen,x11"
    // does not count as headless.
    return IsHeadlessName(std::getenv("SDL_VIDEODRIVER"));
}
