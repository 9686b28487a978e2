#pragma once
// The camera that follows the player's racer. Views, chosen in this order:
// - the racer has an agent (the player finished): a front view, 32 units plus
//   the racer's radius ahead along the track and 10 above, looking back;
// - camera mode 0 (and any mode other than 1..3): behind and above along the
//   racer's camera offset direction, looking at 10 units above the racer
//   (the target shakes while the racer is damaged: three draws of `random`);
// - mode 1: from the racer's previous position, looking forward;
// - mode 2: as 0, looking at the racer, the camera's up left as it was;
// - mode 3: from the centre line 50 units behind, up left as it was.
// The eye follows the previous position and the target the current one, so
// the view trails the body by one physics step.
class GameGraphics;
class GameRandom;
class Racer;
class Spline;
struct GrCamera;

// Sets eye, target and (in the views that set it) up of `camera` from the
// racer's body and, for the front view and mode 3, from `centreLine` (the
// track's centre line in the game frame, or the body's own copy of it).
// Does nothing for a null camera, a racer without a body, or a centre line
// of fewer than three points. Keeps no state.
void UpdateChaseCamera(const Racer& racer, GrCamera* camera, const Spline& centreLine, GameGraphics& graphics,
                       GameRandom& random);
