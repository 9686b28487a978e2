// Camera list and light table: records, stable addresses, view matrix and the
// light selections objects are drawn with. No device needed.
#include "camera_list.h"
#include "light_table.h"

#include "graphics/gr_camera.h"
#include "graphics/gr_light.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// The camera list is global, so clearing it before and after each test keeps cameras from leaking
// between tests.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { GrClearCameras(); }
    void TearDown() override { GrClearCameras(); }
};

// GrAddCamera returns the new index and -1 names the current camera. Indices past the end or below
// -1 give null.
TEST_F(CameraTest, CamerasAreNumberedInOrderAndMinusOneIsTheCurrentOne)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GrAddCamera(float(i), 0, 0, 0, 0, 1, 0, 1, 0), i);
    EXPECT_EQ(GrGetCamera(-1), GrGetCamera(0)) << "camera 0 is current at start";
    GrSetCurrentCamera(2);
    EXPECT_EQ(GrGetCamera(-1), GrGetCamera(2));
    EXPECT_FLOAT_EQ(GrGetCamera(-1)->eye[0], 2.0f);
    EXPECT_EQ(GrGetCamera(3), nullptr);
    EXPECT_EQ(GrGetCamera(-2), nullptr);
}

TEST_F(CameraTest, RecordsKeepTheirAddressWhenTheListGrows)
{
    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    // The pointer is taken before fifty more adds. It must still be the record that GrGetCamera
    // returns, and a write through it must show there.
    GrCamera* first = GrGetCamera(0);
    for (int i = 0; i < 50; ++i)
        GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    EXPECT_EQ(GrGetCamera(0), first);
    // The eye is given in doubles and read back as float; -2.5 is exact in both.
    const double eye[3] = {1.25, -2.5, 3.75};
    GrSetCameraEye(first, eye);
    EXPECT_FLOAT_EQ(GrGetCamera(0)->eye[1], -2.5f);
}

TEST_F(CameraTest, ClearingEmptiesTheListAndResetsTheCurrentIndex)
{
    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    GrSetCurrentCamera(1);
    GrClearCameras();
    // After clearing there is no current camera, and the next camera added becomes current again
    // as index 0.
    EXPECT_EQ(GrGetCamera(-1), nullptr);
    EXPECT_EQ(CameraCount(), 0);
    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    EXPECT_EQ(GrGetCamera(-1), GrGetCamera(0));
}

TEST_F(CameraTest, TheViewMatrixIsTheLookAtOfTheCurrentCamera)
{
    // With no camera the view matrix is the identity, compared byte for byte.
    CameraComputeViewMatrix();
    const GrMatrix identity = GrMatrixIdentity();
    EXPECT_EQ(0, std::memcmp(&CameraViewMatrix(), &identity, sizeof identity)) << "no camera: identity";

    GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    const int chase = GrAddCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    // The eye sits 10 units behind the target along z with y up. The target therefore lands at
    // view (0, 0, 10), straight ahead and 10 away.
    const double eye[3] = {0, 5, -10}, at[3] = {0, 5, 0}, up[3] = {0, 1, 0};
    GrSetCameraEye(GrGetCamera(chase), eye);
    GrSetCameraAt(GrGetCamera(chase), at);
    GrSetCameraUp(GrGetCamera(chase), up);
    GrSetCurrentCamera(chase);
    CameraComputeViewMatrix();
    const GrVec3 seen = GrVec3TransformCoord({0, 5, 0}, CameraViewMatrix());
    EXPECT_NEAR(seen.x, 0, 1e-5);
    EXPECT_NEAR(seen.y, 0, 1e-5);
    EXPECT_NEAR(seen.z, 10, 1e-5);
}

class LightTest : public ::testing::Test {
protected:
    void SetUp() override { LightTableClear(); }
    void TearDown() override { LightTableClear(); }

    static int AddAt(float x, float y, float z)
    {
        const float position[3] = {x, y, z};
        // Default-constructed colours arrive as opaque white, so AddAt makes white lights of range
        // 75 with 50 as the last argument.
        const GrLightColor white[6];
        return GrAddLight(position, 75.0f, white, 50.0f);
    }
};

TEST_F(LightTest, ColoursArriveAlphaFirstAndAreStoredRedFirstAsFractions)
{
    const float position[3] = {1, 2, 3};
    GrLightColor colors[6];
    // Storage is red first with alpha last, each divided by 255, so this light's first colour
    // becomes (25/255, 50/255, 100/255, 1).
    colors[0] = {255, 25, 50, 100}; // alpha, red, green, blue
    colors[1] = {0, 255, 0, 0};
    EXPECT_EQ(GrAddLight(position, 75.0f, colors, 50.0f), 0);
    const GrLight* light = GrGetLight(0);
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->colors[0][0], 25 / 255.0f);
    EXPECT_FLOAT_EQ(light->colors[0][1], 50 / 255.0f);
    EXPECT_FLOAT_EQ(light->colors[0][2], 100 / 255.0f);
    EXPECT_FLOAT_EQ(light->colors[0][3], 1.0f);
    EXPECT_FLOAT_EQ(light->colors[1][0], 1.0f);
    EXPECT_FLOAT_EQ(light->colors[1][3], 0.0f);
    EXPECT_FLOAT_EQ(light->colors[5][2], 1.0f) << "default colours are opaque white";
    EXPECT_FLOAT_EQ(light->range, 75.0f);
    EXPECT_FLOAT_EQ(light->extra, 50.0f);
    EXPECT_FLOAT_EQ(light->position[2], 3.0f);
    EXPECT_EQ(GrGetLight(1), nullptr);
    EXPECT_EQ(GrGetLight(-1), nullptr);
}

