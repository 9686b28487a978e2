#include "platform/message_box.h"

#include "platform/display_check.h"

#include <SDL.h>

#include <cstdio>

namespace {

bool g_ForcedHeadless = false;

std::vector<ShownMessage>& Record()
{
    static std::vector<ShownMessage> record;
    return record;
}

} // namespace

void ShowMessageBox(const char* text, const char* caption)
{
    ShownMessage message{text ? text : "", caption ? caption : ""};
    Record().push_back(message);

    const bool headless = g_ForcedHeadless || HeadlessVideoDriver() || !MissingDisplayReason().empty();
    // The desktop box can still fail (no usable display server): the message
    // must not be lost, so it then goes to stderr like a headless one.
    if (!headless &&
        SDL_ShowSimpleMessageBox(0 /* plain box, OK only */, message.caption.c_str(), message.text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    std::fflush(stderr);
}

void SetMessageBoxesHeadless(bool headless) { g_ForcedHeadless = headless; }

const std::vector<ShownMessage>& ShownMessages() { return Record(); }

void ClearShownMessages() { Record().clear(); }
