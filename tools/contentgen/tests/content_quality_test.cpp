// What the content must be like for the game to play well, checked on the
// committed files: craft that clear the tube wall and look different from
// behind, pickups a racer can hit, distinct handling, seamless engine loops,
// music long enough, sprites drawn square, tileable tube textures, and a
// circuit whose tube never cuts through itself.
#include "data_tree.h"

#include "core/file_path.h"
#include "game/goa_definition.h"
#include "track/race_track.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Every clearance and spacing check below is measured against this radius, and each track section
// must be exactly twice it.
constexpr double kTubeRadius = 25.0; // resampled sections are 50 wide
// Stems for both the .x models and the .goa files. Failure messages index into this array, so its
// order must match the order in which silhouettes and handling are collected.
const char* const kRacers[] = {"bluestreak", "fireforce", "nuclearfalcon", "violetspeedster"};

// All triangle corners in one flat list, plus the axis-aligned box around them.
struct Model {
    std::vector<aiVector3D> triangles; // three corners each
    // Both bounds start inverted, so the first corner sets them.
    aiVector3D min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};

    // The game's bounding sphere: a quarter of the box diagonal.
    double Radius() const { return (max - min).Length() / 4.0; }
};

// Assimp triangulates faces, converts to left-handed coordinates and bakes node transforms into
// the vertices, so the corners sit where the model is drawn. A failed load records a test failure
// and returns an empty model.
Model LoadModel(const std::string& name)
{
    Model model;
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(
        NativePath(name), aiProcess_Triangulate | aiProcess_ConvertToLeftHanded | aiProcess_PreTransformVertices);
    EXPECT_TRUE(scene) << name;
    for (unsigned m = 0; scene && m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            for (unsigned k = 0; k < 3 && mesh->mFaces[f].mNumIndices == 3; ++k) {
                aiVector3D p = mesh->mVertices[mesh->mFaces[f].mIndices[k]];
                model.triangles.push_back(p);
                // The box grows one corner at a time; corners with x of -3 and 5 give a min.x of
                // -3 and a max.x of 5.
                model.min = {std::min(model.min.x, p.x), std::min(model.min.y, p.y), std::min(model.min.z, p.z)};
                model.max = {std::max(model.max.x, p.x), std::max(model.max.y, p.y), std::max(model.max.z, p.z)};
            }
    }
    return model;
}

// The model seen from behind as cells of a grid over x and y, centred on its box.
std::vector<bool> RearSilhouette(const Model& model)
{
    // A fixed 18 x 9 window is sampled at 48 x 24 cell centres, so every cell is 0.375 units
    // square whatever the model's size. The z coordinate is ignored, so the silhouette is the view
    // straight along z.
    const int columns = 48, rows = 24;
    const float halfWidth = 9, halfHeight = 4.5f;
    aiVector3D centre = (model.min + model.max) * 0.5f;
    std::vector<bool> cells(columns * rows, false);
    for (size_t t = 0; t + 2 < model.triangles.size(); t += 3)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // This is the cell centre relative to the box centre; c = 0 gives -9 + 0.1875 =
                // -8.8125.
                float x = (c + 0.5f) / columns * 2 * halfWidth - halfWidth + centre.x;
                float y = (r + 0.5f) / rows * 2 * halfHeight - halfHeight + centre.y;
                const aiVector3D &a = model.triangles[t], &b = model.triangles[t + 1], &d = model.triangles[t + 2];
                // These are the signed areas of the point against the three edges. The point is
                // inside the triangle, or on an edge, when none of them disagree in sign, which
                // holds for either winding.
                float d1 = (x - b.x) * (a.y - b.y) - (a.x - b.x) * (y - b.y);
                float d2 = (x - d.x) * (b.y - d.y) - (b.x - d.x) * (y - d.y);
                float d3 = (x - a.x) * (d.y - a.y) - (d.x - a.x) * (y - a.y);
                bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
                if (!(negative && positive))
                    cells[r * columns + c] = true;
            }
    return cells;
}

// Reads every frame as float and hands back the sample rate through `rate`. If the file will not
// open, it returns an empty vector and leaves *rate untouched, so callers set it to 0 first.
std::vector<float> ReadMono(const std::string& name, int* rate)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(NativePath(name).c_str(), SFM_READ, &info);
    EXPECT_TRUE(file) << name;
    if (!file)
        return {};
    // Sized for interleaved channels; a stereo file gives two values per frame, and the channel
    // check below reports that.
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    *rate = info.samplerate;
    EXPECT_EQ(info.channels, 1) << name << ": effects are mono so they can be placed in 3D";
    return samples;
}

