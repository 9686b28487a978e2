#pragma once
// InputScript: scripted keyboard and mouse input for automated runs of the
// editor (Quorrin --script FILE). Each frame's events are pushed into SDL's
// event queue before the frame, so they travel the same way as a user's:
// through the event pump into the input manager.
//
// The script is a text file, one command per line, '#' starts a comment:
//   press KEY        KEY down in one frame, up in the next (2 frames)
//   hold KEY         KEY down (1 frame)
//   let KEY          KEY up (1 frame)
//   move DX DY       relative mouse motion in mouse counts, y down (1 frame)
//   click            left button down, then up (2 frames)
//   button down|up   left button down or up (1 frame)
//   wait N           N frames without input (N >= 1)
//   screenshot FILE  save the frame drawn in this frame as PNG (1 frame)
// KEY is an SDL key name: "Escape", "F1", "S", "Left Ctrl", "=", "-" and so
// on; names with spaces are written with underscores ("Left_Ctrl").
#include <string>
#include <vector>

struct ScriptEvent {
    enum Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Motion };
    Kind kind = KeyDown;
    int scancode = 0; // keys: SDL scancode
    int dx = 0, dy = 0;
};

struct ScriptFrame {
    std::vector<ScriptEvent> events;
    std::string screenshot; // "" for none
};

class InputScript {
public:
    // Parses script text. False, with "line N: reason" in whyNot, on the
    // first line it does not understand; the script is then empty.
    bool Parse(const std::string& text, std::string* whyNot = nullptr);
    // Reads and parses the file at `path`. False with a stderr line naming
    // the file and the problem.
    bool Load(const std::string& path);

    int FrameCount() const { return static_cast<int>(m_Frames.size()); }
    // The frame of that index; frames past the end are empty.
    const ScriptFrame& Frame(int index) const;
    // Pushes frame `index`'s events into SDL's event queue (SDL must be up).
    void PushEvents(int index) const;

private:
    std::vector<ScriptFrame> m_Frames;
};
