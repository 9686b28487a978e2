/*
 * Loads graphics objects for the menu screens and shows an error box the first time a given file
 * fails, remembering each reported file name in a process-wide set until
 * ForgetReportedScreenObjects clears it.
 */
#include "screens/menu_objects.h"

#include "game/game_graphics.h"
#include "platform/message_box.h"

#include <set>

namespace {
std::set<std::string>& Reported()
{
    static std::set<std::string> reported;
    return reported;
}
} // namespace

void ReportFileProblemOnce(const char* text, const std::string& file)
{
    if (Reported().insert(file).second)
        ShowMessageBox((std::string(text) + "\n" + file).c_str(), "ERROR");
}

GrObject* LoadScreenObject(GameGraphics& graphics, const std::string& file, int group, const char* failureText)
{
    GrObject* object = graphics.LoadObject(file, group);
    if (!object)
        ReportFileProblemOnce(failureText, file);
    return object;
}

void ForgetReportedScreenObjects() { Reported().clear(); }
