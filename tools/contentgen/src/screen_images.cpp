/*
 * Paints the full-screen pictures and saves each under its file name. Each starts from Space, a
 * nebula and star field drawn from its own fixed seed, so every run gives the same picture, and
 * then gets a Tunnel, a glowing Title and any text or panels. Later drawing covers earlier
 * drawing, so the order of calls inside each builder sets the layering.
 */
#include "screen_images.h"

#include "catalogue.h"
#include "image_files.h"
#include "noise.h"
#include "random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Deep space: a two-coloured nebula over black, and stars.
Image Space(int width, int height, uint32_t seed, const Color& tintA, const Color& tintB)
{
    TileNoise cloud(3, seed), detail(12, seed + 1);
    Image image(width, height);
    // Dividing by the longer side maps pixels to 0..1 along it, so noise features keep their size
    // relative to the picture at any resolution.
    float scale = 1.0f / std::max(width, height);
    image.Fill([&](float x, float y) {
        float n = cloud.Fractal(x * scale, y * scale, 5);
        float d = detail.Fractal(x * scale, y * scale, 3);
        // Cloud values below 0.42 leave near-black; above that the tint climbs steeply, e.g. n 0.6
        // gives glow 0.396 and a 30% mix, reaching full glow near 0.875.
        float glow = Clamp01((n - 0.42f) * 2.2f);
        Color c = Mix(Rgb(2, 3, 10), Mix(tintA, tintB, d), glow * 0.75f);
        return c.WithAlpha(1);
    });
    Random random(seed);
    // About one star per 900 pixels, 873 for 1024 x 768; on average one in twelve gets the double
    // radius.
    int stars = width * height / 900;
    for (int i = 0; i < stars; ++i) {
        float x = static_cast<float>(random.Range(0, width)), y = static_cast<float>(random.Range(0, height));
        float bright = static_cast<float>(random.Range(0.3, 1.0));
        float r = random.Below(12) == 0 ? 1.6f : 0.8f;
        image.FillCircle(x, y, r, Rgb(255, 250, 240).WithAlpha(bright));
    }
    return image;
}

// The track tube seen from inside, rings running into a vanishing point.
void Tunnel(Image& image, float cx, float cy, float scale, const Color& c)
{
    // Ring i lies at depth 1 + 0.55i, so radii fall from scale to scale/14.75, stroke width from 9
    // px to the 1 px floor from ring 15 on, and opacity from 0.48 to about 0.07.
    for (int i = 0; i < 26; ++i) {
        float depth = 1.0f + i * 0.55f;
        float radius = scale / depth;
        float alpha = Clamp01(1.1f - i / 26.0f) * 0.8f;
        float width = std::max(1.0f, 9.0f / depth);
        image.FillArc(cx, cy, radius - width, radius, -kPi, kPi, c.WithAlpha(alpha * 0.6f));
    }
    for (int k = 0; k < 16; ++k) { // the guide lights along the tube wall
        float a = 2 * kPi * k / 16;
        image.Line({cx + scale * std::cos(a), cy + scale * std::sin(a)},
                   {cx + scale / 15 * std::cos(a), cy + scale / 15 * std::sin(a)}, 1.5f, c.WithAlpha(0.35f));
    }
    // Light at the end of the tube: a soft glow rather than a hard disc.
    for (int i = 12; i > 0; --i)
        image.FillCircle(cx, cy, scale / 60 * i, Rgb(255, 235, 200).WithAlpha(0.07f));
}

// The title with a soft coloured glow behind it.
void Title(Image& image, const Fonts& fonts, const char* text, float cx, float baseline, float size, const Color& c,
           const Color& glow)
{
    // Letters go on a blank layer so the glows follow their shape alone; the draw order is wide
    // glow, tight glow, a black shadow offset by 3 and 4, then the letters on top. At size 150 the
    // glows are 15 and 6.
    Image letters(image.Width(), image.Height());
    fonts.bold.DrawCentred(letters, text, cx, baseline, size, c);
    image.Draw(letters.Glow(static_cast<int>(size / 10), glow), 0, 0);
    image.Draw(letters.Glow(static_cast<int>(size / 30) + 1, glow), 0, 0);
    fonts.bold.DrawCentred(image, text, cx + 3, baseline + 4, size, Rgb(0, 0, 0, 160));
    image.Draw(letters, 0, 0);
}

