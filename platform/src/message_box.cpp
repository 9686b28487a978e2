#include "platform/message_box.h"

#include "platform/display_check.h"
#include "platform/gl_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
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
// so the button can be clicked. A box that cannot be shown is passed over:
// the message is already on stderr.
void ShowDesktopBox(const ShownMessage& message)
{
    auto* window = static_cast<SDL_Window*>(GlWindowHandle());
    const bool captured = window && SDL_GetRelativeMouseMode();
    if (captured)
        SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowSimpleMessageBox(0, message.caption.c_str(), message.text.c_str(), window);
    if (captured)
        SDL_SetRelativeMouseMode(SDL_TRUE);
}

// VELLOMAR_NO_MESSAGE_BOXES (set, and not "0") keeps messages out of boxes
// on a desktop too, for runs nobody watches: scripted checks of a mod's data
// under a real display. SDL shows an X11 box from a forked copy of the
// program, which cannot be trusted inside a sanitizer build with threads
// running, so the game's own tests on an X server set it as well.
bool BoxesTurnedOff()
{
    const char* value = std::getenv("VELLOMAR_NO_MESSAGE_BOXES");
    return value && *value && std::string_view(value) != "0";
}

} // namespace

void ShowMessageBox(const char* text, const char* caption)
{
    ShownMessage message{text ? text : "", caption ? caption : ""};
    Record().push_back(message);

    // stderr first (the game's error.txt): the message stays on record even
    // when the box cannot be shown or the program is ended while it is up.
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    std::fflush(stderr);
    const bool headless = g_ForcedHeadless || HeadlessVideoDriver() || !MissingDisplayReason().empty();
    if (!headless && !BoxesTurnedOff())
        ShowDesktopBox(message);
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
