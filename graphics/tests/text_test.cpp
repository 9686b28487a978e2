// Fonts found by face name, rasterised, and queued text drawn offscreen.
#include "gl_fixture.h"

#include "font_lookup.h"
#include "font_table.h"
#include "glyph_atlas.h"
#include "text_queue.h"

#include <string>

namespace {

// The tests match this colour through Reddish, except where glyph stems must come out as exactly
// Rgba{255, 0, 0, 255}.
constexpr uint32_t kRed = 0xFFFF0000;

// Against the black clear colour that TextTest sets, a partly covered edge pixel of red text keeps
// g and b at 0, so such edges count; white text, with equal channels, never does.
bool Reddish(Rgba c) { return c.r > 100 && c.g == 0 && c.b == 0; }

struct FaceCase {
    const char* gameName;
    const char* fileName; // the installed font it must resolve to
};

// Lets GoogleTest show the game's face name for a FaceCase in test names and failure messages.
void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.gameName; }

class FontLookupTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontLookupTest, GameFaceNamesResolveToInstalledFonts)
{
    FontFile file;
    ASSERT_TRUE(FindFontFile(GetParam().gameName, &file));
    // A substring check on the resolved path, so the directory holding the font does not matter.
    EXPECT_NE(file.path.find(GetParam().fileName), std::string::npos) << file.path;
}

INSTANTIATE_TEST_SUITE_P(Faces, FontLookupTest,
                         ::testing::Values(FaceCase{"Ariel", "LiberationSans-Regular"},
                                           FaceCase{"Ariel Black", "LiberationSans-Bold"},
                                           FaceCase{"Arial", "LiberationSans-Regular"},
                                           FaceCase{"Courier", "LiberationMono-Regular"},
                                           FaceCase{"Liberation Serif Bold", "LiberationSerif-Bold"}));

TEST(GlyphAtlasTest, TheLargestFontFitsItsAtlas)
{
    FontFile file;
    ASSERT_TRUE(FindFontFile("Ariel Black", &file));
    GlyphAtlas atlas;
    std::string error;
    // 256 is the largest height BuildGlyphAtlas accepts (257 fails in the next test), so this is
    // the largest atlas that can be asked for.
    ASSERT_TRUE(BuildGlyphAtlas(file.path, file.faceIndex, 256, &atlas, &error)) << error;
    EXPECT_LE(atlas.width, 4096);
    EXPECT_LE(atlas.height, 4096) << "within the texture size of modest devices";
    const Glyph& w = atlas.glyphs['W'];
    ASSERT_TRUE(w.present);
    // The W's rectangle of atlas pixels must lie wholly within the atlas.
    EXPECT_LE(w.x + w.width, atlas.width);
    EXPECT_LE(w.y + w.height, atlas.height);
}

TEST(GlyphAtlasTest, TheCellHeightIsTheRequestedHeight)
{
    FontFile file;
    ASSERT_TRUE(FindFontFile("Ariel", &file));
    GlyphAtlas atlas;
    std::string error;
    ASSERT_TRUE(BuildGlyphAtlas(file.path, file.faceIndex, 36, &atlas, &error)) << error;
    // The expected ascent splits the 36-pixel cell in the ratio of those metrics: 36 × 1854 /
    // (1854 + 434) ≈ 29.2, giving 29.
    EXPECT_EQ(atlas.cellHeight, 36);
    // Liberation Sans: win ascent 1854 and descent 434 font units.
    EXPECT_EQ(atlas.ascent, 29);
    const Glyph& h = atlas.glyphs['H'];
    ASSERT_TRUE(h.present);
    EXPECT_LE(h.top, atlas.ascent) << "capitals fit under the top of the cell";
    EXPECT_GE(h.height, 20); // cap height about 0.72 of the 32-pixel em
    EXPECT_LE(h.height, 25);
    EXPECT_TRUE(atlas.glyphs[0xE9].present) << "Latin-1 letters are there too";
    EXPECT_FALSE(atlas.glyphs['\n'].present);
    // One coverage entry per atlas pixel.
    EXPECT_EQ(static_cast<int>(atlas.coverage.size()), atlas.width * atlas.height);

    // Heights outside 1 to 256 and a missing file all fail, and the error text names the path.
    EXPECT_FALSE(BuildGlyphAtlas(file.path, file.faceIndex, 0, &atlas, &error));
    EXPECT_FALSE(BuildGlyphAtlas(file.path, file.faceIndex, 257, &atlas, &error));
    EXPECT_FALSE(BuildGlyphAtlas("/nonexistent.ttf", 0, 12, &atlas, &error));
    EXPECT_NE(error.find("/nonexistent.ttf"), std::string::npos);
}

class TextTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        GrSetClearColor(0, 0, 0);
        m_Small = GrCreateFont("Ariel", 12);
        m_Large = GrCreateFont("Ariel Black", 36);
        // Indices are handed out in creation order from 0; later tests rely on these two being 0
        // and 1.
        ASSERT_EQ(m_Small, 0);
        ASSERT_EQ(m_Large, 1);
    }
    int m_Small = -1, m_Large = -1;
};

TEST_F(TextTest, TextAppearsInsideItsCellInItsColour)
{
    GrDrawTextColor(m_Large, 20, 30, kRed, "HH");
    RenderAndRead();
    // The cell of "HH" drawn at (20, 30): 36 rows from the given y, and 60 columns for the two
    // letters.
    const int inside = CountPixels(20, 30, 80, 30 + 36, Reddish);
    EXPECT_GT(inside, 150);
    EXPECT_EQ(CountPixels(0, 0, kWidth, kHeight, Reddish), inside) << "nothing outside the text's cell";
    EXPECT_GT(CountPixels(Rgba{255, 0, 0, 255}), 50) << "glyph stems are drawn in the exact colour";
    EXPECT_EQ(CountPixels(20, 30, 80, 30 + 6, Reddish), 0) << "the cell's top is above the capitals";
    EXPECT_EQ(CountPixels(0, 0, kWidth, kHeight, [](Rgba c) { return c.a != 255; }), 0)
        << "glyph edges blend into an opaque frame";
}

TEST_F(TextTest, GrDrawTextIsWhite)
{
    // GrDrawText takes a printf-style format, here giving "8".
    GrDrawText(m_Large, 10, 10, "%d", 8);
    RenderAndRead();
    EXPECT_GT(CountPixels(Rgba{255, 255, 255, 255}), 20);
}

TEST_F(TextTest, EveryQueuedTextShowsOnceAndTheQueueEmpties)
{
    GrDrawTextColor(m_Small, 5, 5, kRed, "one");
    GrDrawTextColor(m_Small, 5, 50, kRed, "two");
    GrDrawTextColor(m_Small, 5, 100, kRed, "three");
    // Drawing only queues; nothing reaches the frame until RenderAndRead.
    EXPECT_EQ(TextQueueCount(), 3);
    RenderAndRead();
    // Each small-font line is checked within its own 12-row cell.
    for (int top : {5, 50, 100})
        EXPECT_GT(CountPixels(5, top, kWidth, top + 12, Reddish), 10) << top;
    EXPECT_EQ(TextQueueCount(), 0);
    // A second frame with nothing queued shows no red, so drawn text is not kept for later frames.
    RenderAndRead();
    EXPECT_EQ(CountPixels(0, 0, kWidth, kHeight, Reddish), 0);
}

TEST_F(TextTest, ANewLineStartsOneCellLower)
{
    GrDrawTextColor(m_Large, 10, 10, kRed, "H\nH");
    RenderAndRead();
    // The second H sits one 36-pixel cell below the first: rows 46 to 82 instead of 10 to 46.
    EXPECT_GT(CountPixels(10, 10, 40, 46, Reddish), 50);
    EXPECT_GT(CountPixels(10, 46, 40, 82, Reddish), 50);
    EXPECT_EQ(CountPixels(40, 0, kWidth, kHeight, Reddish), 0) << "the second line starts at x again";
}

