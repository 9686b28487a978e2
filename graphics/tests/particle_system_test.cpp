// Particle systems: emission, ages, rates, gravity, keep marks, attachment
// and the table's frame step, with the elapsed time given by the test.
#include <cmath>

#include <epoxy/gl.h>

#include "gl_fixture.h"
#include "mesh_table.h"
#include "particle_table.h"
#include "scene_fixture.h"
#include "scene_state.h"

namespace {

// A system with no randomness: every particle lives `life` seconds and flies
// straight along the emission direction at `speed`.
GrParticleSystem Plain(unsigned count, float life = 10, float speed = 0)
{
    // Zeroing the direction randomness and the four colour variations removes randomness, and a
    // rate of 0 means updates emit nothing unless a test sets a rate.
    GrParticleSystem s;
    s.particleCount = count;
    s.life = life;
    s.speed = speed;
    s.directionRandomness = 0;
    s.colourVariation[0] = s.colourVariation[1] = s.colourVariation[2] = s.colourVariation[3] = 0;
    s.particlesPerSecond = 0;
    // Started after the fields above are set, so the start sees these values; tests then read
    // s.particles[i] for the first count particles.
    StartParticleSystem(s, 7);
    return s;
}

// Five starting particles and no rate, each living 2 seconds, with emission lasting 0.5 seconds;
// spark.tga only exists when a test writes it.
const char* kPsys = "Starting Particles   : 5\nMax Particles        : 100\nParticles Per Second : 0\n"
                    "Lifespan             : 0.5\nDirection Randomness : 0\nMOVING?              : 0\n"
                    "Texture              : spark.tga\n\n"
                    "Gravity Start        : 0\nGravity Variation    : 0\nGravity End          : 0\n\n"
                    "Size Start           : 1\nSize Variation       : 0\nSize End             : 1\n\n"
                    "Alpha Start          : 1\nAlpha Variation      : 0\nAlpha End            : 1\n\n"
                    "Color Start          : 1,1,1\nColor Variation      : 0,0,0\nColor End            : 1,1,1\n\n"
                    "Speed                : 1\nSpeed Variation      : 0\n\n"
                    "Life                 : 2\nLife Variation       : 0\n";

} // namespace

