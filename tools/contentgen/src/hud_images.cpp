#include "hud_images.h"

#include "catalogue.h"
#include "image_files.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kPanel = Rgb(8, 14, 28, 200);
const Color kTick = Rgb(220, 235, 255);
const Color kCyan = Rgb(80, 220, 255);

Point2 Polar(float cx, float cy, float radius, float angle) // angle counter-clockwise from +x on screen
{
    return {cx + radius * std::cos(angle), cy - radius * std::sin(angle)};
}

// Ticks along an arc from angle a0 (value 0) to a1 (full scale).
void Ticks(Image& image, float cx, float cy, float radius, float a0, float a1, int major, int minorPerMajor)
{
    int steps = major * minorPerMajor;
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * i / steps;
        bool big = i % minorPerMajor == 0;
        float inner = radius - (big ? 22.0f : 11.0f);
        image.Line(Polar(cx, cy, inner, a), Polar(cx, cy, radius, a), big ? 3.5f : 1.6f, kTick);
    }
}

// A quarter-circle gauge whose pivot sits 15 pixels from the screen corner,
// where the game puts its needle. Values run from angle a0 to a1.
Image QuarterDial(float pivotX, float a0, float a1, const Color& low, const Color& high, const char* title,
                  const char* lowLabel, const char* highLabel, const Fonts& fonts)
{
    Image image(256, 256);
    const float cx = pivotX, cy = 241, outer = 232;
    float from = std::min(a0, a1), to = std::max(a0, a1);
    image.FillArc(cx, cy, 0, outer + 6, from, to, kPanel);
    image.FillArc(cx, cy, outer - 4, outer + 6, from, to, Rgb(60, 90, 130));
    // The coloured band shades from the low colour at a0 to the high one at a1.
    const int slices = 48;
    for (int i = 0; i < slices; ++i) {
        float t0 = static_cast<float>(i) / slices, t1 = static_cast<float>(i + 1) / slices;
        float s0 = a0 + (a1 - a0) * t0, s1 = a0 + (a1 - a0) * t1;
        image.FillArc(cx, cy, outer - 44, outer - 30, std::min(s0, s1) - 0.002f, std::max(s0, s1) + 0.002f,
                      Mix(low, high, (t0 + t1) / 2));
    }
    Ticks(image, cx, cy, outer - 6, a0, a1, 10, 5);
    image.FillCircle(cx, cy, 16, Rgb(30, 40, 60));
    // Labels at both ends and the title along the middle.
    Point2 lowAt = Polar(cx, cy, outer - 70, a0 + (a1 - a0) * 0.05f);
    Point2 highAt = Polar(cx, cy, outer - 70, a0 + (a1 - a0) * 0.93f);
    fonts.bold.DrawCentred(image, lowLabel, lowAt.x, lowAt.y + 6, 15, kTick);
    fonts.bold.DrawCentred(image, highLabel, highAt.x, highAt.y + 6, 15, high);
    Point2 titleAt = Polar(cx, cy, outer - 115, (a0 + a1) / 2);
    fonts.bold.DrawCentred(image, title, titleAt.x, titleAt.y + 6, 18, kCyan);
    return image;
}

// A needle in a square image centred on its pivot, pointing at `angle`.
Image Needle(int size, float length, float angle, const Color& c)
{
    Image image(size, size);
    float cx = size / 2.0f, cy = size / 2.0f;
    Point2 tip = Polar(cx, cy, length, angle);
    Point2 back = Polar(cx, cy, -length * 0.12f, angle);
    Point2 left = Polar(cx, cy, 7, angle + kPi / 2), right = Polar(cx, cy, 7, angle - kPi / 2);
    image.FillPolygon({tip, left, back, right}, Rgb(0, 0, 0, 110));
    image.FillPolygon({tip, left, back, right}, c);
    image.Line({cx, cy}, tip, 1.5f, Rgb(255, 255, 255, 220));
    image.FillCircle(cx, cy, 10, Rgb(200, 210, 225));
    image.FillCircle(cx, cy, 6, Rgb(40, 50, 70));
    return image;
}

