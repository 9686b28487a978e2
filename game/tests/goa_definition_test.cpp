// The definition reader's matching rules on small texts, and the factory
// turning definition files in a temporary folder into racers and pickups.
#include "game/ai_manager.h"
#include "game/goa_definition.h"
#include "game/object_factory.h"
#include "game_fixtures.h"
#include "geometry/sphere3d.h"
#include "physics/rigid_body.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

// Each case parses its own text and runs its own check; parsing from text always reports opened,
// so only the check differs per case.
TEST(GoaDefinitionTest, LinesMatchByTheRulesOfTheFormat)
{
    // A case has a label shown by SCOPED_TRACE on failure, the definition text, and a captureless
    // lambda that checks the parsed result.
    struct Case {
        const char* what;
        std::string text;
        void (*check)(const GoaDefinition&);
    };
    const Case cases[] = {
        {"a space after '=' makes the material unknown", "<physics>\nMaterial= IRON\n</physics>\n",
         [](const GoaDefinition& d) { EXPECT_EQ(d.Physics()->material, MATERIAL_NONE); }},
        {"both turn keys end alike and still go to their own fields",
         "<physics>\nMaxTurnAngle=0.6\nDeltaTurnAngle=0.05\n</physics>\n",
         [](const GoaDefinition& d) {
             // Both fields are checked, so that a match on the shared "TurnAngle" ending cannot
             // send 0.05 into maxTurnAngle or 0.6 into deltaTurnAngle.
             EXPECT_EQ(d.Physics()->maxTurnAngle, 0.6);
             EXPECT_EQ(d.Physics()->deltaTurnAngle, 0.05);
         }},
        {"an opener with a trailing space opens nothing", "<physics> \nMass=900\n</physics>\n",
         [](const GoaDefinition& d) { EXPECT_TRUE(d.sections.empty()); }},
        {"a file ending inside a section ends the section", "<physics>\nMass=900\nDragCoefficient=2",
         [](const GoaDefinition& d) {
             // With no closer line, the section must still be kept with both values read, so
             // Physics() is not null here.
             ASSERT_NE(d.Physics(), nullptr);
             EXPECT_EQ(d.Physics()->mass, 900);
             EXPECT_EQ(d.Physics()->dragCoefficient, 2);
         }},
        {"a closer with a leading space does not close", "<physics>\n </physics>\nMass=7\n",
         [](const GoaDefinition& d) { EXPECT_EQ(d.Physics()->mass, 7); }},
        {"paths lose their first and last character",
         "<graphics>\nFileLocation=\"data\\objects\\a.gob\"\nParticleFile=xdata/ps/t.psysx\n</graphics>\n",
         [](const GoaDefinition& d) {
             // The quotes round the first path and the x characters round the second are both
             // stripped, so characters are removed by position, not by kind.
             EXPECT_EQ(d.Graphics()->fileLocation, "data\\objects\\a.gob");
             EXPECT_EQ(d.Graphics()->particleFile, "data/ps/t.psys");
         }},
        {"a path of one character becomes empty", "<graphics>\nFileLocation=\"\n</graphics>\n",
         [](const GoaDefinition& d) { EXPECT_EQ(d.Graphics()->fileLocation, ""); }},
        {"numbers skip leading spaces and stop at the first stray character",
         "<physics>\nMass=  12.5kg\nRearAcceleration=abc\nBrakeAcceleration=-3e1,\n</physics>\n",
         [](const GoaDefinition& d) {
             // "  12.5kg" reads 12.5, "abc" reads 0, and "-3e1," reads -30, so a sign and exponent
             // notation are accepted before the stray comma.
             EXPECT_EQ(d.Physics()->mass, 12.5);
             EXPECT_EQ(d.Physics()->rearAcceleration, 0.0);
             EXPECT_EQ(d.Physics()->brakeAcceleration, -30.0);
         }},
        {"the first key in the listed order wins, wherever it stands",
         "<physics>\nMaterial of the Mass=5\nDragCoefficient and StrafeAcceleration=4\n</physics>\n",
         [](const GoaDefinition& d) {
             // "Material of the Mass=5" holds both keys and mass takes the value, and in the next
             // line StrafeAcceleration beats DragCoefficient, so the reader's list has Mass before
             // Material and StrafeAcceleration before DragCoefficient.
             EXPECT_EQ(d.Physics()->mass, 5);
             // Material stays at 0, the same code an empty or unknown name gets.
             EXPECT_FALSE(d.Physics()->material);
             EXPECT_EQ(d.Physics()->strafeAcceleration, 4);
             EXPECT_FALSE(d.Physics()->dragCoefficient);
         }},
        {"key lines without '=' and lines of no key are ignored",
         "<physics>\nMass 900\nColour=red\nBoundingVolume=SPHERE\n</physics>\n",
         [](const GoaDefinition& d) {
             // "Mass 900" has no '=' so mass stays 0, and "Colour=red" matches no key, yet the
             // BoundingVolume line after them is still read.
             EXPECT_FALSE(d.Physics()->mass);
             EXPECT_TRUE(d.Physics()->HasSphere());
         }},
        {"keys of one section mean nothing in another",
         "<graphics>\nMass=3\n</graphics>\n<physics>\nFileLocation=\"x\"\n</physics>\n",
         [](const GoaDefinition& d) {
             // Mass in graphics and FileLocation in physics are both dropped, leaving each field
             // at its empty default.
             EXPECT_FALSE(d.Physics()->mass);
             EXPECT_FALSE(d.Graphics()->fileLocation);
         }},
        {"the ai section's lines are skipped up to its closer",
         "<ai>\n<physics>\nMass=3\n</physics>\n</ai>\n",
         [](const GoaDefinition& d) {
             // The ai section is recorded, but the physics opener inside it is passed over, so no
             // physics section exists.
             EXPECT_TRUE(d.HasAi());
             EXPECT_EQ(d.Physics(), nullptr);
         }},
        {"outside sections only whole opener lines count", "Mass=3\n<Physics>\n<graphics>x\n",
         [](const GoaDefinition& d) { EXPECT_TRUE(d.sections.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GoaDefinition definition = ParseGoaDefinition(c.text);
        // Parsing text never fails to open, unlike reading a file.
        EXPECT_TRUE(definition.opened);
        c.check(definition);
    }
}

TEST(GoaDefinitionTest, SkippingTheAiSectionReadsWhatFollowsItsOpenerAsOrdinaryLines)
{
    const std::string text = "<ai>\n<physics>\nMass=3\n</physics>\n</ai>\n";
    // With the second argument true, the ai section is not recorded, and the physics section it
    // contains is read as usual, giving mass 3.
    const GoaDefinition skipped = ParseGoaDefinition(text, true);
    EXPECT_FALSE(skipped.HasAi());
    ASSERT_NE(skipped.Physics(), nullptr);
    EXPECT_EQ(skipped.Physics()->mass, 3);
}

TEST(GoaDefinitionTest, MaterialNamesAreComparedExactly)
{
    // The five upper-case names map to codes 1 to 5 in this order; lower case, a trailing space
    // and the empty string all give 0.
    const std::pair<const char*, int> names[] = {{"IRON", 1},     {"ADAMANTIUM", 2}, {"MITHRIL", 3}, {"TITANIUM", 4},
                                                 {"CONCRETE", 5}, {"iron", 0},       {"IRON ", 0},   {"", 0}};
    for (const auto& [name, code] : names)
        EXPECT_EQ(MaterialCode(name), code) << name;
}

TEST(GoaDefinitionTest, AFileThatCannotBeOpenedGivesNothing)
{
    // A path that cannot be opened gives opened false and no sections, which tells it apart from
    // an empty text that parses as opened.
    const GoaDefinition definition = ReadGoaDefinition("/nonexistent/folder/none.goa");
    EXPECT_FALSE(definition.opened);
    EXPECT_TRUE(definition.sections.empty());
}

// PhysicsFixture holds the physics manager; the AI manager draws from the scripted random; each
// test writes its definition files into the temporary folder that the factory reads through
// Prefix.
class ObjectFactoryTest : public PhysicsFixture {
protected:
    ObjectFactoryTest() : m_Folder("factory") {}

    RecordingServices m_Seams;
    AIManager m_AI{m_Seams.random};
    TempFolder m_Folder;
};

TEST_F(ObjectFactoryTest, AComputerRacerGetsModelTrailDynamicBodySphereInertiaAndAgent)
{
    // The factory reads fireforce.goa from the folder for OBJECT_FIRE_FORCE.
    m_Folder.Write("fireforce.goa", RacerGoa());
    // A 4 x 4 x 2 model box: radius |(1, 1, 0.5)| = 1.5.
    m_Seams.graphics.loadBoundsMin[0] = -2, m_Seams.graphics.loadBoundsMin[1] = -2, m_Seams.graphics.loadBoundsMin[2] = 0;
    m_Seams.graphics.loadBoundsMax[0] = 2, m_Seams.graphics.loadBoundsMax[1] = 2, m_Seams.graphics.loadBoundsMax[2] = 2;
    ObjectFactory factory(m_Seams.services, &m_AI, m_Folder.Prefix());

    std::unique_ptr<GameObject> object = factory.Create(OBJECT_FIRE_FORCE, false);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->type, OBJECT_FIRE_FORCE);
    EXPECT_EQ(object->name, "Fire Force");
    ASSERT_NE(dynamic_cast<Racer*>(object.get()), nullptr);

    RecordedObject* model = m_Seams.graphics.Object(object->model);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->file, "data\\objects\\test.gob");
    // The model is loaded in group 1, then centred and given position parameters before the trail
    // is attached to it.
    EXPECT_EQ(model->group, 1);
    EXPECT_TRUE(model->centred);
    EXPECT_TRUE(model->positionParams);
    ASSERT_EQ(m_Seams.graphics.ParticleSystems().size(), 1u);
    const RecordedParticleSystem& trail = m_Seams.graphics.ParticleSystems()[0];
    EXPECT_EQ(trail.file, "data\\ps\\trail.psys");
    EXPECT_EQ(trail.attachedTo, object->model);
    EXPECT_TRUE(trail.trail);

    const RigidBody* body = object->body;
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->dynamic);
    EXPECT_EQ(body->mass, 900);
    EXPECT_EQ(body->materialCode, MATERIAL_TITANIUM);
    EXPECT_EQ(body->thrustAcceleration, 40);
    EXPECT_EQ(body->turnRate, 0.05);
    EXPECT_EQ(body->turnLimit, 0.6);
    EXPECT_EQ(body->sidewaysAcceleration, 30);
    EXPECT_EQ(body->brakeAcceleration, 60);
    EXPECT_EQ(body->strafeAcceleration, 5);
    EXPECT_EQ(body->dragCoefficient, 2);
    // The radius comes from the loaded bounds set above, not from the definition, which has no
    // radius key.
    EXPECT_DOUBLE_EQ(body->radius, 1.5);
    ASSERT_TRUE(body->boundVol);
    ASSERT_EQ(body->boundVol->type, ns_Geometry::kSphereVolume);
    EXPECT_DOUBLE_EQ(static_cast<const ns_Geometry::Sphere3D*>(body->boundVol.get())->radius, 1.5);
    for (int axis = 0; axis < 3; ++axis) {
        // A solid sphere's 0.4 m r² gives 0.4 × 900 × 2.25 = 810 on each diagonal entry;
        // secondInertia holds 1 / 810, and the off-diagonal entries stay 0.
        EXPECT_DOUBLE_EQ(body->inertia(axis, axis), 0.4 * 900 * 2.25);
        EXPECT_DOUBLE_EQ(body->secondInertia(axis, axis), 1.0 / (0.4 * 900 * 2.25));
    }
    EXPECT_EQ(body->inertia(0, 1), 0.0);

    // A racer created with false gets an agent registered with the manager.
    ASSERT_NE(object->agent, nullptr);
    EXPECT_EQ(m_AI.Count(), 1);

    GrObject* handle = object->model;
    // Destroying the object marks its model destroyed in the recorder; the handle can still be
    // looked up because records are never freed.
    object.reset();
    EXPECT_TRUE(m_Seams.graphics.Object(handle)->destroyed) << "the object destroys its model";
    EXPECT_EQ(PhysicsManager::BodyCount(), 0) << "and removes its body";
    EXPECT_EQ(m_AI.Count(), 0) << "and its agent";
}

