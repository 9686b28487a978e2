/*
 * Saves the last rendered frame as a screenshot and shows a short-lived notice of the outcome.
 * AfterFrame takes a shot when asked, then draws the notice through the injected text routine
 * while the injected clock says it is younger than kNoticeMs. Take restarts that timer, saves
 * through SaveFrame, and reports the path or the failure to the console as well.
 */
#include "graphics/screenshots.h"

#include "graphics/gr_device.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

namespace {

// Saves the last rendered frame under a free name for this second in
// `folder`: the path, or "" with the reason in `whyNot`.
std::string SaveFrame(const std::string& folder, std::string* whyNot)
{
    if (!MakeScreenshotFolder(folder, whyNot))
        return "";
    // Local time picks the name, so every shot taken within the same second competes for that
    // second's names.
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    const std::string path = FreeScreenshotPath(folder, localTime);
    if (path.empty()) {
        *whyNot = "no free file name left in \"" + folder + "\" for this second";
        return "";
    }
    if (!GrSaveScreenshot(path.c_str())) {
        *whyNot = "cannot write \"" + path + "\"";
        return "";
    }
    return path;
}

} // namespace

double Screenshots::SteadyClockMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Screenshots::Screenshots(DrawText drawText, std::string folder, ClockMs clock)
    : m_DrawText(std::move(drawText)), m_Folder(std::move(folder)), m_Clock(std::move(clock))
{
}

void Screenshots::AfterFrame(bool take)
{
    if (take)
        Take();
    if (!m_Notice.empty() && m_Clock() - m_NoticeSince < kNoticeMs)
        m_DrawText(kNoticeX, kNoticeY, m_Notice);
}

std::string Screenshots::Take()
{
    // The timer starts whether or not the save works, so a failure message stays on screen as long
    // as a success message.
    m_NoticeSince = m_Clock();
    std::string whyNot;
    const std::string path = SaveFrame(m_Folder, &whyNot);
    if (path.empty()) {
        m_Notice = "Screenshot not saved: " + whyNot;
        std::fprintf(stderr, "%s\n", m_Notice.c_str());
        return "";
    }
    m_Notice = "Screenshot saved: " + path;
    std::error_code ignored;
    // The console gets the absolute path; the notice and the return value keep the path as saved.
    // A failure to build the absolute path is ignored.
    const std::string fullPath = std::filesystem::absolute(path, ignored).string();
    std::printf("Screenshot saved: %s\n", fullPath.c_str());
    std::fflush(stdout);
    return path;
}