TEST(ParticleSystemTest, RandomValuesStayInMinusOneToOne)
{
    GrParticleSystem s;
    float low = 0, high = 0;
    // 10000 draws must stay inside [-1, 1] yet get beyond -0.9 and 0.9, which shows the whole
    // range is used rather than values bunched near zero.
    for (int i = 0; i < 10000; ++i) {
        const float r = RandomSigned(s);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_GE(low, -1.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);
}

TEST(ParticleSystemTest, ParticlesMoveUnderVelocityAndGrowingGravity)
{
    // Speed 2 along +x gives velocity (2, 0, 0), and a life of 10 is the divisor for the gravity
    // rate below.
    GrParticleSystem s = Plain(1, 10, 2);
    s.emissionDirection[0] = 1;
    s.emissionDirection[1] = 0;
    s.emissionDirection[2] = 0;
    InitialiseParticle(s, s.particles[0]);
    const GrParticle& p = s.particles[0];
    EXPECT_NEAR(p.velocity[0], 2, 1e-4) << "speed along the emission direction";
    EXPECT_NEAR(p.velocity[1], 0, 1e-4);

    s.gravityStart = 0;
    s.gravityEnd = 10;
    // The gravity rate is computed when a particle is set up, so the particle is set up again
    // after changing gravity: (10 - 0) / 10 = 1 per second.
    InitialiseParticle(s, s.particles[0]);
    EXPECT_FLOAT_EQ(p.gravityRate, 1) << "(end - start) / life";
    // 500 ms is 0.5 s: x moves 2 × 0.5 = 1; gravity first grows to 1 × 0.5 = 0.5, then y moves
    // -0.5 × 0.5 = -0.25; previousOffset keeps the starting 0.
    UpdateParticleSystem(s, 500);
    // gravity grows first (0.5), then moves the particle down by 0.5 * 0.5.
    EXPECT_NEAR(p.offset[0], 1, 1e-4);
    EXPECT_NEAR(p.offset[1], -0.25, 1e-4);
    EXPECT_NEAR(p.previousOffset[0], 0, 1e-6);
    EXPECT_NEAR(p.age, 0.5, 1e-6);
}

TEST(ParticleSystemTest, ConeOpensAroundAnyDirectionIncludingStraightUpAndDown)
{
    // Directions along the y axis, both up and down, are the cases checked for a velocity that
    // keeps its direction and has no NaN in x.
    for (float dy : {1.0f, -1.0f}) {
        GrParticleSystem s = Plain(0, 10, 1);
        s.emissionDirection[0] = 0;
        s.emissionDirection[1] = dy;
        s.emissionDirection[2] = 0;
        InitialiseParticle(s, s.particles[0]);
        EXPECT_NEAR(s.particles[0].velocity[1], dy, 1e-4);
        EXPECT_FALSE(std::isnan(s.particles[0].velocity[0]));
    }
}

TEST(ParticleSystemTest, AFrameLaterThanOneSecondAdvancesNothing)
{
    GrParticleSystem s = Plain(3);
    // 1500 ms exceeds one second, so the whole update is skipped: neither the system's age nor any
    // particle's age moves.
    UpdateParticleSystem(s, 1500);
    EXPECT_FLOAT_EQ(s.age, 0);
    EXPECT_FLOAT_EQ(s.particles[0].age, 0);
}

TEST(ParticleSystemTest, EachDeathReplacesTheDeadByTheLastLiveParticle)
{
    GrParticleSystem s = Plain(4);
    // A 100 ms update kills slots 0 and 2 (life 0.05 s) and keeps slots 1 and 3 (life 5 s).
    const float lives[4] = {0.05f, 5, 0.05f, 5};
    for (int i = 0; i < 4; ++i) {
        s.particles[i].life = lives[i];
        s.particles[i].size = static_cast<float>(i); // tells the particles apart
        s.particles[i].sizeRate = 0;
    }
    // Slot 0 dies and the last live particle (size 3) moves into it and is aged there; slot 2 is
    // then the last and simply drops off, leaving sizes 3 then 1.
    UpdateParticleSystem(s, 100);
    ASSERT_EQ(s.particleCount, 2u);
    EXPECT_FLOAT_EQ(s.particles[0].size, 3) << "the last particle took slot 0";
    EXPECT_FLOAT_EQ(s.particles[1].size, 1);
    EXPECT_NEAR(s.particles[0].age, 0.1, 1e-6) << "the moved particle was aged in the same update";
}

TEST(ParticleSystemTest, EmissionRateAndTheLimitOfMaxParticles)
{
    const struct {
        const char* name;
        unsigned start, max;
        float pps;
        double ms;
        unsigned expected;
    } cases[] = {
        {"rate times time, rounded", 0, 100, 40, 100, 4},
        {"a starting count of 0 only emits", 0, 100, 10, 160, 2},
        {"reaching max stops one short", 8, 10, 100, 500, 9},
        {"already at max emits nothing and does not wrap", 10, 10, 100, 500, 10},
        {"near the end of the slot table stops one short", 9990, kMaxParticlesPerSystem, 1e6f, 500, 9999},
        {"a full slot table emits nothing", kMaxParticlesPerSystem, kMaxParticlesPerSystem, 1e6f, 500,
         kMaxParticlesPerSystem},
    };
    for (const auto& c : cases) {
        GrParticleSystem s = Plain(c.start);
        s.maxParticles = c.max;
        s.particlesPerSecond = c.pps;
        UpdateParticleSystem(s, c.ms);
        EXPECT_EQ(s.particleCount, c.expected) << c.name;
    }
}

TEST(ParticleSystemTest, LifespanEndsEmissionAndFinishesOnceAllHaveDied)
{
    // Particles live 0.05 s and emission lasts 0.15 s at 100 per second.
    GrParticleSystem s = Plain(0, 0.05f);
    s.lifespan = 0.15f;
    s.particlesPerSecond = 100;
    // First 100 ms: system age 0.1 is within the lifespan, so 0.1 × 100 = 10 particles are
    // emitted.
    EXPECT_EQ(UpdateParticleSystem(s, 100), ParticleRun::Running);
    EXPECT_EQ(s.particleCount, 10u);
    // At system age 0.2 nothing is emitted and all ten die (0.1 s > 0.05 s), yet this update still
    // reports Running; only the next one reports Finished.
    EXPECT_EQ(UpdateParticleSystem(s, 100), ParticleRun::Running) << "age 0.2 > lifespan: no more emission";
    EXPECT_EQ(s.particleCount, 0u);
    EXPECT_EQ(UpdateParticleSystem(s, 100), ParticleRun::Finished);
}

TEST(ParticleSystemTest, NegativeLifespanEmitsForEverEvenWithNoLiveParticle)
{
    GrParticleSystem s = Plain(0, 0.05f);
    s.lifespan = -1;
    // 20 per second × 0.1 s emits two particles per frame, and each dies within the next frame, so
    // the count stays 2 while the system keeps running for all 200 frames.
    s.particlesPerSecond = 20;
    for (int frame = 0; frame < 200; ++frame)
        ASSERT_EQ(UpdateParticleSystem(s, 100), ParticleRun::Running) << "frame " << frame;
    EXPECT_EQ(s.particleCount, 2u);
}

TEST(ParticleSystemTest, MovingAndAttachedEmittersAndTrails)
{
    GrParticleSystem s = Plain(0);
    s.moving = true;
    s.step[2] = 0.5f;
    // Two 10 ms updates move z by 0.5 each, to 1.0; the step is not scaled by elapsed time, as
    // that would give only 0.01.
    UpdateParticleSystem(s, 10);
    UpdateParticleSystem(s, 10);
    EXPECT_FLOAT_EQ(s.position[2], 1.0f);

    GrObject carrier;
    // The carrier sits at x = 10; the attached system takes that position and, with trail set, an
    // emission direction of -1 along x.
    carrier.translation = GrMatrixTranslation(10, 0, 0);
    GrParticleSystem t = Plain(1);
    t.attached = true;
    t.attachedObject = &carrier;
    t.trail = true;
    UpdateParticleSystem(t, 10);
    EXPECT_FLOAT_EQ(t.position[0], 10);
    EXPECT_FLOAT_EQ(t.emissionDirection[0], -1) << "particles trail away from the motion";

    // Turning the carrier by π about z changes only the drawn position below, not the already
    // computed offsets.
    carrier.translation = GrMatrixMultiply(GrMatrixRotationZ(3.14159265f), GrMatrixTranslation(10, 0, 0));
    float drawn[3];
    ParticleWorldPosition(t, t.particles[0], drawn);
    EXPECT_NEAR(drawn[1], 5.5, 1e-4) << "drawn 5.5 units below the (upside-down) carrier's up";
}

using ParticleTableTest = SceneTest;

TEST_F(ParticleTableTest, KeepMarksDecideWhoIsDrawnAndWhoLeaves)
{
    SceneFolder::WriteFile("data/ps/burst.psys", kPsys);
    GrSetTextureRoot("Data\\"); // the message below names the image below this root
    // A three-vertex, one-triangle object in group 1 serves as the carrier.
    GrObject* carrier = GrCreateObjectFromVertices(std::vector<CustomVertexXYZCUV>(3).data(), 3,
                                                   std::vector<uint16_t>{0, 1, 2}.data(), 3, 1);
    GrParticleSystem* a = GrCreateParticleSystem("data\\ps\\burst.psys");
    GrParticleSystem* b = GrCreateParticleSystem("data\\ps\\burst.psys");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(SceneFolder::HasMessage("FAILED: cannot load the image \"Data\\spark.tga\": cannot open " +
                                            SceneFolder::FullPath("data/spark.tga") + ": No such file or directory",
                                        "ERROR"))
        << "a missing image is reported, the system still runs";
    // Two systems with five starting particles each give 10.
    EXPECT_EQ(GrParticleCount(), 10);
    GrAttachParticleSystem(a, carrier);
    // Killing only clears the systems' keep marks; removal waits for the table's next update.
    GrKillParticleSystemsOf(carrier);
    EXPECT_TRUE(GrHasParticleSystemsOf(carrier)) << "a killed system is there until the next update";

    // The lambda gives each system its elapsed milliseconds; 16 ms neither kills nor emits here,
    // so b keeps its 5.
    auto drawn = UpdateParticleTable([](GrParticleSystem&) { return 16.0; });
    EXPECT_FALSE(GrHasParticleSystemsOf(carrier)) << "the killed system has left";
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], b);
    ASSERT_EQ(Scene().particles.size(), 1u);
    // The table holds owning pointers (see .get()), and removing a does not change b's address.
    EXPECT_EQ(Scene().particles[0].get(), b) << "the survivor did not move";
    EXPECT_EQ(b->particleCount, 5u);

    // Finished systems stay in the table, undrawn, even with the mark cleared.
    GrAttachParticleSystem(b, carrier);
    EXPECT_TRUE(GrHasParticleSystemsOf(carrier));
    b->particleCount = 0;
    // No particles and an age of 1, past the 0.5 s lifespan, make b finished.
    b->age = 1;
    GrKillParticleSystemsOf(carrier);
    // A finished system is not drawn, yet its record stays in the table even though its keep mark
    // was cleared.
    EXPECT_TRUE(UpdateParticleTable([](GrParticleSystem&) { return 16.0; }).empty());
    EXPECT_EQ(Scene().particles.size(), 1u);
    GrReviveParticleSystemsOf(carrier);
    EXPECT_TRUE(b->keep);
}