// The heading is taken in the x-y plane only; the z part of the tangent at parameter u is dropped.
double Heading(const RaceTrack& track, double u)
{
    auto t = track.CentreLine().GetTangent(u);
    return std::atan2(t.y, t.x);
}

// The signed turn is wrapped to [-pi, pi]; going from 170 degrees to -170 degrees gives +20
// degrees rather than -340.
double Turn(double from, double to) { return std::remainder(to - from, 2 * std::numbers::pi); }

} // namespace

TEST(ContentQuality, RacersClearTheTubeWallAndTheirTrailsShow)
{
    for (const char* racer : kRacers) {
        Model model = LoadModel(std::string("data\\models\\") + racer + ".x");
        double radius = model.Radius();
        // The race hangs a racer ceil(radius) from the wall; the mesh is centred on its box.
        double lift = std::ceil(radius);
        // With lift as the radius rounded up and the mesh centred on its box, the hull's lowest
        // point sits lift - halfHeight above the wall. For example, radius 3.2 gives lift 4, and a
        // hull 5 units tall leaves 1.5 units of clearance.
        double halfHeight = (model.max.y - model.min.y) / 2.0;
        EXPECT_GT(lift - halfHeight, 1.0) << racer << " would scrape the wall";
        EXPECT_LT(lift, kTubeRadius / 2) << racer << " is too big for the tube";
        // Trail particles are drawn 5.5 units below the craft's centre.
        EXPECT_GE(lift - 5.5, 0.0) << racer << ": its trail would be drawn inside the wall";
        // The length along z must exceed the width along x.
        double length = model.max.z - model.min.z, width = model.max.x - model.min.x;
        EXPECT_GT(length, width) << racer << " should point along the track (+z)";
    }
}

TEST(ContentQuality, RacersHaveDifferentSilhouettesFromBehind)
{
    // Filled in kRacers order, so the indices a and b also pick out the names in the message.
    std::vector<std::vector<bool>> shapes;
    for (const char* racer : kRacers)
        shapes.push_back(RearSilhouette(LoadModel(std::string("data\\models\\") + racer + ".x")));
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            // Overlap is measured as intersection over union, and a pair fails at 0.75 or more;
            // 600 shared cells out of 700 covered gives 0.857.
            int both = 0, either = 0;
            for (size_t i = 0; i < shapes[a].size(); ++i) {
                both += shapes[a][i] && shapes[b][i];
                either += shapes[a][i] || shapes[b][i];
            }
            EXPECT_LT(static_cast<double>(both) / either, 0.75) << kRacers[a] << " and " << kRacers[b] << " look alike";
        }
}

TEST(ContentQuality, ShowcaseRacersFitTheSelectionView)
{
    // Racer selection spins each model named in menucfg.cfg 18 units in front
    // of a camera with a vertical field of pi/4 and aspect 1.
    const double visible = 2 * 18 * std::tan(std::numbers::pi / 8);
    // The visible height at 18 units is 2 * 18 * tan(pi/8), about 14.9. The box diagonal bounds
    // the model's extent at any spin angle, and it must stay under 80% of that height, about 11.9.
    std::vector<std::string> words = Words(ReadText("data\\cfg\\menucfg.cfg"));
    int racers = 0;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != "Racer=")
            continue;
        // Each Racer= value names another file, and the second word of that file is used as the
        // model path.
        std::string model = Words(ReadText(words[i + 1]))[1];
        Model showcase = LoadModel(model);
        EXPECT_LT((showcase.max - showcase.min).Length(), 0.8 * visible) << model << " overflows the screen while it spins";
        ++racers;
    }
    // Only Racer= entries that were found are counted, so a config with fewer or more than four
    // fails here.
    EXPECT_EQ(racers, 4);
}