TEST_F(TextTest, FormattedTextIsCutAt255Characters)
{
    // 254 line breaks, then "HHHH": the 255th character is the first H, on
    // line 254, which the start height puts at pixel row 40; the three H's
    // after it are characters 256 to 258 and must not be drawn beside it.
    const std::string lineBreaks(254, '\n');
    const int top = 40;
    // The start y = 40 − 254 × 36 = −9104, so after 254 line breaks of 36 pixels the 255th
    // character lands on row 40; the formatted string is 258 characters long.
    GrDrawTextColor(m_Large, 0, top - 254 * 36, kRed, "%sHHHH", lineBreaks.c_str());
    const std::string longText(400, 'x');
    GrDrawText(m_Small, 0, 0, "%s", longText.c_str()); // runs off the screen's right edge
    // A null format is dropped at the call, so only the two texts above are queued.
    GrDrawText(m_Small, 0, 0, nullptr);
    EXPECT_EQ(TextQueueCount(), 2) << "a null format queues nothing";
    RenderAndRead();

    const Glyph& h = FontAt(m_Large)->atlas.glyphs['H'];
    ASSERT_TRUE(h.present);
    EXPECT_GT(CountPixels(0, top, h.advance, top + 36, Reddish), 50) << "the 255th character is drawn";
    // Only the first H may show: red right of its advance would be a character past the 255th.
    EXPECT_EQ(CountPixels(h.advance, 0, kWidth, kHeight, Reddish), 0) << "the 256th and later are cut";
    EXPECT_GT(CountPixels(0, 0, kWidth, 12, [](Rgba c) { return c.r > 100 && c.r == c.g && c.g == c.b; }), 100)
        << "the long white line is drawn across the screen";
}

TEST_F(TextTest, RemovingAFontShiftsLaterFontsAndDropsItsQueuedText)
{
    // With fonts 0 and 1 made by SetUp, the third gets index 2.
    const int credits = GrCreateFont("Arial", 15);
    ASSERT_EQ(credits, 2);
    GrDrawTextColor(m_Large, 10, 10, kRed, "gone");
    GrDrawTextColor(credits, 10, 60, kRed, "kept");
    // Removing index 1 moves font 2 down to 1, leaves index 2 empty (height 0) and drops the text
    // queued with the removed font.
    GrRemoveFont(m_Large);
    EXPECT_EQ(GrFontHeight(1), 15) << "the later font moved down";
    EXPECT_EQ(GrFontHeight(2), 0);
    EXPECT_EQ(TextQueueCount(), 1);
    RenderAndRead();
    EXPECT_EQ(CountPixels(0, 0, kWidth, 55, Reddish), 0);
    EXPECT_GT(CountPixels(10, 60, kWidth, 75, Reddish), 20);
    // An index with no font changes nothing, and font 0 keeps its height.
    GrRemoveFont(7); // ignored
    EXPECT_EQ(GrFontHeight(0), 12);
}

TEST_F(TextTest, AFontThatCannotBeMadeIsReportedAndGetsNoIndex)
{
    // Height 0 cannot build an atlas, so creation returns −1 and shows exactly one message box.
    EXPECT_EQ(GrCreateFont("Ariel", 0), -1);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "Failed to create font.");
    EXPECT_EQ(ShownMessages()[0].caption, "ERROR");
    EXPECT_EQ(GrCreateFont("Courier", 14), 2) << "a failure takes no index";
    EXPECT_EQ(GrFontHeight(2), 14);
}

TEST_F(TextTest, LinesAreDrawnAfterText)
{
    // Text is step 4 and lines step 6: a line over text covers it.
    GrSetOrthoProjection();
    CustomVertexXYZCUV line[2];
    line[0].x = -kWidth / 2.0f;
    line[1].x = kWidth / 2.0f;
    // Under this projection the origin is the screen centre and y grows upward, so kHeight / 2 −
    // 20.5 is the centre of pixel row 20.
    line[0].y = line[1].y = kHeight / 2.0f - 20.5f; // pixel row 20
    line[0].z = line[1].z = 0.5f;
    line[0].color = line[1].color = 0xFF00FF00;
    GrDrawLines(line, 2);
    GrDrawTextColor(m_Large, 0, 0, kRed, "HHHH");
    RenderAndRead();
    // Row 20 crosses the H's yet holds no red, because the line is drawn after the text and over
    // it; the rows below still show text.
    EXPECT_EQ(CountPixels(0, 20, kWidth, 21, Reddish), 0) << "the line lies over the text";
    EXPECT_GT(CountPixels(0, 21, kWidth, 36, Reddish), 50);
}

} // namespace