// "1st".."4th" badge in the lower half of a 64-pixel square: the game stacks
// each racer's name banner 32 pixels above its place badge.
Image PlaceIcon(int place, const Fonts& fonts)
{
    static const char* labels[] = {"1st", "2nd", "3rd", "4th"};
    static const Color colors[] = {Rgb(255, 200, 40), Rgb(200, 210, 225), Rgb(215, 130, 60), Rgb(120, 130, 150)};
    Image image(64, 64);
    image.FillRoundedRect(1, 34, 63, 63, 8, Rgb(10, 10, 20, 220));
    image.FillRoundedRect(3, 36, 61, 61, 6, colors[place].Scaled(0.35f).WithAlpha(0.9f));
    fonts.bold.DrawCentred(image, labels[place], 32, 48 + fonts.bold.CapHeight(20) / 2, 20, colors[place]);
    return image;
}

// A racer's name on a banner in its colours, along the bottom of the square.
Image NameIcon(const RacerInfo& racer, const Fonts& fonts)
{
    Image image(256, 256);
    float width = fonts.bold.Measure(racer.displayName, 18) + 28;
    image.FillRoundedRect(0, 226, width, 255, 6, Rgb(10, 10, 20, 220));
    image.FillRoundedRect(2, 228, width - 2, 253, 5, racer.hull.Scaled(0.7f).WithAlpha(0.95f));
    image.FillRect(2, 228, 10, 253, racer.accent);
    fonts.bold.Draw(image, racer.displayName, 17, 241 + fonts.bold.CapHeight(18) / 2, 18, Rgb(255, 255, 255));
    return image;
}

// Racer-selection meter: an upper half circle round the image centre. The
// needle turns counter-clockwise from pointing right (nothing) to left (the
// best of the four racers); the labels the game writes sit below the centre.
Image StatDial()
{
    Image image(256, 256);
    const float cx = 128, cy = 128, outer = 112;
    image.FillArc(cx, cy, 0, outer + 8, 0, kPi, kPanel);
    image.FillArc(cx, cy, outer, outer + 6, 0, kPi, Rgb(60, 90, 130));
    const int slices = 36;
    for (int i = 0; i < slices; ++i) {
        float t0 = static_cast<float>(i) / slices, t1 = static_cast<float>(i + 1) / slices;
        image.FillArc(cx, cy, outer - 26, outer - 14, t0 * kPi - 0.002f, t1 * kPi + 0.002f,
                      Mix(Rgb(40, 90, 160), kCyan, (t0 + t1) / 2));
    }
    Ticks(image, cx, cy, outer - 4, 0, kPi, 10, 2);
    image.FillRect(cx - outer - 8, cy - 2, cx + outer + 8, cy + 2, Rgb(60, 90, 130));
    return image;
}

// The keys of the race and of racer selection, as the game reads them.
Image HelpPanel(const Fonts& fonts)
{
    struct Row {
        const char* keys;
        const char* action;
    };
    const Row race[] = {{"Up / Num 8", "Thrust"},        {"Down / Num 2", "Brake"},
                        {"Left / Z", "Strafe left"},     {"Right / X", "Strafe right"},
                        {"C", "Change camera"},         {"F1", "Show this help"},
                        {"Esc", "Close help / quit race"}, {"F9", "High scores"}};
    const Row menu[] = {{"Left / Right", "Choose racer"}, {"Z / X", "Fewer / more laps"}, {"Enter", "Start the race"},
                        {"Esc", "Back"}};
    Image image(256, 256);
    image.FillRoundedRect(1, 1, 255, 255, 12, Rgb(8, 14, 28, 225));
    image.FillRoundedRect(3, 3, 253, 253, 10, Rgb(20, 34, 60, 200));
    fonts.bold.DrawCentred(image, "CONTROLS", 128, 22, 16, kCyan);
    float y = 41;
    auto rows = [&](const Row* begin, const Row* end) {
        for (const Row* r = begin; r != end; ++r, y += 15) {
            fonts.bold.Draw(image, r->keys, 12, y, 12, Rgb(255, 210, 90));
            fonts.sans.Draw(image, r->action, 108, y, 12, Rgb(235, 240, 250));
        }
    };
    rows(std::begin(race), std::end(race));
    y += 6;
    image.Line({12, y - 14}, {244, y - 14}, 1, kCyan.WithAlpha(0.6f));
    fonts.bold.DrawCentred(image, "RACER SELECTION", 128, y, 13, kCyan);
    y += 17;
    rows(std::begin(menu), std::end(menu));
    return image;
}

