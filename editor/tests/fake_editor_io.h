#pragma once
// Stand-ins for the keyboard, mouse and screen, so the viewer's logic runs
// frame by frame without a window: FakeInput keeps a current and a previous
// state like the input manager, RecordingGraphics keeps what was drawn.
#include "editor/editor_graphics.h"
#include "editor/editor_input.h"
#include "editor/viewer.h"

#include <array>
#include <string>
#include <vector>

class FakeInput : public EditorInput {
public:
    bool KeyDown(int key) const override { return m_Keys[key]; }
    bool KeyReleased(int key) const override { return m_PreviousKeys[key] && !m_Keys[key]; }
    int MouseMotionX() const override { return m_MotionX; }
    int MouseMotionY() const override { return m_MotionY; }
    bool MouseButtonDown(int button) const override { return m_Buttons[button]; }
    bool MouseButtonReleased(int button) const override { return m_PreviousButtons[button] && !m_Buttons[button]; }

    void SetKey(int key, bool down) { m_Keys[key] = down; }
    void SetButton(int button, bool down) { m_Buttons[button] = down; }
    void SetMotion(int dx, int dy) { m_MotionX = dx; m_MotionY = dy; }
    // This frame's state becomes the previous one; the motion is used up.
    void NextFrame();

private:
    std::array<bool, 256> m_Keys{}, m_PreviousKeys{};
    std::array<bool, 8> m_Buttons{}, m_PreviousButtons{};
    int m_MotionX = 0, m_MotionY = 0;
};

class RecordingGraphics : public EditorGraphics {
public:
    struct Text {
        int x, y;
        std::string text;
    };
    struct Message {
        std::string text, caption;
    };

    int ScreenWidth() const override { return 1024; }
    int ScreenHeight() const override { return 768; }
    void PrepareScene() override { ++prepared; }
    void ResetScene() override;
    void UseEditCamera() override { ++editCameraUses; }
    void BeginFlyThrough(RaceTrack&) override { ++flyThroughs; }
    void SetFlyCamera(const ns_Geometry::Point3D& eye, const ns_Geometry::Point3D& at) override;
    Object CreateCursorSprite() override;
    void DestroyObject(Object& object) override;
    void SetPosition(float x, float y, float z, Object object) override;
    void DrawText(int x, int y, const std::string& text) override { texts.push_back({x, y, text}); }
    void DrawLines(const std::vector<CustomVertexXYZCUV>& vertices) override { lines.push_back(vertices); }
    void DrawPoints(const std::vector<CustomVertexXYZCUV>& vertices) override { points.push_back(vertices); }
    void ShowMessage(const std::string& text, const std::string& caption) override { messages.push_back({text, caption}); }

    // Empties what one frame queued (texts, lines, points).
    void NextFrame();

    int prepared = 0, resets = 0, editCameraUses = 0, flyThroughs = 0;
    int liveSprites = 0;          // created and neither destroyed nor reset away
    Object lastSprite = nullptr;  // most recently created sprite
    float spriteX = 0, spriteY = 0;
    ns_Geometry::Point3D flyEye, flyAt;
    std::vector<Text> texts;
    std::vector<std::vector<CustomVertexXYZCUV>> lines, points;
    std::vector<Message> messages;

private:
    int m_NextSprite = 1;
};

// A viewer wired to the fakes, with the moves a user makes.
struct EditorRig {
    explicit EditorRig(const std::string& trackFile = kEditorTrackFile) : viewer(graphics, trackFile) {}

    // One frame with the input as it stands.
    void Frame();
    // The key down for one frame and up the next (the release acts then);
    // `held` (a modifier, or -1) is down in both frames and let go after.
    void Tap(int key, int held = -1);
    // The left button down for one frame and up the next.
    void Click();
    // Mouse motion in one frame that brings the cursor to this world point
    // (to the nearest half unit) by the start of the next frame.
    void MoveCursorTo(double x, double y);

    RecordingGraphics graphics;
    FakeInput input;
    Viewer viewer;
};
