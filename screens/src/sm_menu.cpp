/*
 * Runs the torus menu state. Init starts the menu music, reads the menu configuration over the
 * built-in layout and builds the items from it, then loads the torus and sets the scene's light.
 * Each Update runs the current item and then animates the torus, unless an EVENT_RACE_START
 * handled by HandleEvent asks for the race. Exit destroys the torus and background, resets the
 * items and clears the scene.
 */
#include "screens/sm_menu.h"

#include "core/timer.h"
#include "game/game_graphics.h"
#include "screens/credits_item.h"
#include "screens/exit_item.h"
#include "screens/high_score_view_item.h"
#include "screens/menu_objects.h"
#include "screens/navigation_item.h"
#include "screens/racer_selection_item.h"

#include <memory>

SM_Menu::SM_Menu(MenuContext& context, std::string configFile)
    : m_Context(context), m_strConfigFile(std::move(configFile))
{
}

void SM_Menu::BuildItems(const MenuConfig& config)
{
    // The order of the Add calls fixes the item indices: navigation, racer selection, credits,
    // exit and high scores, matching NavigationItem's entry + 2 and the 1 that RacerSelectionItem
    // returns.
    auto navigation = std::make_unique<NavigationItem>(m_Context, m_Torus, m_CurrentEntry);
    navigation->LoadArrows();
    m_Items.Add(std::move(navigation));

    m_pBackground = LoadScreenObject(m_Context.services.graphics, config.background, 0);

    auto selection = std::make_unique<RacerSelectionItem>(m_Context, m_Torus);
    for (const std::string& racer : config.racers)
        selection->AddModel(racer);
    selection->LoadHud();
    selection->ReadStats();
    m_Items.Add(std::move(selection));
    m_Items.Add(std::make_unique<CreditsItem>(m_Context, m_Torus));
    m_Items.Add(std::make_unique<ExitItem>());
    m_Items.Add(std::make_unique<HighScoreViewItem>(m_Context, m_Torus));
    m_Torus.Configure(config.torus);
    m_CurrentEntry = 0;
}

void SM_Menu::Init()
{
    GameGraphics& graphics = m_Context.services.graphics;
    // Music already playing, as on returning from a race, is not restarted.
    if (!m_Context.services.sound.IsCurrentMusic(kMenuMusic))
        m_Context.services.sound.LoadAudioFile(kMenuMusic);

    // The read overwrites the built-in layout, so a missing or broken file still leaves a usable
    // menu, and its problem is reported only once per file name.
    MenuConfig config = ShippedMenuConfig();
    const std::string problem = ReadMenuConfig(config, m_strConfigFile);
    if (!problem.empty())
        ReportFileProblemOnce(problem.c_str(), m_strConfigFile);
    BuildItems(config);

    m_Torus.Load(graphics);
    graphics.ClearCameras();
    const float origin[3] = {0, 0, 0};
    GrLightColor colours[6];
    colours[0] = {255, 90, 90, 90};
    graphics.AddLight(origin, 25, colours, 100);
    m_StartRace = false;
}

void SM_Menu::Exit()
{
    GameGraphics& graphics = m_Context.services.graphics;
    m_Torus.Destroy(graphics);
    graphics.DestroyObject(m_pBackground);
    m_Items.Reset();
    graphics.ResetScene();
}

int SM_Menu::Update()
{
    m_Items.Update();
    // The race-start event is broadcast from inside m_Items.Update(), so the flag is already set
    // here on the same frame. The items go back to their first state before the race state is
    // returned.
    if (m_StartRace) {
        m_StartRace = false;
        m_Items.ChangeTo(0);
        return kRaceStateIndex;
    }
    m_Torus.Animate(FrameDeltaMs(), m_Context.services.graphics);
    return -1;
}

void SM_Menu::HandleEvent(const Event& event)
{
    if (event.type == EVENT_RACE_START)
        m_StartRace = true;
}
