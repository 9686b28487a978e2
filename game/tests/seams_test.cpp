// The seams themselves: the seeded generator is reproducible and in range,
// and effects are turned into the listener's frame so left is heard left.
#include "game/game_random.h"
#include "game/sound_manager_game_sound.h"
#include "recording_game_graphics.h"

#include <gtest/gtest.h>

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

TEST(SeededRandomTest, SameSeedSameDrawsAllInRange)
{
    SeededRandom a(42), b(7);
    b.Seed(42);
    bool sawLarge = false;
    for (int i = 0; i < 1000; ++i) {
        const int draw = a.Next();
        EXPECT_EQ(draw, b.Next());
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, GameRandom::kMax);
        sawLarge |= draw > 16384;
    }
    EXPECT_TRUE(sawLarge);
}

TEST(SoundManagerGameSoundTest, WorldPositionsBecomeListenerRelative)
{
    SoundManagerGameSound sound(nullptr);
    // Listener at (10, 0, 0) looking along +x with y up: +z is to its left.
    sound.SetListener({10, 0, 0}, {1, 0, 0}, {0, 1, 0});
    struct Case {
        Point3D world;
        Vector3D expected; // x right, y up, -z ahead
    } cases[] = {
        {{20, 0, 0}, {0, 0, -10}},  // ahead
        {{0, 0, 0}, {0, 0, 10}},    // behind
        {{10, 0, 5}, {-5, 0, 0}},   // left
        {{10, 0, -5}, {5, 0, 0}},   // right
        {{10, 3, 0}, {0, 3, 0}},    // above
    };
    for (const Case& c : cases) {
        const Vector3D local = sound.ListenerRelative(c.world);
        EXPECT_NEAR(local.x, c.expected.x, 1e-12);
        EXPECT_NEAR(local.y, c.expected.y, 1e-12);
        EXPECT_NEAR(local.z, c.expected.z, 1e-12);
    }
}

TEST(SoundManagerGameSoundTest, AnUpTiltedTowardsTheViewIsSquaredToIt)
{
    SoundManagerGameSound sound(nullptr);
    // A chase camera looks down at the racer: its up leans forward.
    sound.SetListener({0, 0, 0}, {0, 0, 2}, {0, 1, 1});
    const Vector3D left = sound.ListenerRelative({-5, 0, 0});
    EXPECT_NEAR(left.x, -5, 1e-12);
    EXPECT_NEAR(left.y, 0, 1e-12);
    EXPECT_NEAR(left.z, 0, 1e-12);
    const Vector3D ahead = sound.ListenerRelative({0, 0, 4});
    EXPECT_NEAR(ahead.z, -4, 1e-12);
    EXPECT_NEAR(ahead.y, 0, 1e-12);
}

TEST(RecordingGameGraphicsTest, HandlesSurviveGrowthAndResetMarksDestroyed)
{
    RecordingGameGraphics graphics;
    graphics.missingFiles = {"data\\objects\\missing.gob"};
    GrObject* first = graphics.LoadObject("data\\objects\\a.gob", 1);
    for (int i = 0; i < 100; ++i)
        graphics.LoadObject("data\\objects\\b.gob", 1);
    EXPECT_EQ(graphics.LoadObject("data\\objects\\missing.gob", 1), nullptr);
    graphics.SetPosition(1, 2, 3, first);
    ASSERT_NE(graphics.Object(first), nullptr);
    EXPECT_EQ(graphics.Object(first)->position[2], 3);
    graphics.ResetScene();
    EXPECT_TRUE(graphics.Object(first)->destroyed);
    EXPECT_EQ(graphics.FindObject("data\\objects\\a.gob"), nullptr);
}