TEST_F(ObjectFactoryTest, ThePlayerAndThePickupsGetNoAgentAndPickupsStayStatic)
{
    m_Folder.Write("bluestreak.goa", RacerGoa());
    // Even with an ai section, the damage sphere gets no agent, because pickups never get one.
    m_Folder.Write("damagesphere.goa", PickupGoa() + "<ai>\n</ai>\n");
    m_Folder.Write("speedsphere.goa", PickupGoa());
    ObjectFactory factory(m_Seams.services, &m_AI, m_Folder.Prefix());

    std::unique_ptr<GameObject> player = factory.Create(OBJECT_DIDO_REDEDO, true);
    EXPECT_EQ(player->agent, nullptr);
    EXPECT_TRUE(player->body->dynamic);
    for (int type : {OBJECT_DAMAGE_SPHERE, OBJECT_SPEED_SPHERE}) {
        std::unique_ptr<GameObject> pickup = factory.Create(type, false);
        ASSERT_NE(pickup, nullptr);
        EXPECT_TRUE(pickup->IsPickup());
        EXPECT_EQ(pickup->agent, nullptr) << type;
        ASSERT_NE(pickup->body, nullptr);
        EXPECT_FALSE(pickup->body->dynamic) << type;
    }
    // Created as the player or not, a damage sphere comes back as a DamageSphere.
    EXPECT_NE(dynamic_cast<DamageSphere*>(factory.Create(OBJECT_DAMAGE_SPHERE, true).get()), nullptr);
    EXPECT_EQ(m_AI.Count(), 0);
    // Type values outside the known set, such as 0, 3, 64 and -1, give null.
    for (int unknown : {0, 3, 64, -1})
        EXPECT_EQ(factory.Create(unknown, false), nullptr) << unknown;
}

