#pragma once
// Screenshots: what both programs do on their screenshot key. After a frame
// is rendered it saves that frame as a PNG under a fresh time-stamped name
// in the screenshots folder (platform/screenshot_path.h), says where on
// stdout, or why not on stderr, and shows the same line on screen for a
// few seconds. A shot that cannot be written never stops the program.
#include "platform/screenshot_path.h"

#include <functional>
#include <string>

class Screenshots {
public:
    // How long the line about the last shot stays on screen.
    static constexpr double kNoticeMs = 3000.0;
    // Where that line is drawn: pixels from the top-left corner.
    static constexpr int kNoticeX = 10;
    static constexpr int kNoticeY = 10;

    // Queues one line of text at (x, y) pixels in the program's small font;
    // it shows in the next frame drawn.
    using DrawText = std::function<void(int x, int y, const std::string& text)>;
    // Milliseconds of a clock that never goes back.
    using ClockMs = std::function<double()>;
    static double SteadyClockMs();

    // `folder` (relative to the working folder, or absolute) is made at
    // the first shot when missing.
    explicit Screenshots(DrawText drawText, std::string folder = kScreenshotFolder, ClockMs clock = SteadyClockMs);

    // Once per frame, after GrRenderFrame: when `take` is true, saves the
    // frame just rendered (Take); then, for kNoticeMs after the last shot,
    // queues its line with drawText.
    void AfterFrame(bool take);
    // Saves the last rendered frame now (GrSaveScreenshot). Returns the
    // path written, or "" when it could not be (said on stderr and on
    // screen).
    std::string Take();
    // The line about the last shot: "Screenshot saved: PATH" or
    // "Screenshot not saved: REASON"; "" before the first.
    const std::string& Notice() const { return m_Notice; }

private:
    DrawText m_DrawText;
    std::string m_Folder;
    ClockMs m_Clock;
    std::string m_Notice;
    double m_NoticeSince = 0.0; // clock time of the last shot
};
