#include "game/racer_control.h"

#include "game/ai_manager.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "physics/rigid_body.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHealthKeyStep = 10;

void Queue(RigidBody& body, int type) { body.AddForce(type, {}, {}, 0.0); }

int ForceOfCommand(int command)
{
    switch (command) {
    case AI_THRUST:
        return FORCE_THRUST;
    case AI_BRAKE:
        return FORCE_BRAKE;
    case AI_STRAFE_PLUS:
        return FORCE_STRAFE_PLUS;
    case AI_STRAFE_MINUS:
        return FORCE_STRAFE_MINUS;
    default:
        return 0; // carried and ignored by the motion model
    }
}

// How hard the player drives this frame, 0 (not at all) to 1 (every frame):
// a held key drives fully, a pad's trigger or stick as far as it is pushed.
struct DriveAmounts {
    double thrust = 0.0, brake = 0.0, strafeMinus = 0.0, strafePlus = 0.0;
};

DriveAmounts ReadDrive(const InputManager& input)
{
    const auto keyOr = [](bool held, double padAmount) { return held ? 1.0 : padAmount; };
    const double stick = input.PadAxisPosition(PadAxis::LeftX); // left negative
    DriveAmounts drive;
    drive.thrust = keyOr(input.KeyDown(Key::Up) || input.KeyDown(Key::Numpad8),
                         input.PadAxisPosition(PadAxis::TriggerRight));
    drive.brake = keyOr(input.KeyDown(Key::Down) || input.KeyDown(Key::Numpad2),
                        input.PadAxisPosition(PadAxis::TriggerLeft));
    drive.strafeMinus = keyOr(input.KeyDown(Key::Left) || input.KeyDown(Key::Z), std::max(0.0, -stick));
    drive.strafePlus = keyOr(input.KeyDown(Key::Right) || input.KeyDown(Key::X), std::max(0.0, stick));
    return drive;
}

// A driving force acts at full strength or not at all, so a partial amount
// drives on that share of the frames, spread evenly: over any run of frames
// the force is queued amount x frames times (rounded). 1 drives every frame,
// 0 never.
bool DrivesThisFrame(double amount, unsigned frame)
{
    return std::floor((frame + 1.0) * amount) > std::floor(frame * amount);
}

} // namespace

void PlayerControl(ObjectDatabase& database, int playerIndex, const InputManager& input, bool& helpShown)
{
    GameObject* object = playerIndex >= 0 ? database.Lookup(static_cast<unsigned>(playerIndex)) : nullptr;
    Racer* racer = object && object->IsRacer() ? static_cast<Racer*>(object) : nullptr;

    if (input.KeyDown(Key::F1) && !helpShown)
        helpShown = true;

    if (!helpShown && object && object->body) {
        RigidBody& body = *object->body;
        Queue(body, FORCE_FRAME_MARK);
        const DriveAmounts drive = ReadDrive(input);
        const unsigned frame = input.UpdateCount();
        if (DrivesThisFrame(drive.thrust, frame))
            Queue(body, FORCE_THRUST);
        if (DrivesThisFrame(drive.brake, frame))
            Queue(body, FORCE_BRAKE);
        if (DrivesThisFrame(drive.strafeMinus, frame))
            Queue(body, FORCE_STRAFE_MINUS);
        if (DrivesThisFrame(drive.strafePlus, frame))
            Queue(body, FORCE_STRAFE_PLUS);
        // The model leans by how far the player strafes, every frame.
        if (racer && drive.strafeMinus > 0)
            racer->tilt += kTiltPerFrame * static_cast<float>(drive.strafeMinus);
        if (racer && drive.strafePlus > 0)
            racer->tilt -= kTiltPerFrame * static_cast<float>(drive.strafePlus);
    }

    if (!racer)
        return;
    if (input.KeyReleased(Key::C))
        racer->cameraMode = (racer->cameraMode + 1) % Racer::kCameraModes;
    if (input.KeyReleased(Key::P))
        racer->health = std::min(racer->health + kHealthKeyStep, Racer::kFullHealth);
    if (input.KeyReleased(Key::O))
        racer->health = std::max(racer->health - kHealthKeyStep, 0);
}

void ApplyAICommands(ObjectDatabase& database)
{
    const unsigned count = database.Count();
    for (unsigned id = 0; id < count; ++id) {
        GameObject* object = database.Lookup(id);
        if (!object || !object->agent || !object->body || object->body->disabled)
            continue;
        Queue(*object->body, FORCE_FRAME_MARK);
        const DynArray<int>& commands = object->agent->commands;
        for (int i = 0; i < commands.Count(); ++i)
            Queue(*object->body, ForceOfCommand(commands[i]));
    }
}