TEST_F(ObjectFactoryTest, MissingFilesLeaveWhatCouldBeMade)
{
    // No definition file at all: a racer with nothing.
    ObjectFactory factory(m_Seams.services, &m_AI, m_Folder.Prefix());
    // With no definition file, the name still comes from the type, but no model, body or agent is
    // made.
    std::unique_ptr<GameObject> bare = factory.Create(OBJECT_NUCLEAR_FALCON, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->name, "Nuclear Falcon");
    EXPECT_EQ(bare->model, nullptr);
    EXPECT_EQ(bare->body, nullptr);
    EXPECT_EQ(bare->agent, nullptr);

    // A model that cannot be loaded: no trail either, a unit sphere, radius left at 0.
    m_Folder.Write("violetspeedster.goa", RacerGoa("\"data\\objects\\gone.gob\""));
    // missingFiles makes the recorder's LoadObject return null for that path.
    m_Seams.graphics.missingFiles = {"data\\objects\\gone.gob"};
    std::unique_ptr<GameObject> blind = factory.Create(OBJECT_VIOLET_SPEEDSTER, false);
    EXPECT_EQ(blind->model, nullptr);
    EXPECT_TRUE(m_Seams.graphics.ParticleSystems().empty());
    ASSERT_NE(blind->body, nullptr);
    // With no model there are no bounds to read, so the field radius stays 0 while the bounding
    // volume gets a default unit sphere.
    EXPECT_EQ(blind->body->radius, 0.0);
    ASSERT_TRUE(blind->body->boundVol);
    EXPECT_EQ(static_cast<const ns_Geometry::Sphere3D*>(blind->body->boundVol.get())->radius, 1.0);

    // A missing trail: the model is there without one, and the file is told
    // once however many racers use it.
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    m_Folder.Write("fireforce.goa", RacerGoa("\"data\\objects\\test.gob\"", "\"data\\ps\\gone.psys\""));
    m_Seams.graphics.missingFiles = {"data\\ps\\gone.psys"};
    std::unique_ptr<GameObject> trailless = factory.Create(OBJECT_FIRE_FORCE, false);
    // Two racers come from the same file; the missing trail file must still be reported only once
    // between them.
    std::unique_ptr<GameObject> again = factory.Create(OBJECT_FIRE_FORCE, true);
    EXPECT_NE(trailless->model, nullptr);
    EXPECT_TRUE(m_Seams.graphics.ParticleSystems().empty());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("data\\ps\\gone.psys"), std::string::npos) << ShownMessages()[0].text;
    ClearShownMessages();
}