TEST_F(ParticleTableTest, DestroyingTheCarrierDetachesItsSystems)
{
    SceneFolder::WriteFile("data/ps/burst.psys", kPsys);
    GrObject* carrier = GrCreateObjectFromVertices(std::vector<CustomVertexXYZCUV>(3).data(), 3,
                                                   std::vector<uint16_t>{0, 1, 2}.data(), 3, 1);
    GrParticleSystem* system = GrCreateParticleSystem("data\\ps\\burst.psys");
    GrAttachParticleSystem(system, carrier);
    // Destroying the carrier nulls the system's attachedObject, and the system is still updated
    // and drawn.
    GrDestroyObject(&carrier);
    EXPECT_EQ(system->attachedObject, nullptr);
    EXPECT_EQ(UpdateParticleTable([](GrParticleSystem&) { return 16.0; }).size(), 1u);
}

TEST_F(ParticleTableTest, CreateSetsPositionAndNormalisesTheVectors)
{
    SceneFolder::WriteFile("data/ps/burst.psys", kPsys);
    // Expected results: step (0,0,4) becomes (0,0,1), direction (3,4,0) divided by its length 5
    // gives 0.6, and gravity (0,0,-2) becomes -1; the position is kept as given.
    const float pos[3] = {1, 2, 3}, step[3] = {0, 0, 4}, direction[3] = {3, 4, 0}, gravity[3] = {0, 0, -2};
    GrParticleSystem* s = GrCreateParticleSystem("data\\ps\\burst.psys", pos, step, direction, gravity);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->position[2], 3);
    EXPECT_FLOAT_EQ(s->step[2], 1);
    EXPECT_FLOAT_EQ(s->emissionDirection[0], 0.6f);
    EXPECT_FLOAT_EQ(s->gravityDirection[2], -1);
    // A missing file gives null and adds no record, so the table still holds one.
    EXPECT_EQ(GrCreateParticleSystem("data\\ps\\missing.psys"), nullptr);
    EXPECT_EQ(Scene().particles.size(), 1u);
}

