/*
 * Runs the race state of the game. Init loads and checks the track, builds its graphics, places
 * pickups and racers, then lends the database, centre line and AI manager to the RaceManager. Each
 * frame, Update reads Esc and F9, runs fixed physics steps once the countdown is over, and lets
 * the manager time and rank the race. HandleEvent applies contact, boost, explosion and respawn
 * events to the racers. Any failure in Init leaves m_Ready false, so Update sends the game back to
 * the menu and events are ignored; Exit tears the race down, and the destructor ends the manager's
 * race if Exit never ran.
 */
#include "race/sm_race.h"

#include "core/event_system.h"
#include "game/chase_camera.h"
#include "game/explosion_event.h"
#include "game/game_object.h"
#include "game/goa_definition.h"
#include "game/pickup_effects.h"
#include "game/pickup_placement.h"
#include "game/racer_control.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "physics/contact_events.h"
#include "physics/physics_manager.h"
#include "physics/rigid_body.h"
#include "platform/message_box.h"
#include "race/race_manager.h"
#include "race/race_values.h"
#include "race/raceable_track.h"
#include "tube/track_graphics.h"

#include <cmath>
#include <ctime>
#include <numbers>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

namespace {

// Checked against the music already playing, so that starting another race does not reload it.
constexpr char kRaceMusic[] = "Race - Constellations.mp3";
constexpr char kExplosionParticles[] = "data/ps/explode.psys";
// The computer racers join in this order (the player's type is skipped).
constexpr int kRacerOrder[] = {OBJECT_DIDO_REDEDO, OBJECT_NUCLEAR_FALCON, OBJECT_FIRE_FORCE, OBJECT_VIOLET_SPEEDSTER};

} // namespace

// A caller may supply its own graphics builder and pickup seed; the defaults build the tube
// graphics and seed from the wall clock, so pickups move from race to race.
SM_Race::SM_Race(GameServices& services, const InputManager& input, RaceManager& manager, RaceValues& values,
                 RaceOptions options)
    : m_Services(services), m_Input(input), m_Manager(manager), m_Values(values), m_Options(std::move(options)),
      m_AIManager(services.random), m_Factory(services, &m_AIManager, m_Options.objectsFolder)
{
    if (!m_Options.buildTrackGraphics)
        m_Options.buildTrackGraphics = [](RaceTrack& track) { BuildTrackGraphics(track, true); };
    if (!m_Options.pickupSeed)
        m_Options.pickupSeed = [] { return static_cast<unsigned>(std::time(nullptr)); };
}

SM_Race::~SM_Race()
{
    if (m_Running)
        m_Manager.EndRace();
}

// Puts starting racers a quarter turn apart around the tube. For example, Fire Force starts at pi,
// opposite a racer at 0. Unlisted types start at 0.
double SM_Race::StartAngle(int racerType)
{
    switch (racerType) {
    case OBJECT_NUCLEAR_FALCON: return std::numbers::pi / 2.0;
    case OBJECT_FIRE_FORCE: return std::numbers::pi;
    case OBJECT_VIOLET_SPEEDSTER: return 3.0 * std::numbers::pi / 2.0;
    default: return 0.0;
    }
}

void SM_Race::Refuse(const std::string& message)
{
    ShowMessageBox(message.c_str(), "ERROR");
    m_Ready = false;
}

// Returns null when the factory fails or makes a non-racer. The database takes ownership, so the
// returned pointer lives as long as the database does. The hover is lowered by the body's radius
// rounded up: a start hover of 10 with radius 2.3 gives 7.
Racer* SM_Race::AddRacer(int type, bool player, double startHover)
{
    std::unique_ptr<GameObject> object = m_Factory.Create(type, player);
    if (!object || !object->IsRacer())
        return nullptr;
    Racer* racer = static_cast<Racer*>(object.get());
    const double hover = racer->body ? startHover - std::ceil(racer->body->radius) : startHover;
    racer->Place(StartAngle(type), 0.0, hover, m_Track.CentreLine());
    const int id = m_Database.Register(std::move(object));
    if (player)
        m_Values.playerIndex = id;
    return racer;
}