TEST_F(ObjectFactoryTest, NumbersThatAreNotFiniteAreLeftUnsetAndToldOnceNamingTheFile)
{
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    // "nan", " 1e999" (too large for a double) and "-inf" are all rejected and leave their fields
    // at 0, while Mass=1250 reads normally.
    m_Folder.Write("fireforce.goa", "<physics>\nMass=1250\nRearAcceleration=nan\nDragCoefficient= 1e999\n"
                                    "StrafeAcceleration=-inf\n</physics>\n");
    ObjectFactory factory(m_Seams.services, &m_AI, m_Folder.Prefix());
    for (int race = 0; race < 2; ++race) {
        std::unique_ptr<GameObject> racer = factory.Create(OBJECT_FIRE_FORCE, true);
        ASSERT_NE(racer->body, nullptr);
        EXPECT_EQ(racer->body->mass, 1250.0);
        EXPECT_EQ(racer->body->thrustAcceleration, 0.0);
        EXPECT_EQ(racer->body->strafeAcceleration, 0.0);
        EXPECT_EQ(racer->body->dragCoefficient, 0.0);
    }
    const std::vector<ShownMessage>& told = ShownMessages();
    // Four messages come from two racers: the three rejected numbers in the order their lines
    // stand, then the missing graphics section, and each names the file.
    ASSERT_EQ(told.size(), 4u) << "each problem once, not once per racer made";
    // Each message quotes the key, a space, then the line from '=' on, so the space in "= 1e999"
    // is kept.
    const char* keys[] = {"RearAcceleration =nan", "DragCoefficient = 1e999", "StrafeAcceleration =-inf",
                          "no <graphics> section"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(told[i].text.find("fireforce.goa"), std::string::npos) << told[i].text;
        EXPECT_NE(told[i].text.find(keys[i]), std::string::npos) << told[i].text;
    }
    // The recorded messages are cleared so that a later test in headless mode starts with an empty
    // list.
    ClearShownMessages();
}

