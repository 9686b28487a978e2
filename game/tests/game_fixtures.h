#pragma once
// Shared pieces of the game tests: the recording seams bundled as services,
// a temporary folder of definition files, a short circular track in the
// game frame, and a listener that keeps the error texts broadcast.
#include "core/event_listener.h"
#include "game/game_services.h"
#include "physics/physics_manager.h"
#include "recording_game_graphics.h"
#include "recording_game_sound.h"
#include "scratch_folder.h"
#include "scripted_random.h"
#include "track/race_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

// Recording graphics and sound with a scripted generator.
struct RecordingServices {
    RecordingGameGraphics graphics;
    RecordingGameSound sound;
    ScriptedRandom random;
    GameServices services{graphics, sound, random};
};

// A scratch folder of definition files, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag) : m_Folder("vellomar_game_" + tag) {}

    // Writes `text` as file `name` in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = m_Folder.PathOf(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The folder with a trailing separator, as the factory wants it.
    std::string Prefix() const { return m_Folder.Path().string() + "/"; }

private:
    ScratchFolder m_Folder;
};

// A racer definition as the shipped ones are written.
inline std::string RacerGoa(const std::string& model = "\"data\\objects\\test.gob\"",
                            const std::string& trail = "\"data\\ps\\trail.psys\"")
{
    return "<graphics>\nFileLocation=" + model + "\nParticleFile=" + trail +
           "\n</graphics>\n<physics>\nMass=900\nMaterial=TITANIUM\nBoundingVolume=SPHERE\nRearAcceleration=40\n"
           "DeltaTurnAngle=0.05\nMaxTurnAngle=0.6\nSideAcceleration=30\nBrakeAcceleration=60\n"
           "StrafeAcceleration=5\nDragCoefficient=2\n</physics>\n<ai>\n</ai>\n";
}

inline std::string PickupGoa(const std::string& model = "\"data\\objects\\sphere.gob\"")
{
    return "<graphics>\nFileLocation=" + model + "\n</graphics>\n<physics>\nMass=500\nMaterial=IRON\n"
           "BoundingVolume=SPHERE\n</physics>\n";
}

// A track whose centre line is a horizontal circle of `radius` around the
// origin in the game's y = 0 plane (control points counter-clockwise seen
// from above), tube width `width` everywhere.
inline RaceTrack CircleRaceTrack(double radius = 200.0, int points = 24, double width = 50.0)
{
    RaceTrack track;
    for (int i = 0; i < points; ++i) {
        const double a = 2.0 * std::numbers::pi * i / points;
        track.CentreLine().AddPoint({radius * std::cos(a), 0.0, radius * std::sin(a)});
    }
    track.m_Sections.Clear();
    for (int i = 0; i <= 10; ++i) {
        TrackSection section;
        section.u = i / 10.0;
        section.width = width;
        track.m_Sections.Append(section);
    }
    return track;
}

// Keeps the text of every EVENT_ERROR broadcast while it lives.
class ErrorRecorder : public EventListener {
public:
    void HandleEvent(const Event& event) override
    {
        if (event.type == EVENT_ERROR)
            errors.push_back(static_cast<const ErrorEvent&>(event).message);
    }
    std::vector<std::string> errors;
};

// Holds the physics manager for a test's lifetime.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { PhysicsManager::Acquire(); }
    void TearDown() override { PhysicsManager::Release(); }
};
