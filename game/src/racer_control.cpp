#include "game/racer_control.h"

#include "game/ai_manager.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "input/input_manager.h"
#include "input/key_codes.h"
#include "physics/rigid_body.h"

#include <algorithm>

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
        if (input.KeyDown(Key::Up) || input.KeyDown(Key::Numpad8))
            Queue(body, FORCE_THRUST);
        if (input.KeyDown(Key::Down) || input.KeyDown(Key::Numpad2))
            Queue(body, FORCE_BRAKE);
        if (input.KeyDown(Key::Left) || input.KeyDown(Key::Z)) {
            Queue(body, FORCE_STRAFE_MINUS);
            if (racer)
                racer->tilt += kTiltPerFrame;
        }
        if (input.KeyDown(Key::Right) || input.KeyDown(Key::X)) {
            Queue(body, FORCE_STRAFE_PLUS);
            if (racer)
                racer->tilt -= kTiltPerFrame;
        }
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