TEST_F(ObjectFactoryTest, APhysicsSectionBeforeTheGraphicsGetsADefaultSphere)
{
    m_Folder.Write("fireforce.goa", "<physics>\nMass=10\nBoundingVolume=SPHERE\n</physics>\n<graphics>\n"
                                    "FileLocation=\"m.gob\"\n</graphics>\n");
    // Only the x maximum is raised to 40; if the physics section were read after the model, this
    // would change the radius.
    m_Seams.graphics.loadBoundsMax[0] = 40;
    ObjectFactory factory(m_Seams.services, &m_AI, m_Folder.Prefix());
    std::unique_ptr<GameObject> racer = factory.Create(OBJECT_FIRE_FORCE, true);
    ASSERT_NE(racer->model, nullptr);
    EXPECT_EQ(racer->body->radius, 0.0);
    EXPECT_EQ(static_cast<const ns_Geometry::Sphere3D*>(racer->body->boundVol.get())->radius, 1.0);
    // With the unit sphere, the inertia is 0.4 × 10 × 1 × 1 = 4.
    EXPECT_DOUBLE_EQ(racer->body->inertia(1, 1), 0.4 * 10 * 1 * 1) << "inertia follows the volume, not the field";
}

TEST_F(ObjectFactoryTest, AVolumeOtherThanASphereLeavesNoVolumeAndTheInertiaAlone)
{
    m_Folder.Write("speedsphere.goa", "<physics>\nMass=10\nBoundingVolume=BOX\n</physics>\n");
    ObjectFactory factory(m_Seams.services, &m_AI, m_Folder.Prefix());
    std::unique_ptr<GameObject> pickup = factory.Create(OBJECT_SPEED_SPHERE, true);
    ASSERT_NE(pickup->body, nullptr);
    // BOX gives no volume, so the inertia and its inverse stay at the identity's 1.
    EXPECT_FALSE(pickup->body->boundVol);
    EXPECT_EQ(pickup->body->inertia(0, 0), 1.0);
    EXPECT_EQ(pickup->body->secondInertia(2, 2), 1.0);
}

TEST_F(ObjectFactoryTest, WithoutAManagerObjectsGetNoAgentAndNoBody)
{
    m_Folder.Write("fireforce.goa", RacerGoa());
    // With no physics manager acquired, the factory makes no body; this also checks that agents
    // need the AI manager passed in.
    PhysicsManager::Release(); // the fixture's acquisition: no manager now
    ObjectFactory factory(m_Seams.services, nullptr, m_Folder.Prefix());
    std::unique_ptr<GameObject> racer = factory.Create(OBJECT_FIRE_FORCE, false);
    EXPECT_NE(racer->model, nullptr);
    EXPECT_EQ(racer->body, nullptr);
    EXPECT_EQ(racer->agent, nullptr);
    // The manager is acquired again so that TearDown's release stays balanced.
    PhysicsManager::Acquire(); // for TearDown
}

} // namespace
