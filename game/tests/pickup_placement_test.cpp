// Thirty pickups on the tube wall: the draws, the formulas, the lights, and
// the same places again from the same seed.
#include "game/object_database.h"
#include "game/object_factory.h"
#include "game/pickup_placement.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The constructor writes both pickup definitions into a temporary folder, where the factory reads
// them through the folder prefix. It also creates the database, so every test starts with one.
class PickupPlacementTest : public PhysicsFixture {
protected:
    PickupPlacementTest() : m_Folder("pickups")
    {
        m_Folder.Write("damagesphere.goa", PickupGoa());
        m_Folder.Write("speedsphere.goa", PickupGoa("\"data\\objects\\speed.gob\""));
        m_Database.CreateDatabase();
    }

    // Every pickup's (t, angle) in id order.
    std::vector<std::pair<double, double>> Places()
    {
        // Reads each pickup's follower t and angle, in id order. Every registered pickup must have
        // a body, because the body is dereferenced.
        std::vector<std::pair<double, double>> places;
        for (unsigned id = 0; id < m_Database.Count(); ++id) {
            const RigidBody* body = m_Database.Lookup(id)->body;
            places.emplace_back(body->follower.t, body->follower.angle);
        }
        return places;
    }

    TempFolder m_Folder;
    RecordingServices m_Seams;
    // Members are built in declaration order, so m_Folder and m_Seams exist before the factory
    // that uses them.
    ObjectFactory m_Factory{m_Seams.services, nullptr, m_Folder.Prefix()};
    ObjectDatabase m_Database;
    RaceTrack m_Track = CircleRaceTrack(200.0, 24, 40.0);
};

TEST_F(PickupPlacementTest, TwoDrawsPerPickupUFirstThenTheAngleOnTheWall)
{
    // Pickup i draws u first, from i * 37 + 5, then its angle, from i * 101 + 3: sixty draws for
    // thirty pickups.
    std::vector<int> draws;
    for (int i = 0; i < 30; ++i) {
        draws.push_back(i * 37 + 5);   // u
        draws.push_back(i * 101 + 3);  // angle
    }
    m_Seams.random = ScriptedRandom(draws);
    // Only pickups whose u falls nearest section 5 get a hover offset different from the other
    // pickups.
    m_Track.m_Sections[5].width = 60.0; // around u = 0.5
    PlacePickups(m_Track, m_Database, m_Factory, m_Seams.services, 1234u);

    EXPECT_EQ(m_Seams.random.seeds, std::vector<unsigned>{1234u});
    EXPECT_EQ(m_Seams.random.drawCount, 60u);
    ASSERT_EQ(m_Database.Count(), 30u);
    ASSERT_EQ(m_Seams.graphics.Lights().size(), 30u);
    for (unsigned i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const GameObject& pickup = *m_Database.Lookup(i);
        // The first 25 pickups are damage spheres and the last 5 are speed spheres.
        EXPECT_EQ(pickup.type, i < 25 ? OBJECT_DAMAGE_SPHERE : OBJECT_SPEED_SPHERE);
        // For pickup 4, 153 % 100 = 53, so u = 0.53 * 0.9 + 0.05 = 0.527. Its angle draw is 407 %
        // 360 = 47 degrees, in radians. The constants are 0.9 and 0.05 as float values.
        const double u = (draws[2 * i] % 100) * 0.01 * 0.899999987334013 + 0.05000000074505806;
        const double angle = (draws[2 * i + 1] % 360) * 0.017453292519943295;
        const TrackFollower& follower = pickup.body->follower;
        EXPECT_NEAR(follower.t, u, 1e-12);
        EXPECT_NEAR(follower.angle, angle, 1e-12);
        // Half the width is the tube's radius, so each pickup sits on the wall.
        EXPECT_EQ(follower.hoverOffset, 0.5 * m_Track.WidthAt(u));
        EXPECT_FALSE(pickup.body->dynamic);

        const RecordedLight& light = m_Seams.graphics.Lights()[i];
        EXPECT_EQ(light.position[0], static_cast<float>(pickup.body->position.x));
        EXPECT_EQ(light.position[1], static_cast<float>(pickup.body->position.y));
        EXPECT_EQ(light.position[2], static_cast<float>(pickup.body->position.z));
        EXPECT_EQ(light.range, 75.0f);
        EXPECT_EQ(light.extra, 50.0f);
        const GrLightColor& ambient = light.colors[0];
        EXPECT_EQ(ambient.red, 25);
        EXPECT_EQ(ambient.green, 25);
        EXPECT_EQ(ambient.blue, 25);
        EXPECT_EQ(ambient.alpha, 255);
        const GrLightColor& colour = light.colors[1];
        // Damage-sphere lights are red; speed-sphere lights have full green and blue.
        EXPECT_EQ(colour.red, i < 25 ? 255 : 0);
        EXPECT_EQ(colour.green, i < 25 ? 0 : 255);
        EXPECT_EQ(colour.blue, i < 25 ? 0 : 255);
        // Each remaining colour sums to 765, so every channel is 255.
        for (int c = 2; c < 6; ++c)
            EXPECT_EQ(light.colors[c].red + light.colors[c].green + light.colors[c].blue, 3 * 255);
    }
    EXPECT_EQ(m_Database.Lookup(4)->body->follower.hoverOffset, 30.0) << "draw 153 % 100: u = 0.527, nearest the section at 0.5";
}

TEST_F(PickupPlacementTest, TheSameSeedPlacesThePickupsAtTheSamePlacesWithinTheirBand)
{
    // A real generator is used. Before the second placement it is reseeded with 5 and advanced
    // once, so the places only match because PlacePickups seeds it with 99 itself.
    SeededRandom random;
    GameServices services{m_Seams.graphics, m_Seams.sound, random};
    PlacePickups(m_Track, m_Database, m_Factory, services, 99u);
    const auto first = Places();
    random.Seed(5);
    random.Next();
    m_Database.CreateDatabase();
    PlacePickups(m_Track, m_Database, m_Factory, services, 99u);
    EXPECT_EQ(Places(), first);
    std::set<double> distinct;
    for (const auto& [t, angle] : first) {
        EXPECT_GE(t, 0.05 - 1e-12);
        // The largest draw remainder, 99, gives 0.05 + 0.99 * 0.9.
        EXPECT_LE(t, 0.05 + 0.99 * 0.9 + 1e-12);
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 2 * std::numbers::pi);
        distinct.insert(t);
    }
    // More than ten distinct t values show that the draws are not all the same.
    EXPECT_GT(distinct.size(), 10u);
}

TEST_F(PickupPlacementTest, APickupWithoutADefinitionIsStillPlacedWithItsLightAtTheOrigin)
{
    // Without the speed-sphere definition, pickups 25 to 29 are still registered and still use two
    // draws each, but they get no body, and their lights stay at the origin.
    std::filesystem::remove(m_Folder.Prefix() + "speedsphere.goa");
    PlacePickups(m_Track, m_Database, m_Factory, m_Seams.services, 1u);
    EXPECT_EQ(m_Seams.random.drawCount, 60u);
    ASSERT_EQ(m_Database.Count(), 30u);
    EXPECT_EQ(m_Database.Lookup(29)->body, nullptr);
    const RecordedLight& light = m_Seams.graphics.Lights()[29];
    EXPECT_EQ(light.position[0], 0.0f);
    EXPECT_EQ(light.position[1], 0.0f);
    EXPECT_EQ(light.position[2], 0.0f);
}

} // namespace