TEST(ContentQuality, PickupsAreHittableButAvoidable)
{
    // The smallest racer's radius is used for both the hittable bound and the avoidable bound.
    double smallestRacer = 1e9;
    for (const char* racer : kRacers)
        smallestRacer = std::min(smallestRacer, LoadModel(std::string("data\\models\\") + racer + ".x").Radius());
    for (const char* pickup : {"damagesphere", "speedsphere"}) {
        double radius = LoadModel(std::string("data\\models\\") + pickup + ".x").Radius();
        // Pickups sit on the wall; a racer passes ceil(r) above it. Sideways
        // distance at which the two spheres still touch:
        double lift = std::ceil(smallestRacer);
        // Pythagoras with the vertical offset lift. A racer of radius 3.5 (lift 4) and a pickup of
        // radius 4 give sqrt(7.5^2 - 4^2) = sqrt(40.25), about 6.3. The max with 0 makes the reach
        // 0 when the spheres cannot touch at that height.
        double reach = std::sqrt(std::max(0.0, std::pow(smallestRacer + radius, 2) - lift * lift));
        EXPECT_GT(reach, 3.0) << pickup << " is too small to hit";
        EXPECT_LT(reach, 15.0) << pickup << " is too big to avoid";
    }
}

TEST(ContentQuality, RacersHandleDifferently)
{
    struct Handling {
        double accel, strafe, brake, top;
    };
    std::vector<Handling> racers;
    for (const char* racer : kRacers) {
        const GoaDefinition definition = ReadGoaDefinition(std::string("data\\objects\\") + racer + ".goa");
        ASSERT_NE(definition.Physics(), nullptr) << racer;
        const GoaPhysics& physics = *definition.Physics();
        // A missing value reads as 0. The fourth figure is 300 divided by the drag coefficient, so
        // a drag of 2 gives 150.
        racers.push_back({physics.rearAcceleration.value_or(0), physics.strafeAcceleration.value_or(0),
                          physics.brakeAcceleration.value_or(0), 300.0 / physics.dragCoefficient.value_or(0)});
    }
    // Two values count as apart when their gap exceeds 10% of the larger one: 100 and 89 are
    // apart, 100 and 91 are not.
    auto apart = [](double a, double b) { return std::fabs(a - b) > 0.1 * std::max(a, b); };
    for (size_t a = 0; a < racers.size(); ++a)
        for (size_t b = a + 1; b < racers.size(); ++b) {
            const Handling &x = racers[a], &y = racers[b];
            // The bools add up as 0 or 1 each, so every pair must differ in at least three of the
            // four figures.
            int differences = apart(x.accel, y.accel) + apart(x.strafe, y.strafe) + apart(x.brake, y.brake) +
                              apart(x.top, y.top);
            EXPECT_GE(differences, 3) << kRacers[a] << " and " << kRacers[b] << " drive alike";
        }
}

TEST(ContentQuality, EngineLoopsJoinWithoutAClick)
{
    for (const char* loop : {"data\\sound\\engine_idle_loop.wav", "data\\sound\\engine_speed_loop.wav"}) {
        int rate = 0;
        std::vector<float> s = ReadMono(loop, &rate);
        ASSERT_GT(s.size(), 1000u) << loop;
        // The join is judged against the loop's own largest step between neighbouring samples, so
        // the jump from the last sample back to the first may be no larger than any step inside.
        float largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << loop;
    }
}

TEST(ContentQuality, EffectsAreShortAndMusicLastsOverAMinute)
{
    // Effects must last under 4 seconds. The peak test uses signed values, so only positive peaks
    // above 0.3 count.
    for (const char* effect : {"data\\sound\\intro.wav", "data\\sound\\collide_sphere.wav"}) {
        int rate = 0;
        std::vector<float> s = ReadMono(effect, &rate);
        ASSERT_GT(rate, 0);
        EXPECT_LT(s.size() / static_cast<double>(rate), 4.0) << effect;
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 0.3f) << effect << " is nearly silent";
    }
    for (const char* music : {"data\\sound\\Intro - Dark Fire.mp3", "data\\sound\\Race - Constellations.mp3",
                              "data\\sound\\HighScore.mp3"}) {
        // Each music file is opened only for its header, which must give two channels and at least
        // 60 seconds of frames.
        SF_INFO info{};
        SNDFILE* file = sf_open(NativePath(music).c_str(), SFM_READ, &info);
        ASSERT_TRUE(file) << music;
        sf_close(file);
        EXPECT_EQ(info.channels, 2) << music;
        EXPECT_GE(static_cast<double>(info.frames) / info.samplerate, 60.0) << music;
    }
}

