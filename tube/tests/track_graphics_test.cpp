// The track's graphics built for real in the graphics library, offscreen:
// pieces, lights and lamps where they belong in each program's frame, and a
// lit, textured tube on screen when looked into.
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

#include "tube/track_graphics.h"

#include "graphics/gr.h"
#include "graphics/gr_objects.h"
#include "graphics/gr_scene.h"
#include "platform/message_box.h"
#include "track/race_track.h"
#include "tube/tube_mesh.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kFirstTubeGroup = 10; // ten groups exist after start-up

// The graphics library started offscreen in a fresh folder whose data/
// links to the repository's, so the dump file lands in the folder.
class TrackGraphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Scratch.LinkShippedData();
        // Offscreen unless the caller chose a driver (ctest's environment
        // list does not always arrive whole).
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
        ASSERT_EQ(GrInitialize("tube test", kWidth, kHeight, 32, false), 0);
        // Lights and cameras outlive a shut-down; start from none.
        GrResetScene();
        GrClearCameras();
        GrSetTextureRoot("data\\images\\");

        // A flat loop in the editor's frame, 50 wide, about 1400 long.
        track.CentreLine().SetUp(Vector3D(0, 0, 1));
        for (const Point3D& p : {Point3D(-300, -150), Point3D(300, -150), Point3D(300, 150), Point3D(-300, 150)})
            track.AddControlPoint(p);
    }

    void TearDown() override
    {
        GrShutdown();
    }

    // Makes the working folder's data/ hold links to every data folder but `left`.
    void LeaveOutDataFolder(const char* left)
    {
        fs::remove(m_Folder / "data");
        fs::create_directory(m_Folder / "data");
        for (const auto& entry : fs::directory_iterator(VELLOMAR_DATA_DIR))
            if (entry.path().filename() != left)
                fs::create_directory_symlink(entry.path(), m_Folder / "data" / entry.path().filename());
    }

    int Pieces(int group) const
    {
        int count = 0;
        while (GrGetObject(count, group))
            ++count;
        return count;
    }

    // Lowest and highest coordinate `axis` of all the group's pieces.
    void Extent(int group, int axis, float& low, float& high) const
    {
        low = 1e30f;
        high = -1e30f;
        for (int i = 0; GrObject* piece = GrGetObject(i, group); ++i) {
            float origin[3], extent[3];
            GrGetBounds(origin, extent, piece);
            low = std::min(low, origin[axis]);
            high = std::max(high, extent[axis]);
        }
    }

    // Renders one frame and returns its pixels (RGBA, top row first).
    std::vector<unsigned char> Render()
    {
        GrRenderFrame();
        const std::string shot = (m_Folder / "frame.png").string();
        EXPECT_TRUE(GrSaveScreenshot(shot.c_str()));
        int width = 0, height = 0, channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(shot.c_str(), &width, &height, &channels, 4),
                                                               stbi_image_free);
        if (!pixels || width != kWidth || height != kHeight)
            return {};
        return {pixels.get(), pixels.get() + kWidth * kHeight * 4};
    }

    RaceTrack track;

private:
    ScratchFolder m_Scratch{"tube_track_graphics"};
    const fs::path& m_Folder = m_Scratch.Path();
    const WorkingFolder m_InFolder{m_Folder};
};

int ExpectedPieces(const RaceTrack& track)
{
    const int triangles = 2 * 20 * (track.m_Sections.Count() - 1);
    return (triangles + kTubeTrianglesPerPiece - 1) / kTubeTrianglesPerPiece;
}

} // namespace

TEST_F(TrackGraphics, EditorTubeStandsUpInZWithLampsAndALightPerPoint)
{
    BuildTrackGraphics(track, false);
    EXPECT_EQ(track.m_Mesh, kFirstTubeGroup);
    EXPECT_EQ(Pieces(kFirstTubeGroup), ExpectedPieces(track));
    // Lamps at the three points after the start and the 30 scattered ones.
    EXPECT_EQ(Pieces(1), 3 + 30);
    for (int j = 0; j < 4; ++j) {
        const GrLight* light = GrGetLight(j);
        ASSERT_NE(light, nullptr);
        EXPECT_FLOAT_EQ(light->position[0], static_cast<float>(track.CentreLine().ControlPoint(j).x));
        EXPECT_FLOAT_EQ(light->range, 75.0f);
        EXPECT_NEAR(light->colors[0][0], 25 / 255.0f, 1e-6);
        EXPECT_FLOAT_EQ(light->colors[5][1], 1.0f);
        EXPECT_FLOAT_EQ(light->extra, 50.0f);
    }
    EXPECT_EQ(GrGetLight(4), nullptr);
    float low, high;
    Extent(kFirstTubeGroup, 2, low, high);
    EXPECT_NEAR(low, -25.0f, 0.01f);
    EXPECT_NEAR(high, 25.0f, 0.01f);
    EXPECT_TRUE(fs::exists("ceoas.txt"));
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages()[0].text;
}

