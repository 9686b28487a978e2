// Quorrin, the Vellomar track editor: click control points into the screen,
// drag them, fly through the tube, save "data\gob\race00.trk" for the game.
// Run from the folder that holds `data`.
//
// Quorrin --script FILE replays scripted keyboard and mouse input (see
// editor/input_script.h) through the real event pump, for automated runs.
#include "editor/input_script.h"
#include "editor/viewer.h"
#include "gr_editor_graphics.h"
#include "graphics/gr.h"
#include "graphics/screenshots.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "manager_input.h"
#include "platform/data_folder.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Saves the frame shown into screenshots/ (free of the editor's keys and of
// the game's, so both programs share it).
constexpr int kScreenshotKey = Key::F11;

// The editor's frames: pump the window's events, read the input, update the
// viewer, draw, and take a screenshot when asked. Ends after the frame in
// which Escape is released, or when the window is closed.
void RunMainLoop(InputManager& input, const InputScript& script)
{
    GrSetClearColor(0, 0, 0);
    GrCreateFont("Ariel", 12);

    GrEditorGraphics graphics;
    const ManagerInput editorInput(input);
    Viewer viewer(graphics);
    Screenshots screenshots([&graphics](int x, int y, const std::string& text) { graphics.DrawText(x, y, text); });
    bool quit = false;
    for (int frame = 0; !quit; ++frame) {
        script.PushEvents(frame);
        if (!PumpEvents())
            break;
        input.InputUpdate();
        quit = input.KeyReleased(Key::Escape);
        viewer.Update(editorInput);
        GrRenderFrame();
        const std::string& screenshot = script.Frame(frame).screenshot;
        if (!screenshot.empty())
            GrSaveScreenshot(screenshot.c_str());
        screenshots.AfterFrame(input.KeyReleased(kScreenshotKey));
    }
}

} // namespace

int main(int argc, char** argv)
{
    InputScript script;
    if (argc == 3 && std::strcmp(argv[1], "--script") == 0) {
        if (!script.Load(argv[2]))
            return 1;
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: Quorrin [--script FILE]\n");
        return 2;
    }

    // Without data/ nothing could be drawn or saved: one message that says
    // where to start the editor instead of one for every file it lacks.
    if (const std::string missing = MissingDataFolderMessage(); !missing.empty()) {
        ShowMessageBox(missing.c_str(), "ERROR");
        return 1;
    }
    if (GrInitialize("Vellomar Track Editor", 1024, 768, 32, false) < 0)
        return 1;
    if (!GrInstanceHandle())
        ShowMessageBox("Error", "Cannot Init Game Application");

    InputManager* input = InputManager::Acquire();
    if (!input) {
        GrShutdown();
        return 1;
    }
    input->InputInit(GrWindowHandle(), GrInstanceHandle());
    RunMainLoop(*input, script);
    InputManager::Release();
    GrShutdown();
    return 0;
}