TEST(ContentQuality, SpriteImagesAreSquareAsTheyAreDrawn)
{
    // Only objects whose first word is SPRITE are checked; their second word names the image under
    // data\images.
    for (const std::string& gob : FilesUnder("data/objects", ".gob")) {
        std::vector<std::string> words = Words(ReadText(gob));
        if (words.size() < 2 || words[0] != "SPRITE")
            continue;
        int w = 0, h = 0, channels = 0;
        // stbi_info reads just the header, giving the size and the channel count as stored in the
        // file.
        ASSERT_TRUE(stbi_info(NativePath("data\\images\\" + words[1]).c_str(), &w, &h, &channels)) << gob;
        EXPECT_EQ(w, h) << gob << ": sprites are drawn square, " << words[1] << " would be stretched";
        EXPECT_EQ(channels, 4) << gob << ": HUD sprites need alpha";
    }
}

TEST(ContentQuality, TubeTexturesTileAndTheCursorHasAlpha)
{
    for (const char* name : {"data\\images\\medrust3.bmp", "data\\images\\checkers.bmp"}) {
        int w = 0, h = 0, channels = 0;
        unsigned char* p = stbi_load(NativePath(name).c_str(), &w, &h, &channels, 3);
        ASSERT_TRUE(p) << name;
        // The image is loaded as 3 channels, so a pixel is always three bytes, whatever the file
        // holds.
        auto at = [&](int x, int y, int k) { return static_cast<double>(p[(y * w + x) * 3 + k]); };
        // Seam across the wrap against the typical step between neighbouring columns and rows.
        double seamX = 0, stepX = 0, seamY = 0, stepY = 0;
        for (int i = 0; i < h; ++i)
            for (int k = 0; k < 3; ++k) {
                seamX += std::fabs(at(w - 1, i, k) - at(0, i, k));
                // The typical step sums two interior column pairs, at w/2 and at w/3. The seam, a
                // single pair, may be up to twice that plus w * 3, which for a square image is one
                // level per sample.
                stepX += std::fabs(at(w / 2, i, k) - at(w / 2 - 1, i, k)) + std::fabs(at(w / 3, i, k) - at(w / 3 - 1, i, k));
            }
        for (int i = 0; i < w; ++i)
            for (int k = 0; k < 3; ++k) {
                seamY += std::fabs(at(i, h - 1, k) - at(i, 0, k));
                stepY += std::fabs(at(i, h / 2, k) - at(i, h / 2 - 1, k)) + std::fabs(at(i, h / 3, k) - at(i, h / 3 - 1, k));
            }
        stbi_image_free(p);
        EXPECT_LE(seamX, stepX * 2 + w * 3) << name << " shows a seam where u wraps";
        EXPECT_LE(seamY, stepY * 2 + h * 3) << name << " shows a seam where v wraps";
    }
    int w = 0, h = 0, channels = 0;
    // The cursor is loaded as 4 channels. It must be at least a quarter fully transparent and have
    // more than 20 fully opaque pixels.
    unsigned char* p = stbi_load(NativePath("data\\images\\cursor.tga").c_str(), &w, &h, &channels, 4);
    ASSERT_TRUE(p);
    int clear = 0, solid = 0;
    for (int i = 0; i < w * h; ++i) {
        clear += p[i * 4 + 3] == 0;
        solid += p[i * 4 + 3] == 255;
    }
    stbi_image_free(p);
    EXPECT_GT(clear, w * h / 4);
    EXPECT_GT(solid, 20);
}

// Each test loads race00.trk and samples its centre line at 1200 evenly spaced parameters, from 0
// up to but not including 1. The tests below treat these samples as length / 1200 apart along the
// loop.
class CircuitTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string whyNot;
        ASSERT_TRUE(track.Load("data\\gob\\race00.trk", &whyNot)) << whyNot;
        length = track.CentreLine().GetLength();
        for (int i = 0; i < kSamples; ++i)
            samples.push_back(track.CentreLine().GetPoint(static_cast<double>(i) / kSamples));
    }
    static constexpr int kSamples = 1200;
    RaceTrack track;
    double length = 0;
    std::vector<ns_Geometry::Point3D> samples;
};