void SM_Race::Init()
{
    m_Running = true;
    m_Ready = false;
    m_Values.raceOver = false;
    // Created before loading the track, because pickups and racers are registered into it.
    m_Database.CreateDatabase();

    std::string whyNot;
    if (!m_Track.Load(m_Options.trackFile, &whyNot)) {
        Refuse("Cannot race: the track " + m_Options.trackFile + " could not be loaded (" + whyNot + ")");
        return;
    }
    const std::string problem = WhyTrackCannotBeRaced(m_Track);
    if (!problem.empty()) {
        Refuse("Cannot race on the track " + m_Options.trackFile + ": " + problem);
        return;
    }
    Spline& centreLine = m_Track.CentreLine();
    // The graphics are built with the centre line's up set to Z. Up is then set back to Y before
    // the track is rotated into the game frame, so pickups and racers are placed in that frame.
    centreLine.SetUp(Vector3D(0, 0, 1));
    m_Options.buildTrackGraphics(m_Track);
    centreLine.SetUp(Vector3D(0, 1, 0));
    m_Track.RotateIntoGameFrame();
    PlacePickups(m_Track, m_Database, m_Factory, m_Services, m_Options.pickupSeed());

    // Racers start hovering half the tube's width at the start line.
    const double startHover = m_Track.WidthAt(0.0) * 0.5;
    Racer* player = AddRacer(m_Values.selectedRacer, true, startHover);
    if (!player) {
        Refuse("Cannot race: the racer of type " + std::to_string(m_Values.selectedRacer) + " could not be made");
        return;
    }
    // Without a body the player's racer cannot be driven, followed by the
    // camera or timed: the race would show an empty screen that never ends.
    if (!player->body) {
        const std::string file = ObjectDefinitionPath(m_Values.selectedRacer, m_Options.objectsFolder);
        const bool opened = ReadGoaDefinition(file).opened;
        Refuse("Cannot race: the player's racer cannot be made from " + file +
               (opened ? " (it has no <physics> section)" : " (it cannot be opened)"));
        return;
    }
    if (m_Options.computerDrivesPlayer && !player->agent) {
        // Given the player's id so the driver steers the player's racer.
        player->agent = m_AIManager.CreateAgent();
        player->agent->id = m_Values.playerIndex;
    }
    GameGraphics& graphics = m_Services.graphics;
    const double eye[3] = {0, 0, 0}, at[3] = {0, 0, 1}, up[3] = {0, 1, 0};
    graphics.AddCamera(eye, at, up);
    UpdateChaseCamera(*player, graphics.GetCamera(-1), m_Track.CentreLine(), graphics, m_Services.random);

    // The player's type is skipped, so each type races at most once.
    for (int type : kRacerOrder)
        if (type != m_Values.selectedRacer)
            AddRacer(type, false, startHover);

    if (!m_Services.sound.IsCurrentMusic(kRaceMusic))
        m_Services.sound.LoadAudioFile(kRaceMusic);
    graphics.AssignLights(0);
    m_Values.raceView = 1;
    // The HUD is loaded and the timing reset before the manager gets the race, and the objects are
    // refreshed before the first frame.
    m_Manager.Hud().Load();
    m_Manager.Reset();
    m_Manager.BeginRace(m_Database, m_Track.CentreLine(), m_AIManager);
    m_Database.RefreshAll(m_Values.playerIndex);
    m_Ready = true;
}

// The race-end broadcast here comes on every exit, including one from a race that never started
// timing.
void SM_Race::Exit()
{
    m_Track.Reset();
    m_Database.DestroyDatabase();
    m_Services.graphics.ResetScene();
    m_AIManager.Clear();
    m_Manager.EndRace();
    m_Running = false;
    m_Ready = false;
    EventSystem* events = EventSystem::Acquire();
    if (events)
        events->Broadcast(Event(EVENT_RACE_END), this);
    EventSystem::Release();
    m_Values.raceView = 0;
}

// Returns -1 to stay in the race; any other value names the next state. Esc first hides the help,
// then leads to the high scores once the race is over, and otherwise leads to the menu. The
// manager updates even during the countdown, which it draws.
int SM_Race::Update()
{
    if (!m_Ready)
        return kMenuState;
    if (m_Input.KeyReleased(Key::F9))
        return kHighScoreState;
    if (m_Input.KeyReleased(Key::Escape)) {
        if (m_Manager.Hud().HelpShown()) {
            m_Manager.Hud().HideHelp();
        } else if (m_Values.raceOver) {
            m_Manager.Qualifies();
            return kHighScoreState;
        } else {
            return kMenuState;
        }
    }
    PauseWhenTheWindowLosesFocus();
    if (m_Manager.countdown <= 0.0)
        Simulate();
    if (!m_Manager.Update())
        m_Values.raceOver = true;
    return -1;
}

void SM_Race::PauseWhenTheWindowLosesFocus()
{
    // A player who switches to another window comes back to a paused race
    // (under the help overlay, which Esc hides), not to a racer that coasted
    // on while the rivals drove away. A race the computer drives goes on.
    RaceHud& hud = m_Manager.Hud();
    // Only raises the overlay; hiding it again is left to Esc.
    if (m_Input.FocusLost() && !m_Values.raceOver && !m_Options.computerDrivesPlayer && !hud.HelpShown())
        hud.ShowHelp();
}

