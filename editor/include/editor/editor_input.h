#pragma once
// EditorInput: what the editor reads of the keyboard and mouse each frame.
// The program answers it from the input manager; tests answer it from a
// scripted state, so the editing logic runs without a window.

class EditorInput {
public:
    virtual ~EditorInput() = default;
    // The key (game key code 0-255, input/key_codes.h) is down in this frame.
    virtual bool KeyDown(int key) const = 0;
    // The key was down in the previous frame and is up in this one.
    virtual bool KeyReleased(int key) const = 0;
    // This frame's relative mouse motion, in mouse counts (pixels), y down.
    virtual int MouseMotionX() const = 0;
    virtual int MouseMotionY() const = 0;
    // The button (0 left) is down in this frame.
    virtual bool MouseButtonDown(int button) const = 0;
    // The button was down in the previous frame and is up in this one.
    virtual bool MouseButtonReleased(int button) const = 0;
};