// Menu arrow in a round button; `right` picks the direction.
Image Arrow(bool right, bool highlighted)
{
    Image image(128, 128);
    Color ring = highlighted ? Rgb(255, 220, 90) : Rgb(90, 140, 200);
    Color fill = highlighted ? Rgb(255, 160, 30) : Rgb(30, 60, 110);
    if (highlighted)
        image.FillCircle(64, 64, 62, Rgb(255, 200, 60, 90));
    image.FillCircle(64, 64, 54, ring);
    image.FillCircle(64, 64, 48, fill.WithAlpha(0.9f));
    float d = right ? 1.0f : -1.0f;
    image.FillPolygon({{64 - 18 * d, 34}, {64 + 26 * d, 64}, {64 - 18 * d, 94}, {64 - 6 * d, 64}},
                      highlighted ? Rgb(255, 255, 255) : Rgb(200, 225, 255));
    return image;
}

// The editor's pointer: its hot spot is the sprite's position, the bottom
// left corner of the image, so the arrow points there.
Image Cursor()
{
    Image image(32, 32);
    std::vector<Point2> arrow = {{1, 31}, {1, 11}, {7, 17}, {19, 5}, {27, 13}, {15, 25}, {21, 31}};
    image.FillPolygon(arrow, Rgb(0, 0, 0, 200));
    std::vector<Point2> inner = {{3, 29}, {3, 15}, {7, 19}, {19, 8}, {24, 13}, {13, 24}, {17, 29}};
    image.FillPolygon(inner, Rgb(120, 240, 255));
    return image;
}

} // namespace

void WriteHudImages(OutputTree& out, const Fonts& fonts)
{
    // Speed: pivot at the bottom right; the needle turns clockwise from
    // pointing left (standing still) to up (twice the normal top speed), so
    // the normal top speed sits half-way and the rest is the boost zone.
    SaveImage(out, QuarterDial(241, kPi, kPi / 2, Rgb(60, 200, 255), Rgb(255, 120, 40), "SPEED", "0", "BOOST", fonts),
              "hudspeed.png");
    // Health: pivot at the bottom left; full health points right, none up.
    SaveImage(out, QuarterDial(15, 0, kPi / 2, Rgb(60, 230, 90), Rgb(255, 40, 30), "HEALTH", "100", "0", fonts),
              "hudhealth.png");
    SaveImage(out, Needle(512, 214, kPi, Rgb(255, 140, 40)), "hudsneedle.png");
    SaveImage(out, Needle(512, 214, 0, Rgb(255, 70, 60)), "hudhneedle.png");
    const char* places[] = {"hudfirst.png", "hudsecond.png", "hudthird.png", "hudfourth.png"};
    for (int i = 0; i < 4; ++i)
        SaveImage(out, PlaceIcon(i, fonts), places[i]);
    for (const RacerInfo& racer : Racers())
        SaveImage(out, NameIcon(racer, fonts), std::string("hudname_") + racer.stem + ".png");
    SaveImage(out, StatDial(), "hudstat.png");
    SaveImage(out, Needle(256, 100, 0, Rgb(255, 200, 60)), "hudstatmet.png");
    SaveImage(out, HelpPanel(fonts), "menuhelp.png");
    SaveImage(out, Arrow(false, false), "arrowleft.png");
    SaveImage(out, Arrow(true, false), "arrowright.png");
    SaveImage(out, Arrow(false, true), "arrowlefthl.png");
    SaveImage(out, Arrow(true, true), "arrowrighthl.png");
    SaveImage(out, Cursor(), "cursor.tga");
}
