#include "textures.h"

#include "catalogue.h"
#include "image_files.h"
#include "noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Distance from t to the nearest multiple of `period`, wrapping at 1 so seams tile.
float SeamDistance(float t, float period)
{
    float k = t / period;
    return std::fabs(k - std::round(k)) * period;
}

// The tube's inside: u runs round the tube (about 157 units), v along it (30
// units), so a panel of 1/8 x 1/2 covers about 20 x 15 units. Rust creeps
// from the seams; two guide lights run along the track at u = 0 and 0.5,
// and a rib crosses every 30 units so speed can be felt.
Image RustyPanels()
{
    const int size = 256;
    TileNoise coarse(4, 11), fine(16, 12), streak(32, 13);
    Image image(size, size);
    image.Fill([&](float x, float y) {
        float u = x / size, v = y / size;
        // Kept bright: the tube is only lit near the track's few lights.
        float metal = 0.55f + 0.3f * fine.Fractal(u, v, 3);
        Color base = Rgb(150, 156, 165).Scaled(metal * 1.4f);
        float seam = std::min(SeamDistance(u, 0.125f) * size, SeamDistance(v, 0.5f) * size);
        float rustAmount = coarse.Fractal(u, v, 4) * 1.3f - 0.45f + std::exp(-seam / 10.0f) * 0.45f;
        rustAmount += (streak.At(u * 0.25f, v) - 0.5f) * 0.3f;
        Color rust = Mix(Rgb(150, 70, 30), Rgb(215, 120, 55), fine.At(u * 2, v * 2));
        Color c = Mix(base, rust, Clamp01(rustAmount * 1.2f));
        if (seam < 2.0f)
            c = c.Scaled(0.35f + 0.3f * seam);
        float guide = SeamDistance(u, 0.5f) * size;
        if (guide < 4.0f)
            c = Mix(c, Rgb(255, 230, 170), Clamp01(1.3f - guide / 4.0f));
        float rib = SeamDistance(v, 1.0f) * size;
        if (rib < 6.0f)
            c = Mix(c, Rgb(60, 62, 68), 0.8f).Scaled(rib < 1.5f ? 0.5f : 1.0f);
        return c.WithAlpha(1);
    });
    // Rivets along the panel seams, whole numbers of them so the tile repeats.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 16; ++j) {
            float x = i * 32.0f + 5.0f, y = j * 16.0f + 8.0f;
            image.FillCircle(x, y, 1.8f, Rgb(40, 35, 32));
            image.FillCircle(x - 0.5f, y - 0.5f, 1.0f, Rgb(170, 160, 150));
        }
    return image;
}

// Start and finish: 16 squares round the tube by 4 along, slightly worn.
Image Checkers()
{
    const int size = 256;
    TileNoise wear(8, 21);
    Image image(size, size);
    image.Fill([&](float x, float y) {
        int cx = static_cast<int>(x / 16), cy = static_cast<int>(y / 64);
        bool white = (cx + cy) % 2 == 0;
        float grime = wear.Fractal(x / size, y / size, 4);
        Color c = white ? Rgb(235, 235, 228).Scaled(0.8f + 0.25f * grime) : Rgb(22, 22, 26).Scaled(0.7f + 0.6f * grime);
        float edge = std::min(SeamDistance(x / size, 1.0f / 16) * size, SeamDistance(y / size, 0.25f) * size);
        if (edge < 1.0f)
            c = c.Scaled(0.7f);
        return c.WithAlpha(1);
    });
    return image;
}

// A racer's paint, seen from above with the nose at the top: hull colour,
// a racing stripe down the middle, panel lines, vents and the racer's number.
Image RacerSkin(const RacerInfo& racer, int number, const Fonts& fonts)
{
    const int size = 256;
    TileNoise grain(8, 100 + number);
    Image image(size, size);
    image.Fill([&](float x, float y) {
        float shade = 0.85f + 0.25f * (1 - y / size) + 0.1f * (grain.Fractal(x / size, y / size, 3) - 0.5f);
        return racer.hull.Scaled(shade).WithAlpha(1);
    });
    image.FillRect(104, 0, 152, 256, racer.accent);
    image.FillRect(100, 0, 104, 256, Rgb(245, 245, 245));
    image.FillRect(152, 0, 156, 256, Rgb(245, 245, 245));
    for (float y : {64.0f, 128.0f, 192.0f}) // panel lines across
        image.Line({0, y}, {256, y}, 1.5f, racer.hull.Scaled(0.45f));
    for (float x : {40.0f, 216.0f})
        image.Line({x, 0}, {x, 256}, 1.5f, racer.hull.Scaled(0.45f));
    for (int i = 0; i < 5; ++i) { // intake vents near the tail
        image.FillRoundedRect(56, 200.0f + i * 9, 92, 205.0f + i * 9, 2, Rgb(20, 20, 25));
        image.FillRoundedRect(164, 200.0f + i * 9, 200, 205.0f + i * 9, 2, Rgb(20, 20, 25));
    }
    image.FillCircle(128, 110, 26, Rgb(245, 245, 245));
    image.FillCircle(128, 110, 22, racer.hull.Scaled(0.5f));
    fonts.bold.DrawCentred(image, std::to_string(number), 128, 110 + fonts.bold.CapHeight(32) / 2, 32,
                           Rgb(255, 255, 255));
    return image;
}

