#pragma once
// Who queues driving forces on a racer's body each race frame: the player's
// keys (PlayerControl) and the computer drivers (ApplyAICommands). Both
// first queue one FORCE_FRAME_MARK, which the motion model ignores, then the
// driving forces; every force has a zero point, vector and magnitude.
class InputManager;
class ObjectDatabase;

// Force type queued before a frame's driving forces; the motion model ignores it.
inline constexpr int FORCE_FRAME_MARK = 6;
// Roll of the player's model per frame of strafing, radians (float, as the tilt).
inline constexpr float kTiltPerFrame = 3.14159265358979f / 400.0f;

// The player's keys for one race frame (input already updated this frame).
// playerIndex is the database id of the player's racer; helpShown is the
// help overlay's flag, which F1 (held) sets.
// - F1 held and no help: help is shown.
// - No help: the frame mark, then for each held key in this order
//   thrust (Up / numpad 8), brake (Down / numpad 2), strafe minus (Left / Z,
//   tilt += kTiltPerFrame), strafe plus (Right / X, tilt -= kTiltPerFrame).
//   A pad drives where no key does: right trigger thrust, left trigger
//   brake, left stick strafe (its d-pad and buttons come as keys). Pushed
//   part way, its force is queued on that share of the frames, spread
//   evenly by the input's frame number, and the tilt changes by that share
//   of kTiltPerFrame every frame.
// - Always: releasing C cycles the camera mode 0..3, P adds 10 health (at
//   most 100), O takes 10 (at least 0).
// A missing object or body queues nothing (keys that need neither still act).
void PlayerControl(ObjectDatabase& database, int playerIndex, const InputManager& input, bool& helpShown);

// For every id 0 .. Count-1 whose object exists and has an agent and an
// enabled body: the frame mark, then one force per command of the agent, in
// order (AI_THRUST -> FORCE_THRUST, ...). Runs after AIManager::UpdateAll. An
// inactive agent's last commands keep being applied.
void ApplyAICommands(ObjectDatabase& database);
