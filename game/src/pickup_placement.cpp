/*
 * Places the damage spheres and then the speed spheres at random spots along a race track,
 * registers them in the object database and puts a coloured light on each. Seeding the services'
 * random generator first makes a given seed yield the same placements every time.
 */
#include "game/pickup_placement.h"

#include "game/game_services.h"
#include "game/object_database.h"
#include "game/object_factory.h"
#include "physics/rigid_body.h"
#include "track/race_track.h"

#include <numbers>

namespace {

// The single-precision 0.9 and 0.05 widened to double: placements repeat
// only with exactly these values.
constexpr double kSpreadFraction = 0.899999987334013;
constexpr double kFirstFraction = 0.05000000074505806;
constexpr double kDegree = std::numbers::pi / 180.0;

constexpr float kLightRange = 75.0f;
constexpr float kLightExtra = 50.0f;
constexpr GrLightColor kAmbient{.alpha = 255, .red = 25, .green = 25, .blue = 25};
constexpr GrLightColor kWhite{.alpha = 255, .red = 255, .green = 255, .blue = 255};
constexpr GrLightColor kDamageColour{.alpha = 255, .red = 255, .green = 0, .blue = 0};
constexpr GrLightColor kSpeedColour{.alpha = 255, .red = 0, .green = 255, .blue = 255};

} // namespace

void PlacePickups(RaceTrack& track, ObjectDatabase& database, const ObjectFactory& factory, GameServices& services,
                  unsigned seed)
{
    services.random.Seed(seed);
    for (int i = 0; i < kDamageSpheres + kSpeedSpheres; ++i) {
        const bool damage = i < kDamageSpheres;
        std::unique_ptr<GameObject> pickup = factory.Create(damage ? OBJECT_DAMAGE_SPHERE : OBJECT_SPEED_SPHERE, true);
        // A pickup that cannot be created is skipped before any random numbers are drawn for it,
        // which shifts the spots of every later pickup.
        if (!pickup)
            continue;
        // Next() % 100 picks 0 to 99, so u runs from 0.05 to 0.05 + 0.99 × 0.9 ≈ 0.941 of the
        // track; a draw of 50 gives 0.45 + 0.05 = 0.5.
        const double u = (services.random.Next() % 100) * 0.01 * kSpreadFraction + kFirstFraction;
        // A whole degree from 0 to 359, turned into radians.
        const double angle = (services.random.Next() % 360) * kDegree;
        pickup->Place(angle, u, 0.5 * track.WidthAt(u), track.CentreLine());

        // The light stays at the origin for a pickup without a body.
        float position[3] = {0, 0, 0};
        if (pickup->body) {
            position[0] = static_cast<float>(pickup->body->position.x);
            position[1] = static_cast<float>(pickup->body->position.y);
            position[2] = static_cast<float>(pickup->body->position.z);
        }
        // The position was copied out above because the pickup is moved into the database here.
        database.Register(std::move(pickup));

        // Only the second colour differs between the two kinds: red for damage spheres, cyan for
        // speed spheres.
        const GrLightColor colours[6] = {kAmbient, damage ? kDamageColour : kSpeedColour, kWhite, kWhite, kWhite,
                                         kWhite};
        services.graphics.AddLight(position, kLightRange, colours, kLightExtra);
    }
}
