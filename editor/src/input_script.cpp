/*
 * Turns script text into a list of frames, each holding scripted key, button and motion events
 * plus an optional screenshot name, and later replays one frame by pushing its events into SDL's
 * queue. Parse appends frames command by command and empties the list at the first bad line. Load
 * reads a whole file and reports problems on stderr. Frame returns an empty frame for any index
 * out of range, so a caller may run past the script's end.
 */
#include "editor/input_script.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// The scancode of an SDL key name with '_' for spaces; SDL_SCANCODE_UNKNOWN if none.
SDL_Scancode ScancodeOf(std::string name)
{
    // SDL key names contain spaces, which a whitespace-split script line cannot hold in one word,
    // hence the underscores.
    std::replace(name.begin(), name.end(), '_', ' ');
    return SDL_GetScancodeFromName(name.c_str());
}

// A frame holding one key event; ButtonFrame builds the same for the left button, whose events
// carry no scancode.
ScriptFrame KeyFrame(ScriptEvent::Kind kind, SDL_Scancode code)
{
    ScriptFrame frame;
    ScriptEvent event;
    event.kind = kind;
    event.scancode = code;
    frame.events.push_back(event);
    return frame;
}

ScriptFrame ButtonFrame(ScriptEvent::Kind kind)
{
    ScriptFrame frame;
    ScriptEvent event;
    event.kind = kind;
    frame.events.push_back(event);
    return frame;
}

} // namespace

bool InputScript::Parse(const std::string& text, std::string* whyNot)
{
    // Starts empty so a repeated parse never mixes in old frames.
    m_Frames.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Drops everything from the first '#'; a blank or comment-only line then yields no command
        // and is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command, argument;
        if (!(words >> command))
            continue;
        std::string problem;
        if (command == "press" || command == "hold" || command == "let") {
            words >> argument;
            const SDL_Scancode code = ScancodeOf(argument);
            if (code == SDL_SCANCODE_UNKNOWN) {
                problem = "unknown key \"" + argument + "\"";
            } else {
                // press gives a down frame then an up frame; hold gives only the down frame, and
                // let gives only the up frame.
                if (command != "let")
                    m_Frames.push_back(KeyFrame(ScriptEvent::KeyDown, code));
                if (command != "hold")
                    m_Frames.push_back(KeyFrame(ScriptEvent::KeyUp, code));
            }
        } else if (command == "move") {
            ScriptEvent motion;
            motion.kind = ScriptEvent::Motion;
            // Both numbers must read; any words after them are ignored, as they are for every
            // command.
            if (words >> motion.dx >> motion.dy)
                m_Frames.push_back(ScriptFrame{{motion}, ""});
            else
                problem = "move needs two whole numbers";
        } else if (command == "click") {
            m_Frames.push_back(ButtonFrame(ScriptEvent::ButtonDown));
            m_Frames.push_back(ButtonFrame(ScriptEvent::ButtonUp));
        } else if (command == "button") {
            words >> argument;
            if (argument == "down" || argument == "up")
                m_Frames.push_back(ButtonFrame(argument == "down" ? ScriptEvent::ButtonDown : ScriptEvent::ButtonUp));
            else
                problem = "button needs \"down\" or \"up\"";
        } else if (command == "wait") {
            int count = 0;
            // Frames added by resize are default-built: no events and no screenshot.
            if (words >> count && count >= 1 && count <= 100000)
                m_Frames.resize(m_Frames.size() + count);
            else
                problem = "wait needs a frame count from 1 to 100000";
        } else if (command == "screenshot") {
            if (words >> argument)
                m_Frames.push_back(ScriptFrame{{}, argument});
            else
                problem = "screenshot needs a file name";
        } else {
            problem = "unknown command \"" + command + "\"";
        }
        // Any problem discards every frame parsed so far, so FrameCount is then 0.
        if (!problem.empty()) {
            m_Frames.clear();
            if (whyNot)
                *whyNot = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

bool InputScript::Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "Quorrin: cannot open the input script \"%s\"\n", path.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string whyNot;
    if (!Parse(text.str(), &whyNot)) {
        std::fprintf(stderr, "Quorrin: input script \"%s\", %s\n", path.c_str(), whyNot.c_str());
        return false;
    }
    return true;
}

const ScriptFrame& InputScript::Frame(int index) const
{
    // One shared empty frame, so callers always get a valid reference, even for a negative index.
    static const ScriptFrame kEmpty;
    return index >= 0 && index < FrameCount() ? m_Frames[index] : kEmpty;
}

void InputScript::PushEvents(int index) const
{
    for (const ScriptEvent& scripted : Frame(index).events) {
        // Zero-initialised, so every field not set below stays zero.
        SDL_Event event{};
        switch (scripted.kind) {
        case ScriptEvent::KeyDown:
        case ScriptEvent::KeyUp:
            event.type = scripted.kind == ScriptEvent::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.state = scripted.kind == ScriptEvent::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = static_cast<SDL_Scancode>(scripted.scancode);
            // The key code is derived from the scancode so that both fields of keysym agree.
            event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
            break;
        case ScriptEvent::ButtonDown:
        case ScriptEvent::ButtonUp:
            event.type = scripted.kind == ScriptEvent::ButtonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            // Every scripted button event is the left button with a single click.
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = scripted.kind == ScriptEvent::ButtonDown ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            break;
        case ScriptEvent::Motion:
            event.type = SDL_MOUSEMOTION;
            // Only relative motion is set; the absolute x and y stay zero.
            event.motion.xrel = scripted.dx;
            event.motion.yrel = scripted.dy;
            break;
        }
        SDL_PushEvent(&event);
    }
}
