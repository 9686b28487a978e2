// The object database: ids in registration order copied into bodies and
// agents, references into the bodies, and every failure as EVENT_ERROR.
#include "game/ai_manager.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

namespace {

using Errors = std::vector<std::string>;

// Each test builds its own services, AI manager, database and error recorder, and the error
// recorder collects the messages that the database reports as errors.
class ObjectDatabaseTest : public PhysicsFixture {
protected:
    // Builds a DamageSphere tied to the fixture's services and AI manager. With withBody it also
    // takes a body from PhysicsManager, which BodyCount counts until the object is destroyed.
    std::unique_ptr<GameObject> Pickup(bool withBody)
    {
        auto object = std::make_unique<DamageSphere>(m_Seams.services, &m_AI);
        if (withBody)
            object->body = PhysicsManager::CreateBody();
        return object;
    }

    RecordingServices m_Seams;
    // Built from m_Seams.random, so m_Seams must be declared above it.
    AIManager m_AI{m_Seams.random};
    // Declared after m_AI, so it is destroyed first, while the AI manager that holds its objects'
    // agents still exists.
    ObjectDatabase m_Database;
    ErrorRecorder m_Errors;
};

TEST_F(ObjectDatabaseTest, IdsCountFromZeroIntoBodiesAndAgents)
{
    m_Database.CreateDatabase();
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<GameObject> object = Pickup(true);
        object->agent = m_AI.CreateAgent();
        // The body pointer is kept before the move, because Register takes the object, and this
        // pointer is how the test reaches the body afterwards.
        bodies.push_back(object->body);
        EXPECT_EQ(m_Database.Register(std::move(object)), i);
    }
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bodies[i]->id, i);
        EXPECT_EQ(m_Database.Lookup(i)->agent->id, static_cast<int>(i));
    }
    EXPECT_EQ(m_Database.Count(), 3u);
    // Id 7 was never registered. Lookup just returns null, unlike the getters, which report an
    // error.
    EXPECT_EQ(m_Database.Lookup(7), nullptr);
    EXPECT_EQ(m_Errors.errors, Errors{}) << "an unknown id is no error for Lookup";

    bodies[1]->position = {1, 2, 3};
    bodies[1]->linearVelocity = {4, 5, 6};
    // Positions and velocities are pointers into the bodies, so the values written just above are
    // seen without any refresh.
    ns_Geometry::Point3D* position = m_Database.GetPosition(1);
    ASSERT_EQ(position, &bodies[1]->position) << "a reference into the body, not a copy";
    EXPECT_EQ(m_Database.GetLinearVelocity(1), &bodies[1]->linearVelocity);
    EXPECT_EQ(m_Database.GetAngularVelocity(2), &bodies[2]->angularVelocity);

    // Clearing empties the database but keeps its id counter, so after three registrations the
    // next id is 3.
    m_Database.ClearAll();
    EXPECT_EQ(m_Database.Count(), 0u);
    EXPECT_EQ(PhysicsManager::BodyCount(), 0) << "clearing destroys the objects and their bodies";
    EXPECT_EQ(m_AI.Count(), 0);
    EXPECT_EQ(m_Database.Register(Pickup(false)), 3) << "ids are not reused within a database";
    m_Database.CreateDatabase();
    EXPECT_EQ(m_Database.Register(Pickup(false)), 0) << "a new database starts again at 0";
}

// Object 0 has no body and id 5 was never registered. Each getter returns null and reports its own
// message, in the order the calls are made.
TEST_F(ObjectDatabaseTest, GettersOfObjectsWithoutBodiesOrUnknownIdsReportTheirOwnError)
{
    m_Database.CreateDatabase();
    m_Database.Register(Pickup(false));
    EXPECT_EQ(m_Database.GetLinearVelocity(0), nullptr);
    EXPECT_EQ(m_Database.GetAngularVelocity(5), nullptr);
    EXPECT_EQ(m_Database.GetPosition(0), nullptr);
    EXPECT_EQ(m_Errors.errors, (Errors{kNoLinearVelocity, kNoAngularVelocity, kNoPosition}));
}

TEST_F(ObjectDatabaseTest, WithoutAMapEveryOperationReportsThatTheDatabaseDoesNotExist)
{
    // Without CreateDatabase, Register returns 0 and destroys the object. Each of the five calls
    // up to ClearAll reports kDatabaseMissing once.
    EXPECT_EQ(m_Database.Register(Pickup(true)), 0);
    EXPECT_EQ(PhysicsManager::BodyCount(), 0) << "the refused object is destroyed";
    EXPECT_EQ(m_Database.Lookup(0), nullptr);
    EXPECT_EQ(m_Database.Count(), 0u);
    m_Database.RefreshAll(-1);
    m_Database.ClearAll();
    EXPECT_EQ(m_Errors.errors, Errors(5, kDatabaseMissing));

    m_Errors.errors.clear();
    // An angular-velocity getter reports first that the database is missing, then that it has no
    // angular velocity.
    EXPECT_EQ(m_Database.GetAngularVelocity(0), nullptr);
    EXPECT_EQ(m_Errors.errors, (Errors{kDatabaseMissing, kNoAngularVelocity})) << "two errors, in this order";

    m_Errors.errors.clear();
    m_Database.CreateDatabase();
    m_Database.DestroyDatabase();
    EXPECT_EQ(m_Errors.errors, Errors{});
    m_Database.DestroyDatabase();
    EXPECT_EQ(m_Errors.errors, Errors{kDatabaseMissing}) << "the second destroy finds no map";
    EXPECT_FALSE(m_Database.Exists());
}

TEST_F(ObjectDatabaseTest, RefreshAllPutsEveryModelWhereItsBodyIs)
{
    m_Database.CreateDatabase();
    const RaceTrack track = CircleRaceTrack();
    std::vector<GrObject*> models;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<GameObject> object = Pickup(true);
        object->model = m_Seams.graphics.LoadObject("sphere.gob", 1);
        // Object i goes at angle 1 + i and t = 0.1 * i, 20 units from the centre line, so each
        // model gets a different place.
        object->Place(1.0 + i, 0.1 * i, 20.0, track.CentreLine());
        models.push_back(object->model);
        m_Database.Register(std::move(object));
    }
    m_Database.RefreshAll(-1);
    for (unsigned i = 0; i < 3; ++i) {
        // RefreshAll has copied each body's position into the translation of its model's matrix,
        // which is elements 12 to 14.
        const RecordedObject* model = m_Seams.graphics.Object(models[i]);
        const ns_Geometry::Point3D& position = *m_Database.GetPosition(i);
        EXPECT_DOUBLE_EQ(model->matrix[12], position.x) << i;
        EXPECT_DOUBLE_EQ(model->matrix[13], position.y) << i;
        EXPECT_DOUBLE_EQ(model->matrix[14], position.z) << i;
    }
}

} // namespace