TEST_F(ParticleTableTest, HandlesStayValidWhileTheTableGrowsAndShrinks)
{
    SceneFolder::WriteFile("data/ps/burst.psys", kPsys);
    std::vector<GrParticleSystem*> systems;
    // Each system's x position is set to its index so the survivors can be told apart afterwards.
    for (int i = 0; i < 45; ++i) {
        systems.push_back(GrCreateParticleSystem("data\\ps\\burst.psys"));
        GrSetParticleSystemPosition(static_cast<float>(i), 0, 0, systems.back());
    }
    // Remove every other system, then check the rest through their old handles.
    GrObject* carrier = GrCreateObjectFromVertices(std::vector<CustomVertexXYZCUV>(3).data(), 3,
                                                   std::vector<uint16_t>{0, 1, 2}.data(), 3, 1);
    // Indices 0, 2, …, 44 are attached and killed: 23 of 45, leaving 22.
    for (size_t i = 0; i < systems.size(); i += 2)
        GrAttachParticleSystem(systems[i], carrier);
    GrKillParticleSystemsOf(carrier);
    // An elapsed time of 0 ms, so the update only removes the killed systems.
    UpdateParticleTable([](GrParticleSystem&) { return 0.0; });
    ASSERT_EQ(Scene().particles.size(), 22u);
    // Each odd handle still reads its own index as x, so removing other records moved no survivor.
    for (size_t i = 1; i < systems.size(); i += 2)
        EXPECT_FLOAT_EQ(systems[i]->position[0], static_cast<float>(i));
}

class ParticleRenderTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        GrResetScene();
    }

    // One frame of the particle step at a fixed 100 ms: update, then draw
    // what runs. Returns how many systems were drawn.
    static size_t Frame()
    {
        // Every system gets 100 ms per frame, so ten frames are one second.
        const auto running = UpdateParticleTable([](GrParticleSystem&) { return 100.0; });
        for (GrParticleSystem* system : running)
            DrawParticleSystem(*system);
        return running.size();
    }

    SceneFolder m_Folder; // made before the window: caps.txt lands in the temp folder
};

// A long race shows an explosion now and then, each a new system that
// finishes within seconds. A finished system must give back its particle
// storage, its sprite and the sprite's GL objects, or the program grows
// with every explosion; its record stays so a handle to it stays valid.
TEST_F(ParticleRenderTest, FinishedSystemsGiveBackTheirStorageSpriteAndGlObjects)
{
    SceneFolder::WriteFile("data/ps/burst.psys", kPsys); // emits 0.5 s, particles live 2 s
    SceneFolder::WriteTga("data/spark.tga", 4, 4, 255, 255, 255);
    constexpr int kExplosions = 3;
    for (int explosion = 0; explosion < kExplosions; ++explosion) {
        GrParticleSystem* system = GrCreateParticleSystem("data\\ps\\burst.psys");
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->sprite, nullptr);
        // The mesh pointer is kept because the sprite object is deleted once the system finishes,
        // while the mesh itself is still read afterwards.
        const GrMesh* mesh = MeshAt(system->sprite->mesh);
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(Frame(), 1u);
        const GrXFile& sprite = *mesh->m_pXFile;
        // The GL names are saved now because the sprite's geometry, which holds them, is freed
        // when the system finishes.
        const GLuint vertexArray = sprite.vertexArray, vertexBuffer = sprite.vertexBuffer,
                     indexBuffer = sprite.indexBuffer;
        ASSERT_TRUE(glIsVertexArray(vertexArray)) << "drawing made the sprite's GPU copy";

        int frames = 1;
        // The first frame already counts as one; the cap of 100 stops the loop if the system never
        // finishes.
        while (Frame() > 0 && frames < 100)
            ++frames;
        // Five particles living 2 s at 100 ms per frame are drawn for 20 frames, with no emission
        // after the starting five.
        EXPECT_EQ(frames, 20) << "the last particle dies at 2 s";
        EXPECT_EQ(system->particleCount, 0u);
        EXPECT_EQ(system->particles.capacity(), 0u) << "particle storage given back";
        EXPECT_EQ(system->sprite, nullptr) << "sprite object deleted";
        EXPECT_EQ(mesh->m_pXFile, nullptr) << "sprite geometry freed";
        EXPECT_FALSE(glIsVertexArray(vertexArray));
        EXPECT_FALSE(glIsBuffer(vertexBuffer));
        EXPECT_FALSE(glIsBuffer(indexBuffer));
    }
    // One record per explosion stays in the table so that old handles stay valid.
    EXPECT_EQ(Scene().particles.size(), static_cast<size_t>(kExplosions)) << "finished records stay in the table";
    EXPECT_EQ(GrParticleCount(), 0);
    EXPECT_EQ(Frame(), 0u) << "later frames pass finished systems by";
    // Checks that no GL error was raised while the sprites were made, drawn and freed.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