Image IntroTitle(const Fonts& fonts)
{
    Image image = Space(1024, 768, 71, Rgb(90, 30, 140), Rgb(20, 90, 170));
    Tunnel(image, 512, 470, 700, Rgb(255, 150, 70));
    Title(image, fonts, "VELLOMAR", 512, 300, 150, Rgb(255, 250, 235), Rgb(255, 120, 30, 230));
    fonts.bold.DrawCentred(image, "HOVER RACING IN THE TUBE", 512, 360, 30, Rgb(150, 220, 255));
    return image;
}

Image IntroRacers(const Fonts& fonts)
{
    Image image = Space(1024, 768, 72, Rgb(20, 80, 150), Rgb(150, 30, 80));
    Tunnel(image, 512, 384, 560, Rgb(90, 200, 255));
    Title(image, fonts, "VELLOMAR", 512, 140, 96, Rgb(255, 250, 235), Rgb(60, 160, 255, 230));
    fonts.sans.DrawCentred(image, "Four pilots. One tube. No way out but forward.", 512, 200, 26, Rgb(220, 230, 245));
    float y = 330;
    for (const RacerInfo& racer : Racers()) {
        // Each racer gets a 400 px dark row with a 10 px bar in its glow colour at the left; the
        // name is centred at 517, the middle of the part right of the bar, and rows step 72 px
        // down from 330.
        image.FillRoundedRect(312, y - 38, 712, y + 14, 10, Rgb(5, 8, 20, 190));
        image.FillRect(312, y - 38, 322, y + 14, racer.glow);
        fonts.bold.DrawCentred(image, racer.displayName, 517, y, 36, racer.glow);
        y += 72;
    }
    fonts.bold.DrawCentred(image, "PRESS ANY KEY", 512, 700, 24, Rgb(255, 210, 90));
    return image;
}

// Behind the menu torus: a quieter tunnel and the title along the top.
Image MenuBackground(const Fonts& fonts)
{
    Image image = Space(640, 480, 73, Rgb(40, 30, 110), Rgb(10, 70, 110));
    Tunnel(image, 320, 250, 420, Rgb(120, 160, 255));
    Title(image, fonts, "VELLOMAR", 320, 62, 54, Rgb(240, 245, 255), Rgb(90, 140, 255, 200));
    return image;
}

// Behind the results and high-score tables: chequered bands at top and
// bottom, the centre kept dark for the text.
Image RaceComplete(const Fonts& fonts)
{
    Image image = Space(800, 600, 74, Rgb(120, 40, 20), Rgb(140, 100, 20));
    image.FillRect(0, 120, 800, 560, Rgb(0, 0, 8, 170));
    // The bands are three 14 px rows of forty 20 px squares, filling the 800 px width; the bottom
    // band starts at 558 so it ends exactly at 600.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 40; ++col) {
            Color c = (row + col) % 2 == 0 ? Rgb(240, 240, 240) : Rgb(15, 15, 18);
            image.FillRect(col * 20.0f, row * 14.0f, col * 20.0f + 20, row * 14.0f + 14, c);
            image.FillRect(col * 20.0f, 558 + row * 14.0f, col * 20.0f + 20, 572 + row * 14.0f, c);
        }
    Title(image, fonts, "RACE COMPLETE", 400, 100, 56, Rgb(255, 245, 220), Rgb(255, 140, 30, 220));
    return image;
}

} // namespace

void WriteScreenImages(OutputTree& out, const Fonts& fonts)
{
    SaveImage(out, IntroTitle(fonts), "intro1.png");
    SaveImage(out, IntroRacers(fonts), "intro2.png");
    SaveImage(out, MenuBackground(fonts), "menubg.bmp");
    SaveImage(out, RaceComplete(fonts), "racecomplete.png");
}
