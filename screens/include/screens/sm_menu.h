#pragma once
// SM_Menu: the menu screen (application state 2). A background and the
// torus whose four faces are the entries; the entries are the states of the
// menu's own item machine:
//   0 NullState, 1 navigation, 2 racer selection, 3 credits, 4 exit,
//   5 high-score view.
// EVENT_RACE_START (sent by the racer selection) switches to the race.
#include "core/event_listener.h"
#include "core/state.h"
#include "core/state_machine.h"
#include "screens/menu_config.h"
#include "screens/menu_context.h"
#include "screens/menu_torus.h"

#include <string>

// Application state indices the menu returns.
inline constexpr int kRaceStateIndex = 3;

// Music of the menu, under data\sound\.
inline constexpr const char* kMenuMusic = "Intro - Dark Fire.mp3";

class SM_Menu : public State, public EventListener {
public:
    // context outlives the menu. configFile: the layout file (data-file path).
    explicit SM_Menu(MenuContext& context, std::string configFile = kMenuConfigFile);

    // Starts the menu music, reads the layout and builds the entries (a
    // layout file that cannot be read is reported by name once per run, and
    // the built-in layout is used), loads the background and the torus,
    // clears the cameras and adds the menu's lights.
    void Init() override;
    // Destroys the torus and the background, resets the item machine and the scene.
    void Exit() override;
    // Runs the item machine and the torus; returns kRaceStateIndex once a
    // race has been started, else -1.
    int Update() override;
    void HandleEvent(const Event& event) override;

    // The entry in front: 0 race, 1 credits, 2 exit, 3 high scores.
    int CurrentEntry() const { return m_CurrentEntry; }
    const MenuTorus& Torus() const { return m_Torus; }
    const StateMachine& Items() const { return m_Items; }

private:
    void BuildItems(const MenuConfig& config);

    MenuContext& m_Context;
    std::string m_strConfigFile;
    MenuTorus m_Torus;
    StateMachine m_Items;
    GrObject* m_pBackground = nullptr;
    int m_CurrentEntry = 0;
    bool m_StartRace = false;
};