TEST_F(TrackGraphics, GameTubeLiesInTheGameFrameWithOneLight)
{
    BuildTrackGraphics(track, true);
    EXPECT_EQ(Pieces(kFirstTubeGroup), ExpectedPieces(track));
    EXPECT_EQ(Pieces(1), 0);
    EXPECT_FALSE(fs::exists("ceoas.txt"));
    // (x, y, z) -> (x, -z, y): the tube's height is now along y, and the
    // light at the first point (-300, -150, 0) sits at (-300, 0, -150).
    float low, high;
    Extent(kFirstTubeGroup, 1, low, high);
    EXPECT_NEAR(low, -25.0f, 0.01f);
    EXPECT_NEAR(high, 25.0f, 0.01f);
    Extent(kFirstTubeGroup, 2, low, high);
    EXPECT_LT(low, -170.0f);
    EXPECT_GT(high, 170.0f);
    ASSERT_NE(GrGetLight(0), nullptr);
    EXPECT_NEAR(GrGetLight(0)->position[0], -300.0f, 1e-3);
    EXPECT_NEAR(GrGetLight(0)->position[1], 0.0f, 1e-3);
    EXPECT_NEAR(GrGetLight(0)->position[2], -150.0f, 1e-3);
    EXPECT_EQ(GrGetLight(1), nullptr);
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages()[0].text;
}

TEST_F(TrackGraphics, InsideTheGameTubeTheWallFillsTheView)
{
    BuildTrackGraphics(track, true);
    GrSetClearColor(0, 0, 255);
    GrSetPerspectiveProjection();
    // On the centre line a little after the start, looking back at the
    // light there; the editor's (x, y, z) is the game's (x, -z, y).
    const Point3D eye = track.CentreLine().GetPoint(0.05);
    const Point3D at = eye - track.CentreLine().GetTangent(0.05);
    GrSetCurrentCamera(GrAddCamera(static_cast<float>(eye.x), static_cast<float>(-eye.z), static_cast<float>(eye.y),
                                   static_cast<float>(at.x), static_cast<float>(-at.z), static_cast<float>(at.y),
                                   0, 1, 0));
    const std::vector<unsigned char> pixels = Render();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));
    int clear = 0, checks = 0, rust = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        clear += r == 0 && g == 0 && b == 255;
        checks += std::min({r, g, b}) > 120 && std::max({r, g, b}) - std::min({r, g, b}) < 40;
        rust += r > g + 15 && g > b && r > 40;
    }
    EXPECT_LT(clear, kWidth * kHeight / 20) << "the tube should close round the camera";
    // Lit by the start's light: the white checks of the first piece, and
    // the rust of the tube beyond.
    EXPECT_GT(checks, kWidth * kHeight / 20);
    EXPECT_GT(rust, kWidth * kHeight / 50);
}

TEST_F(TrackGraphics, MissingLampModelIsReportedOnceAndTheTubeStillBuilt)
{
    LeaveOutDataFolder("objects");
    testing::internal::CaptureStderr();
    BuildTrackGraphics(track, false);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot load the lamp \"data\\objects\\light.gob\"; 33 lamps left out"), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("light.gob", errors.find("light.gob") + 1), std::string::npos) << "said more than once";
    EXPECT_EQ(Pieces(1), 0);
    EXPECT_EQ(Pieces(kFirstTubeGroup), ExpectedPieces(track));
}

TEST_F(TrackGraphics, TooManySectionsBuildNothingAndSayWhy)
{
    track.m_Sections.Clear();
    for (int j = 0; j < kTubeMaxVertices / 21 + 1; ++j) {
        TrackSection section;
        section.u = j / 4000.0;
        track.m_Sections.Append(section);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(BuildTubeMesh(track, false), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("exceed"), std::string::npos);
    EXPECT_EQ(track.m_Mesh, -1);
    EXPECT_EQ(GrGetObject(0, kFirstTubeGroup), nullptr);
}
