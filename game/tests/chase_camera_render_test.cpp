// The chase camera for real: the shipped track's tube and the player's racer
// from its shipped definition, drawn offscreen by the graphics library after
// a few frames of thrust. In mode 0 the racer sits in the lower middle of the
// picture, inside the lit tube. The screenshot is left for a person to look
// at as vellomar_chase_camera_mode0.png in the system's temporary folder.
// With the same real graphics: a racer's trail after its explosion and respawn.
#include "game/game_object.h"
#include "game/gr_game_graphics.h"
#include "game/object_database.h"
#include "game/object_factory.h"
#include "game/racer_control.h"
#include "game/sound_manager_game_sound.h"
#include "graphics/gr.h"
#include "physics/physics_manager.h"
#include "platform/message_box.h"
#include "track/race_track.h"
#include "tube/track_graphics.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 640, kHeight = 480;

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

class ChaseCameraRenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Scratch.LinkShippedData();
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
        ASSERT_EQ(GrInitialize("chase camera", kWidth, kHeight, 32, false), 0);
        GrSetTextureRoot("data\\images\\");
        PhysicsManager::Acquire();
    }
    void TearDown() override
    {
        m_Database.DestroyDatabase();
        PhysicsManager::Release();
        GrShutdown();
    }
    Shot Render(const char* name)
    {
        GrRenderFrame(1);
        const std::string path = (m_Folder / name).string();
        Shot shot;
        EXPECT_TRUE(GrSaveScreenshot(path.c_str()));
        int channels = 0;
        if (unsigned char* data = stbi_load(path.c_str(), &shot.width, &shot.height, &channels, 3)) {
            shot.rgb.assign(data, data + static_cast<size_t>(shot.width) * shot.height * 3);
            stbi_image_free(data);
        }
        return shot;
    }

    ScratchFolder m_Scratch{"game_chase_render"};
    const fs::path& m_Folder = m_Scratch.Path();
    const WorkingFolder m_InFolder{m_Folder};
    GrGameGraphics m_Graphics;
    SoundManagerGameSound m_Sound{nullptr};
    SeededRandom m_Random;
    GameServices m_Services{m_Graphics, m_Sound, m_Random};
    ObjectDatabase m_Database;
};

TEST_F(ChaseCameraRenderTest, ModeZeroShowsThePlayersRacerInTheLowerMiddleInsideTheLitTube)
{
    RaceTrack track;
    ASSERT_TRUE(track.Load("data\\gob\\race00.trk"));
    track.CentreLine().SetUp({0, 0, 1});
    BuildTrackGraphics(track, true);
    track.CentreLine().SetUp({0, 1, 0});
    track.RotateIntoGameFrame();

    m_Database.CreateDatabase();
    ObjectFactory factory(m_Services, nullptr);
    std::unique_ptr<GameObject> racer = factory.Create(OBJECT_VIOLET_SPEEDSTER, true);
    ASSERT_NE(racer->model, nullptr);
    ASSERT_NE(racer->body, nullptr);
    GrObject* model = racer->model;
    const double hover = 0.5 * track.WidthAt(0) - std::ceil(racer->body->radius);
    racer->Place(4.71238898038469, 0.0, hover, track.CentreLine());
    RigidBody* body = racer->body;
    const int player = m_Database.Register(std::move(racer));

    m_Graphics.AddCamera(std::array<double, 3>{0, 0, 0}.data(), std::array<double, 3>{0, 0, 1}.data(),
                         std::array<double, 3>{0, 1, 0}.data());
    GrAssignLights(0);
    for (int frame = 0; frame < 30; ++frame) {
        body->AddForce(FORCE_THRUST, {}, {}, 0.0);
        PhysicsManager::Step();
        m_Database.RefreshAll(player);
    }
    ASSERT_GT(body->follower.t, 0.0);

    GrSetClearColor(0, 0, 0);
    const Shot with = Render("chase_camera_mode0.png");
    fs::copy_file(m_Folder / "chase_camera_mode0.png", fs::temp_directory_path() / "vellomar_chase_camera_mode0.png",
                  fs::copy_options::overwrite_existing);
    GrHideObject(model);
    const Shot without = Render("chase_camera_no_racer.png");
    ASSERT_EQ(with.width, kWidth);
    ASSERT_EQ(without.width, kWidth);
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;

    // The racer: the pixels that change when its model is hidden.
    long sumX = 0, sumY = 0, racerPixels = 0, litTube = 0, litLeft = 0, litRight = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char *a = with.At(x, y), *b = without.At(x, y);
            const int difference = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
            if (difference > 30) {
                ++racerPixels;
                sumX += x;
                sumY += y;
            } else if (b[0] + b[1] + b[2] > 60) {
                ++litTube;
                litLeft += x < kWidth / 8;
                litRight += x >= kWidth - kWidth / 8;
            }
        }
    ASSERT_GT(racerPixels, 500) << "the racer is seen, not a speck";
    const double cx = static_cast<double>(sumX) / racerPixels, cy = static_cast<double>(sumY) / racerPixels;
    EXPECT_GT(cx, kWidth * 0.35);
    EXPECT_LT(cx, kWidth * 0.65) << "in the middle";
    EXPECT_GT(cy, kHeight * 0.5) << "below the centre (rows count down)";
    EXPECT_LT(cy, kHeight * 0.9);
    EXPECT_LT(racerPixels, kWidth * kHeight / 4) << "the racer does not fill the view";
    // The tube's far end fades into the dark; the wall near the camera is lit all round.
    EXPECT_GT(litTube, kWidth * kHeight / 3) << "much of the picture is the lit tube";
    EXPECT_GT(litLeft, kWidth / 8 * kHeight / 3) << "wall on the left";
    EXPECT_GT(litRight, kWidth / 8 * kHeight / 3) << "wall on the right";
}

// A racer from its shipped definition explodes, frames go by (its trail
// leaves the real particle table), and it respawns with a trail again.
TEST_F(ChaseCameraRenderTest, AnExplodedRacerRespawnsWithATrail)
{
    RaceTrack track;
    ASSERT_TRUE(track.Load("data\\gob\\race00.trk"));
    track.RotateIntoGameFrame();
    ObjectFactory factory(m_Services, nullptr);
    std::unique_ptr<GameObject> racer = factory.Create(OBJECT_FIRE_FORCE, true);
    ASSERT_NE(racer->model, nullptr);
    ASSERT_FALSE(racer->trailFile.empty());
    racer->Place(0.0, 0.1, 10.0, track.CentreLine());
    ASSERT_TRUE(GrHasParticleSystemsOf(racer->model));

    racer->Destroy();
    GrRenderFrame(1);
    EXPECT_FALSE(GrHasParticleSystemsOf(racer->model)) << "the trail let die has left";
    racer->Revive(0.2, 0.0, 10.0);
    EXPECT_TRUE(GrHasParticleSystemsOf(racer->model));
    GrRenderFrame(1);
    EXPECT_TRUE(GrHasParticleSystemsOf(racer->model)) << "the new trail runs on";
    EXPECT_TRUE(ShownMessages().empty());
}

} // namespace