// Reads the player's keys once per frame. A copy of the forces they produced is added again before
// each later step, so every step of the frame is pushed alike.
void SM_Race::Simulate()
{
    RaceHud& hud = m_Manager.Hud();
    Racer* player = RacerAt(m_Values.playerIndex);
    std::vector<Force> playerForces;
    if (!m_Values.raceOver && !m_Options.computerDrivesPlayer) {
        bool help = hud.HelpShown();
        PlayerControl(m_Database, m_Values.playerIndex, m_Input, help);
        // When help comes back true and the overlay is not yet up, it is raised.
        if (help && !hud.HelpShown())
            hud.ShowHelp();
        if (player && player->body)
            playerForces = player->body->forces;
    }
    // With the help overlay up, no step runs and nothing is refreshed.
    if (hud.HelpShown())
        return;

    // The keys are read once per drawn frame; every further step of the
    // frame drives with the same keys held.
    const int steps = m_Manager.TakeSimulationSteps();
    for (int step = 0; step < steps; ++step) {
        if (step > 0 && player && player->body)
            player->body->forces.insert(player->body->forces.end(), playerForces.begin(), playerForces.end());
        m_AIManager.UpdateAll();
        ApplyAICommands(m_Database);
        PhysicsManager::Step();
    }
    // Objects are refreshed once, after all of the frame's steps.
    m_Database.RefreshAll(m_Values.playerIndex);
    UpdateListener();
}

void SM_Race::UpdateListener()
{
    Racer* player = RacerAt(m_Values.playerIndex);
    if (!player || !player->body)
        return;
    // The player hears from the racer's place, turned as the picture is: the
    // drawn camera's view (behind, on the hood, on the centre line, or ahead
    // looking back once a driver has taken over), so left on screen is left.
    double eye[3], at[3], up[3];
    // Falls back to the racer's own facing (its body's +Z) and up when no camera view is available
    // or that view has no direction.
    if (m_Services.graphics.GetCameraView(m_Services.graphics.GetCamera(-1), eye, at, up)) {
        const Vector3D forward(at[0] - eye[0], at[1] - eye[1], at[2] - eye[2]);
        if (forward.Length() > 0) {
            m_Services.sound.SetListener(player->body->position, forward, Vector3D(up[0], up[1], up[2]));
            return;
        }
    }
    const Vector3D forward = player->body->orientation.ToMatrix3D() * Vector3D(0, 0, 1);
    m_Services.sound.SetListener(player->body->position, forward, player->up);
}

// Null when no database exists, the id is negative, or the object is not a racer.
Racer* SM_Race::RacerAt(int id)
{
    if (!m_Database.Exists() || id < 0)
        return nullptr;
    GameObject* object = m_Database.Lookup(static_cast<unsigned>(id));
    return object && object->IsRacer() ? static_cast<Racer*>(object) : nullptr;
}

// Ignored until Init has finished. Contact events are handled only with the racer as objectA and
// the pickup as objectB; any other pairing is dropped.
void SM_Race::HandleEvent(const Event& event)
{
    if (!m_Ready)
        return;
    switch (event.type) {
    case EVENT_CONTACT_BEGIN: {
        const auto& contact = static_cast<const ContactBeginEvent&>(event);
        Racer* racer = RacerAt(contact.objectA);
        GameObject* pickup = contact.objectB >= 0 ? m_Database.Lookup(static_cast<unsigned>(contact.objectB)) : nullptr;
        if (!racer || !racer->body || !pickup || !pickup->IsPickup())
            return;
        if (pickup->type == OBJECT_DAMAGE_SPHERE)
            HitDamageSphere(*racer, static_cast<const DamageSphere&>(*pickup), m_Services.sound, m_Manager);
        else
            HitSpeedSphere(*racer, m_Services.sound, m_Manager);
        return;
    }
    case EVENT_CONTACT_END: {
        const auto& contact = static_cast<const ContactEndEvent&>(event);
        Racer* racer = RacerAt(contact.objectA);
        GameObject* pickup = contact.objectB >= 0 ? m_Database.Lookup(static_cast<unsigned>(contact.objectB)) : nullptr;
        if (racer && racer->body && pickup && pickup->type == OBJECT_DAMAGE_SPHERE)
            LeaveDamageSphere(*racer);
        return;
    }
    case EVENT_BOOST_END: {
        Racer* racer = RacerAt(static_cast<const BoostEndEvent&>(event).object);
        if (racer && racer->body)
            EndBoost(*racer);
        return;
    }
    case EVENT_EXPLOSION: {
        const auto& explosion = static_cast<const ExplosionEvent&>(event);
        // Particles are shown only for the player's explosion, and a failed load is reported once.
        if (explosion.object != m_Values.playerIndex)
            return;
        const float where[3] = {static_cast<float>(explosion.position.x), static_cast<float>(explosion.position.y),
                                static_cast<float>(explosion.position.z)};
        if (!m_Services.graphics.CreateParticleSystem(kExplosionParticles, where))
            ShowMessageBoxOnce((std::string("Cannot load the particle file\n") + kExplosionParticles).c_str(),
                               "ERROR");
        return;
    }
    case EVENT_RESPAWN: {
        const auto& respawn = static_cast<const RespawnEvent&>(event);
        // Any object may be revived here, not only racers.
        GameObject* object = respawn.object >= 0 ? m_Database.Lookup(static_cast<unsigned>(respawn.object)) : nullptr;
        if (object)
            object->Revive(respawn.t, respawn.angle, respawn.hoverOffset);
        return;
    }
    default:
        return;
    }
}