TEST_F(LightTest, LightsKeepTheirAddressWhenTheTableGrows)
{
    AddAt(0, 0, 0);
    GrLight* first = GrGetLight(0);
    for (int i = 1; i < 45; ++i)
        EXPECT_EQ(AddAt(float(i), 0, 0), i);
    EXPECT_EQ(GrGetLight(0), first);
    EXPECT_EQ(LightCount(), 45);
    const float moved[3] = {7, 8, 9};
    GrSetLightPosition(moved, first);
    EXPECT_FLOAT_EQ(GrGetLight(0)->position[1], 8.0f);
}

TEST_F(LightTest, TransformMovesEveryLightAsAPoint)
{
    AddAt(1, 2, 3);
    AddAt(0, 0, 1);
    // Here c is about 0 and s is -1, so with row vectors (x, y, z) maps to (x, -z, y). Thus (1, 2,
    // 3) becomes (1, -3, 2) and (0, 0, 1) becomes (0, -1, 0).
    const double c = std::cos(-std::numbers::pi / 2), s = std::sin(-std::numbers::pi / 2);
    const double rotateIntoGameFrame[16] = {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
    GrTransformLights(rotateIntoGameFrame);
    EXPECT_NEAR(GrGetLight(0)->position[0], 1, 1e-5);
    EXPECT_NEAR(GrGetLight(0)->position[1], -3, 1e-5);
    EXPECT_NEAR(GrGetLight(0)->position[2], 2, 1e-5);
    EXPECT_NEAR(GrGetLight(1)->position[1], -1, 1e-5);
}

TEST_F(LightTest, NearestLightPrefersTheFirstOnTies)
{
    EXPECT_EQ(NearestLight({0, 0, 0}), -1);
    AddAt(5, 0, 0);
    AddAt(-2, 0, 0);
    AddAt(0, 2, 0);
    // From the origin the squared distances are 25, 4 and 4, and lights 1 and 2 tie so the earlier
    // wins. From (0, 10, 0) they are 125, 104 and 64.
    EXPECT_EQ(NearestLight({0, 0, 0}), 1);
    EXPECT_EQ(NearestLight({0, 10, 0}), 2);
}

struct ThreeLightCase {
    std::vector<float> distances; // light i sits at (distance_i, 0, 0), p is the origin
    int expected[3];
};

// gtest prints a failing parameter with this, e.g. distances_3_2_1, instead of raw bytes.
void PrintTo(const ThreeLightCase& c, std::ostream* out)
{
    *out << "distances";
    for (float d : c.distances)
        *out << "_" << d;
}

class ThreeLightTest : public LightTest, public ::testing::WithParamInterface<ThreeLightCase> {};

TEST_P(ThreeLightTest, EachLightReplacesOnlyTheFirstSlotItBeats)
{
    const ThreeLightCase& c = GetParam();
    for (float d : c.distances)
        AddAt(d, 0, 0);
    int slots[3] = {-1, -1, -1};
    ASSERT_TRUE(SelectThreeLights({0, 0, 0}, slots));
    EXPECT_EQ(slots[0], c.expected[0]);
    EXPECT_EQ(slots[1], c.expected[1]);
    EXPECT_EQ(slots[2], c.expected[2]);
}

// The expectations fit all three slots starting at light 0, with each later light taking only the
// first slot whose light is strictly farther. For distances 5, 1, 6, 4, 0.5 (squared 25, 1, 36,
// 16, 0.25) the slots go 000, 100, 100, 130, 430.
INSTANTIATE_TEST_SUITE_P(
    Tables, ThreeLightTest,
    ::testing::Values(ThreeLightCase{{3, 2, 1}, {2, 0, 0}},       // squared distances 9, 4, 1
                      ThreeLightCase{{1, 2, 3}, {0, 0, 0}},       // farther lights never get in
                      ThreeLightCase{{1}, {0, 0, 0}},
                      ThreeLightCase{{5, 1, 6, 4, 0.5f}, {4, 3, 0}},
                      ThreeLightCase{{5, 1, 4, 4.5f}, {1, 2, 3}},
                      ThreeLightCase{{2, 2, 2}, {0, 0, 0}}));     // ties keep the earlier light

TEST_F(LightTest, ThreeLightSelectionOfAnEmptyTableSelectsNothing)
{
    // An empty table returns false and leaves the caller's slots untouched.
    int slots[3] = {7, 7, 7};
    EXPECT_FALSE(SelectThreeLights({0, 0, 0}, slots));
    EXPECT_EQ(slots[0], 7);
}

} // namespace
