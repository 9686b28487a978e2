#pragma once
// ManagerInput: the editor's view of the input manager (one frame's
// keyboard and mouse, read after InputUpdate).
#include "editor/editor_input.h"
#include "input/input_manager.h"

class ManagerInput : public EditorInput {
public:
    // `manager` must outlive this object.
    explicit ManagerInput(const InputManager& manager) : m_Manager(manager) {}

    bool KeyDown(int key) const override { return m_Manager.KeyDown(key); }
    bool KeyReleased(int key) const override { return m_Manager.KeyReleased(key); }
    int MouseMotionX() const override;
    int MouseMotionY() const override;
    bool MouseButtonDown(int button) const override { return m_Manager.MouseButtonDown(button); }
    bool MouseButtonReleased(int button) const override { return m_Manager.MouseButtonReleased(button); }

private:
    const InputManager& m_Manager;
};

inline int ManagerInput::MouseMotionX() const
{
    int x = 0, y = 0;
    m_Manager.MouseMotion(&x, &y);
    return x;
}

inline int ManagerInput::MouseMotionY() const
{
    int x = 0, y = 0;
    m_Manager.MouseMotion(&x, &y);
    return y;
}
