#pragma once
// MenuTorus: the menu's torus, whose four faces are the menu entries. It
// turns about y to the chosen entry, tilts towards the camera and comes
// nearer when an entry opens, and goes back when it closes; every motion
// runs at a fixed rate per millisecond towards its target.
#include "screens/menu_config.h"

class GameGraphics;
struct GrObject;

// The torus model; the file named in menucfg.cfg is kept but not loaded.
inline constexpr const char* kTorusObjectFile = "data\\objects\\torus.gob";

class MenuTorus {
public:
    // Rates, depths and tilts from the configuration; the tilt of an open
    // entry is 2 pi / numMenus.
    void Configure(const TorusSettings& settings);

    // Loads the model into group 0 at (0, 0, initLowZ), unturned, centred on
    // its origin, with its white light. Returns false (model null, the
    // player told which file) when the object file cannot be loaded.
    bool Load(GameGraphics& graphics);
    // Destroys the model (the scene reset takes its light).
    void Destroy(GameGraphics& graphics);

    // Moves turn, tilt and depth towards their targets by elapsedMs times
    // their rates, stopping exactly on the target, and places the model.
    void Animate(double elapsedMs, GameGraphics& graphics);

    // Opens the entry in front (tilt towards the camera, come nearer) or,
    // when one is open, closes it again.
    void Toggle();
    // Adds to the target turn, radians (a quarter turn per entry).
    void TurnBy(double radians) { m_TargetTurn += radians; }

    // true while the tilt is between the browsing tilt and a quarter turn:
    // entries draw their contents only when the torus is at rest.
    bool InMotion() const;
    bool TurnSettled() const { return m_Turn == m_TargetTurn; }
    // true once the tilt is back at the browsing tilt (an entry closed).
    bool Closed() const { return m_Tilt == m_Settings.initRot; }

    double Turn() const { return m_Turn; }
    double Tilt() const { return m_Tilt; }
    double Depth() const { return m_Depth; }
    double TargetTurn() const { return m_TargetTurn; }
    double TargetTilt() const { return m_TargetTilt; }
    double TargetDepth() const { return m_TargetDepth; }
    GrObject* Model() const { return m_pModel; }

private:
    TorusSettings m_Settings;
    double m_TiltStep = 1.5707963267948966;
    GrObject* m_pModel = nullptr; // owned by the graphics library, until Destroy or a scene reset
    double m_Turn = 0, m_TargetTurn = 0;  // about y, radians
    double m_Tilt = 0, m_TargetTilt = 0;  // about x, radians
    double m_Depth = -2.75, m_TargetDepth = -2.75;
};
