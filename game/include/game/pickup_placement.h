#pragma once
// PlacePickups: thirty pickups over the inside wall of the tube at the start
// of a race (25 damage spheres, then 5 speed spheres), each lit by a light
// of its own (red for damage, cyan for speed).
struct GameServices;
class ObjectDatabase;
class ObjectFactory;
class RaceTrack;

inline constexpr int kDamageSpheres = 25;
inline constexpr int kSpeedSpheres = 5;

// Seeds services.random with `seed` (the game passes the clock in seconds;
// a test or a replay passes its own), then for each pickup: creates it
// (ObjectFactory::Create(type, true)); if none is made, goes on without
// drawing. Otherwise two draws, u first, then the angle:
//   u = (draw % 100) * 0.01 * 0.899999987334013 + 0.05000000074505806
//   angle = (draw % 360) * pi / 180
// and Place(angle, u, WidthAt(u) / 2, centre line) on the wall, Register in
// `database`, and a light at the body position (origin without a body).
// `track` must be in the game frame (RotateIntoGameFrame done).
void PlacePickups(RaceTrack& track, ObjectDatabase& database, const ObjectFactory& factory,
                  GameServices& services, unsigned seed);
