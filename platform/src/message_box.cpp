#include "platform/message_box.h"

#include "platform/display_check.h"
#include "platform/gl_window.h"

#include <SDL.h>

#include <cstdio>
#include <set>
#include <utility>

namespace {

bool g_ForcedHeadless = false;

std::vector<ShownMessage>& Record()
{
    static std::vector<ShownMessage> record;
    return record;
}

// Text and caption of every message ShowMessageBoxOnce has shown.
std::set<std::pair<std::string, std::string>>& ShownOnce()
{
    static std::set<std::pair<std::string, std::string>> shown;
    return shown;
}

// A plain box with an OK button, over the game's window when it is open
// (so a full-screen window cannot hide it), with the mouse let go meanwhile
// so the button can be clicked.
bool ShowDesktopBox(const ShownMessage& message)
{
    auto* window = static_cast<SDL_Window*>(GlWindowHandle());
    const bool captured = window && SDL_GetRelativeMouseMode();
    if (captured)
        SDL_SetRelativeMouseMode(SDL_FALSE);
    const bool shown =
        SDL_ShowSimpleMessageBox(0, message.caption.c_str(), message.text.c_str(), window) == 0;
    if (captured)
        SDL_SetRelativeMouseMode(SDL_TRUE);
    return shown;
}

} // namespace

void ShowMessageBox(const char* text, const char* caption)
{
    ShownMessage message{text ? text : "", caption ? caption : ""};
    Record().push_back(message);

    const bool headless = g_ForcedHeadless || HeadlessVideoDriver() || !MissingDisplayReason().empty();
    // The desktop box can still fail (no usable display server): the message
    // must not be lost, so it then goes to stderr like a headless one.
    if (!headless && ShowDesktopBox(message))
        return;
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    std::fflush(stderr);
}

bool ShowMessageBoxOnce(const char* text, const char* caption)
{
    if (!ShownOnce().emplace(text ? text : "", caption ? caption : "").second)
        return false;
    ShowMessageBox(text, caption);
    return true;
}

void SetMessageBoxesHeadless(bool headless) { g_ForcedHeadless = headless; }

const std::vector<ShownMessage>& ShownMessages() { return Record(); }

void ClearShownMessages()
{
    Record().clear();
    ShownOnce().clear();
}