TEST_F(CircuitTest, IsAResampledClosedCircuitInsideTheEditorsView)
{
    // The track needs at least 20 control points and more than 2500 units of centre line.
    EXPECT_GE(track.CentreLine().PointCount(), 20);
    EXPECT_GT(length, 2500.0);
    ASSERT_GT(track.m_Sections.Count(), 100);
    // Section u must run from exactly 0 to exactly 1 and rise strictly, with every section 50
    // wide.
    EXPECT_EQ(track.m_Sections[0].u, 0.0);
    EXPECT_EQ(track.m_Sections[track.m_Sections.Count() - 1].u, 1.0);
    for (int i = 1; i < track.m_Sections.Count(); ++i) {
        EXPECT_GT(track.m_Sections[i].u, track.m_Sections[i - 1].u) << i;
        EXPECT_EQ(track.m_Sections[i].width, 2 * kTubeRadius) << i;
    }
    for (int i = 0; i < track.CentreLine().PointCount(); ++i) {
        const auto& p = track.CentreLine().ControlPoint(i);
        // Every control point must stay 25 units inside a 1024 x 768 area centred on the origin,
        // so the whole tube fits in that area.
        EXPECT_LE(std::fabs(p.x), 512 - kTubeRadius) << i;
        EXPECT_LE(std::fabs(p.y), 384 - kTubeRadius) << i;
        EXPECT_EQ(p.z, 0.0) << i; // the editor places points in its plane
    }
}

TEST_F(CircuitTest, TubeNeverCutsThroughItself)
{
    const double step = length / kSamples;
    for (int i = 0; i < kSamples; ++i)
        for (int j = i + 1; j < kSamples; ++j) {
            // Distance along the loop is measured the shorter way round. Pairs within 200 units
            // are parts of the same stretch and are skipped; with a step of 2.5, that covers 80
            // samples either side.
            double along = std::min(j - i, kSamples - (j - i)) * step;
            if (along < 200)
                continue;
            double dx = samples[i].x - samples[j].x, dy = samples[i].y - samples[j].y;
            // All other pairs must be at least 60 apart in x-y. Two tubes of radius 25 would touch
            // at 50, so this leaves a gap of 10 units between their walls.
            ASSERT_GE(std::hypot(dx, dy), 2 * kTubeRadius + 10)
                << "centre line at u " << static_cast<double>(i) / kSamples << " and "
                << static_cast<double>(j) / kSamples << " too close";
        }
}

TEST_F(CircuitTest, HasALongStraightSweepingBendsAndAHairpin)
{
    const double step = length / kSamples;
    std::vector<double> heading;
    for (int i = 0; i < kSamples; ++i)
        heading.push_back(Heading(track, static_cast<double>(i) / kSamples));
    // Longest stretch that keeps within 3 degrees of its first heading.
    double longest = 0;
    for (int i = 0; i < kSamples; ++i) {
        // Counts samples from i, wrapping round the loop, while the heading stays within 3 degrees
        // of heading[i]; the count is capped at 1200.
        int j = 1;
        while (j < kSamples && std::fabs(Turn(heading[i], heading[(i + j) % kSamples])) < 3 * std::numbers::pi / 180)
            ++j;
        longest = std::max(longest, j * step);
    }
    EXPECT_GT(longest, 450.0) << "no long straight";
    // A hairpin turns the track round within a short distance.
    double sharpest = 0;
    // The window spans 300 units; a step of 2.5 gives 120 samples. Signed turns are summed, so a
    // hairpin's half circle accumulates while wiggles cancel out.
    int window = static_cast<int>(300 / step);
    for (int i = 0; i < kSamples; ++i) {
        double turned = 0;
        for (int k = 0; k < window; ++k)
            turned += Turn(heading[(i + k) % kSamples], heading[(i + k + 1) % kSamples]);
        sharpest = std::max(sharpest, std::fabs(turned));
    }
    EXPECT_GT(sharpest, 160 * std::numbers::pi / 180) << "no hairpin";
    // No corner tighter than the tube can follow: radius of curvature over 5 units.
    for (int i = 0; i < kSamples; ++i) {
        // The radius of curvature is estimated as step over the angle turned; a step of 2.5
        // turning 0.05 radians gives 50, which passes the 25 bound. The 1e-9 floor keeps straight
        // sections from dividing by zero.
        double turn = std::fabs(Turn(heading[i], heading[(i + 1) % kSamples]));
        EXPECT_GT(step / std::max(turn, 1e-9), kTubeRadius) << "corner too tight at u " << i / double(kSamples);
    }
}