// Damage sphere: glossy blood red, black hazard bands and glowing cracks.
Image DamageSkin()
{
    TileNoise cracks(6, 31);
    Image image(256, 128);
    image.Fill([&](float x, float y) {
        float u = x / 256, v = y / 128;
        Color c = Mix(Rgb(110, 0, 0), Rgb(230, 30, 20), 1 - std::fabs(v - 0.5f) * 1.6f);
        float band = std::fmod(u * 16 + v * 4, 2.0f);
        if (std::fabs(v - 0.5f) < 0.08f && band < 1.0f)
            c = Rgb(20, 10, 10);
        float n = cracks.Fractal(u, v, 4);
        if (std::fabs(n - 0.5f) < 0.015f)
            c = Rgb(255, 200, 60);
        return c.WithAlpha(1);
    });
    return image;
}

// Speed sphere: bright cyan with white arrows running round the equator.
Image SpeedSkin()
{
    Image image(256, 128);
    image.Fill([&](float, float y) {
        float v = y / 128;
        return Mix(Rgb(0, 90, 140), Rgb(60, 240, 255), 1 - std::fabs(v - 0.5f) * 1.8f).WithAlpha(1);
    });
    for (int i = 0; i < 8; ++i) {
        float x = i * 32.0f + 8;
        image.FillPolygon({{x, 44}, {x + 10, 44}, {x + 22, 64}, {x + 10, 84}, {x, 84}, {x + 12, 64}}, Rgb(255, 255, 255));
    }
    return image;
}

// The menu torus: dark blue steel with four labelled panels round it. Panel
// k covers u from k/4 to (k+1)/4; the label band is the outer equator
// (v around 0.5). The torus mesh puts menu entry e at u = 1/8 - e/4.
Image TorusSkin(const Fonts& fonts)
{
    // Four panels of 512 x 384: about the shape of a quarter of the torus's
    // outer side, so letters are not stretched.
    const int width = 2048, height = 384;
    const float mid = height / 2.0f, band = height * 0.15f;
    TileNoise brushed(64, 41);
    Image image(width, height);
    image.Fill([&](float x, float y) {
        float v = y / height;
        float shine = 0.55f + 0.45f * std::cos((v - 0.5f) * 2 * kPi);
        float grain = brushed.At(x / width, y / height * 0.05f);
        return Rgb(40, 55, 85).Scaled(0.5f + 0.6f * shine + 0.2f * grain).WithAlpha(1);
    });
    struct Panel {
        const char* label;
        Color color;
    };
    // In u order: entry 0 (race), entry 3 (high scores), entry 2 (exit), entry 1 (credits).
    const Panel panels[4] = {{"RACE", Rgb(255, 200, 60)},
                             {"HIGH SCORES", Rgb(120, 255, 140)},
                             {"EXIT", Rgb(255, 90, 80)},
                             {"CREDITS", Rgb(110, 200, 255)}};
    for (int k = 0; k < 4; ++k) {
        float x0 = k * 512.0f, cx = x0 + 256;
        image.FillRect(x0, 0, x0 + 6, height, Rgb(15, 18, 25)); // seam between faces
        image.FillRoundedRect(cx - 220, mid - band, cx + 220, mid + band, 20, Rgb(10, 14, 24, 235));
        image.FillRoundedRect(cx - 214, mid - band + 6, cx + 214, mid + band - 6, 16, Rgb(24, 32, 52));
        float size = std::min(band * 1.35f, 380.0f / fonts.bold.Measure(panels[k].label, 100) * 100);
        Image text(width, height);
        fonts.bold.DrawCentred(text, panels[k].label, cx, mid + fonts.bold.CapHeight(size) / 2, size, panels[k].color);
        image.Draw(text.Glow(6, panels[k].color.WithAlpha(0.8f)), 0, 0);
        image.Draw(text, 0, 0);
        image.Line({cx - 200, mid - band + 14}, {cx + 200, mid - band + 14}, 2, panels[k].color.WithAlpha(0.7f));
        image.Line({cx - 200, mid + band - 14}, {cx + 200, mid + band - 14}, 2, panels[k].color.WithAlpha(0.7f));
    }
    return image;
}

} // namespace

void WriteTextures(OutputTree& out, const Fonts& fonts)
{
    SaveImage(out, RustyPanels(), "medrust3.bmp");
    SaveImage(out, Checkers(), "checkers.bmp");
    for (size_t i = 0; i < Racers().size(); ++i)
        SaveImage(out, RacerSkin(Racers()[i], static_cast<int>(i) + 1, fonts), std::string("skin_") + Racers()[i].stem + ".png");
    SaveImage(out, DamageSkin(), "damagesphere.png");
    SaveImage(out, SpeedSkin(), "speedsphere.png");
    SaveImage(out, TorusSkin(fonts), "torus.png");
}
