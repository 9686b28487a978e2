// The device's life: opening once, accessors, projection, caps.txt,
// screenshots, and the clear refusal to start without a display.
#include "gl_fixture.h"
#include "scene_fixture.h"

#include "graphics/gr_device.h"
#include "platform/gl_window.h"

#include <epoxy/gl.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// A file that cannot be opened reads as an empty string, which the caps tests check against.
std::string ReadFile(const char* path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test in its own temp folder: every device start writes caps.txt into
// the working folder, and other tests running at the same time start theirs.
class DeviceTest : public GlFixture {
protected:
    SceneFolder m_Folder; // made before the window, so caps.txt lands in it
};

// Shutdown must clear the window and instance handles, and a frame drawn without a device returns
// 0. The final start leaves a device open again, as the test began.
TEST_F(DeviceTest, AccessorsReportTheWindowUntilShutDown)
{
    EXPECT_EQ(GrScreenWidth(), kWidth);
    EXPECT_EQ(GrScreenHeight(), kHeight);
    EXPECT_NE(GrWindowHandle(), nullptr);
    EXPECT_NE(GrInstanceHandle(), nullptr);
    GrShutdown();
    EXPECT_EQ(GrWindowHandle(), nullptr);
    EXPECT_EQ(GrInstanceHandle(), nullptr);
    EXPECT_EQ(GrRenderFrame(), 0) << "a frame without a device draws nothing and does not crash";
    ASSERT_EQ(GrInitialize("Vellomar test", kWidth, kHeight, 32, false), 0) << "the library starts again";
}

TEST_F(DeviceTest, ASecondInitializeWithoutShutdownFails)
{
    ::testing::internal::CaptureStderr();
    // A second start returns a negative value and writes the title followed by the reason to
    // stderr.
    EXPECT_LT(GrInitialize("Vellomar again", kWidth, kHeight, 32, false), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Vellomar again: the graphics device is already open"),
              std::string::npos);
    EXPECT_NE(GrWindowHandle(), nullptr) << "the first device is untouched";
    // The open device must still render, giving an opaque blue corner pixel.
    RenderAndRead();
    EXPECT_EQ(Pixel(0, 0), (Rgba{0, 0, 255, 255}));
}

TEST_F(DeviceTest, TheStartProjectionIsTheSquarePerspective)
{
    // A 45-degree field of view, aspect 1, near 1 and far 10000, compared byte for byte so any
    // rounding difference fails.
    const GrMatrix expected = GrMatrixPerspectiveFovLH(std::numbers::pi_v<float> / 4, 1.0f, 1.0f, 10000.0f);
    EXPECT_EQ(0, std::memcmp(&DeviceProjection(), &expected, sizeof expected)) << "aspect 1.0 whatever the window";
    GrSetOrthoProjection();
    // The orthographic projection spans the window size in pixels with depth 0 to 1.
    const GrMatrix ortho = GrMatrixOrthoLH(kWidth, kHeight, 0, 1);
    EXPECT_EQ(0, std::memcmp(&DeviceProjection(), &ortho, sizeof ortho));
    GrSetPerspectiveProjection();
    EXPECT_EQ(0, std::memcmp(&DeviceProjection(), &expected, sizeof expected));
}

TEST_F(DeviceTest, CapsReportIsRewrittenAtEveryStartWithItsSections)
{
    // Shutting down first lets the restart overwrite a caps.txt known to be stale.
    GrShutdown();
    { std::ofstream("caps.txt") << "stale report\n"; }
    ASSERT_EQ(GrInitialize("Vellomar test", kWidth, kHeight, 32, false), 0);
    const std::string report = ReadFile("caps.txt");
    EXPECT_EQ(report.find("stale"), std::string::npos);
    // rfind from position 0 can only match at 0, so this checks that the report starts with the
    // rasterizer line.
    EXPECT_EQ(report.rfind("Vertex Rasterizer: ", 0), 0u);
    // The section headers, in the order every report has.
    size_t at = 0;
    for (const char* header :
         {"\nBASIC CAPABILITIES:\n", "\tGL Renderer: ", "\nPRESENTATION SWAP INTERVALS:\n",
          "\nGUARD BANDS:\n\tLEFT  : ", "\nEXTENT ADJUSTMENT (for kernals): ", "\nCURSOR CAPABILITES:\n",
          "\nDEVCAPS:\n", "\nPRIMITIVE MISC CAPS:\n", "\nMAX VERTEX W: ", "\nFVF CAPABILITIES:\n\tMax Texture Coordinates: ",
          "\nVERTEX PROCESSING CAPABILITIES:\n\tDirectional lights. (OpenGL 3.3 core)\n\tPositional lights. (OpenGL 3.3 core)\n",
          "\nRASTER CAPS:\n", "\nZ-COMPARISON CAPABILITIES:\n", "\tLESS or EQUAL. (OpenGL 3.3 core)\n",
          "\nSOURCE BLENDING CAPABILITIES:\n",
          "\nDESTINATION BLENDING CAPABILITIES:\n", "\nALPHA COMPARISON CAPABILITIES:\n",
          "\nGOURAUD SHADING CAPABILITIES:\n", "\nMAX TEXTURE WIDTH: ", "\nMAX TEXTURE HEIGHT: ",
          "\nMAX VOLUME TEXTURE EXTENT: ", "\nMAX TEXTURE REPEAT: ", "\nMAX TEXTURE ASPECT RATIO: ",
          "\nMAX TEXTURE ANITROPY: ", "\nTEXTURE CAPABILTIES:\n", "\nTEXTURE FILTER CAPABILITIES:\n",
          "\nCUBE TEXTURE FILTER CAPABILITIES:\n", "\nVOLUME TEXTURE FILTER CAPABILITIES:\n",
          "\nTEXTURE ADDRESSING CAPABILITIES:\n", "\nVOLUME TEXTURE ADDRESSING CAPABILITIES:\n",
          "\nTEXTURE BLENDING OPERATION CAPABILITIES:\n", "\tMODULATE 2X. (OpenGL 3.3 core)\n", "\nMAX TEXTURE BLEND STAGES: ",
          "\nMAX SIMULTANEOUS TEXTURES: ", "\nLINE DRAWING CAPABILITIES:\n", "\nSTENCIL CAPABILITIES:\n",
          "\nMAX ACTIVE LIGHTS: ", "\nMAX USER CLIP PLANES: ", "\nMAX VERTEX BLEND MATRICES: ",
          "\nMAX VERTEX BLEND MATRIX INDEX: ", "\nMAX POINT SIZE: ", "\nMAX PRIMITIVE COUNT: ", "\nMAX VERTEX INDEX: ",
          "\nMAX STREAMS: ", "MAX STREAM STRIDE: ", "\nVERTEX SHADER VERSION: ", "MAX VERTEX SHADER CONSTANTS: ",
          "MAX INSTRUCTIONS EXECUTED: ", "\nPIXEL SHADER VERSION: ", "MAX RANGE of VALUES: ",
          "MAX INSTRUCTIONS EXECUTED: ", "\nTESSELLATION CAPABILITIES:\n", "\nMAX N-PATCH TESSELATION LEVEL: ",
          "\nNUMBER SIMULTANEOUS RENDER TARGETS: ", "\nSTRETCH RECT FILTER CAPABILITIES:\n"}) {
        const size_t found = report.find(header, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << header;
        // Searching on from one past each match forces every header to come after the one before.
        // The repeated MAX INSTRUCTIONS EXECUTED header must therefore appear twice.
        at = found + 1;
    }
}

int GetInt(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The whole line of the report that starts with `start` (without the line
// end), or "" when there is none.
std::string LineStartingWith(const std::string& report, const std::string& start)
{
    // Comparing the last match with the first detects duplicates. When there is none, both are
    // npos and the empty string is returned. A line at the very start of the report has no
    // preceding newline and is never found.
    const size_t at = report.rfind("\n" + start, std::string::npos);
    if (report.find("\n" + start) != at)
        return "several lines start with " + start;
    if (at == std::string::npos)
        return "";
    // The line runs from after the newline up to the next one. For a report of x, newline, MAX A:
    // 3, newline and the start MAX A: the result is MAX A: 3. A final line without a newline runs
    // to the end of the report.
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

TEST_F(DeviceTest, CapsReportGivesTheDriversNumbersAndMarksWhatOpenGlCannotReport)
{
    const std::string report = ReadFile("caps.txt");
    ASSERT_FALSE(report.empty());
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The renderer row must quote the driver's own GL_RENDERER string.
    EXPECT_EQ(LineStartingWith(report, "\tGL Renderer: "), std::string("\tGL Renderer: ") + renderer);

    struct Queried {
        const char* label;
        int value;
    };
    // Each labelled row must carry exactly the driver's value. Width and height both come from
    // GL_MAX_TEXTURE_SIZE, and shader constants count four-component vectors, so 4096 uniform
    // components report 1024.
    for (const Queried& row : {Queried{"MAX TEXTURE WIDTH: ", GetInt(GL_MAX_TEXTURE_SIZE)},
                               Queried{"MAX TEXTURE HEIGHT: ", GetInt(GL_MAX_TEXTURE_SIZE)},
                               Queried{"MAX VOLUME TEXTURE EXTENT: ", GetInt(GL_MAX_3D_TEXTURE_SIZE)},
                               Queried{"\tMax Vertex Attributes: ", GetInt(GL_MAX_VERTEX_ATTRIBS)},
                               Queried{"MAX TEXTURE BLEND STAGES: ", GetInt(GL_MAX_TEXTURE_IMAGE_UNITS)},
                               Queried{"MAX SIMULTANEOUS TEXTURES: ", GetInt(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS)},
                               Queried{"MAX USER CLIP PLANES: ", GetInt(GL_MAX_CLIP_DISTANCES)},
                               Queried{"MAX VERTEX INDEX: ", GetInt(GL_MAX_ELEMENTS_VERTICES)},
                               Queried{"MAX STREAMS: ", GetInt(GL_MAX_VERTEX_ATTRIBS)},
                               Queried{"MAX VERTEX SHADER CONSTANTS: ", GetInt(GL_MAX_VERTEX_UNIFORM_COMPONENTS) / 4},
                               Queried{"NUMBER SIMULTANEOUS RENDER TARGETS: ", GetInt(GL_MAX_DRAW_BUFFERS)}})
        EXPECT_EQ(LineStartingWith(report, row.label), row.label + std::to_string(row.value));
    // Mesa's llvmpipe gives OpenGL 4.5, which reports these two as well.
    ASSERT_GE(epoxy_gl_version(), 44);
    EXPECT_EQ(LineStartingWith(report, "MAX STREAM STRIDE: "),
              "MAX STREAM STRIDE: " + std::to_string(GetInt(GL_MAX_VERTEX_ATTRIB_STRIDE)));
    // The tessellation level is printed as a float with six decimals, so a driver value of 64
    // reads 64.000000.
    EXPECT_EQ(LineStartingWith(report, "MAX N-PATCH TESSELATION LEVEL: "),
              "MAX N-PATCH TESSELATION LEVEL: " + std::to_string(GetInt(GL_MAX_TESS_GEN_LEVEL)) + ".000000");
    GLint range[2] = {}, precision = 0;
    // Range entries are base-2 exponents. For 127 each bound is 2^127, about 1.7e38, with the
    // lower one negated.
    glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range, &precision);
    double low = 0, high = 0;
    ASSERT_EQ(std::sscanf(LineStartingWith(report, "MAX RANGE of VALUES: ").c_str(), "MAX RANGE of VALUES: %lf - %lf",
                          &low, &high), 2);
    EXPECT_EQ(low, -std::ldexp(1.0, range[0])) << "the fragment shader's float range, from the driver";
    EXPECT_EQ(high, std::ldexp(1.0, range[1]));

    // These rows have no OpenGL query and must carry the fixed marker text instead of a number.
    for (const char* label : {"EXTENT ADJUSTMENT (for kernals): ", "MAX VERTEX W: ", "MAX TEXTURE REPEAT: ",
                              "MAX TEXTURE ASPECT RATIO: ", "MAX ACTIVE LIGHTS: ", "MAX VERTEX BLEND MATRICES: ",
                              "MAX VERTEX BLEND MATRIX INDEX: "})
        EXPECT_EQ(LineStartingWith(report, label), label + std::string("not reported by OpenGL"));
    // Two rows share this label, one in the vertex shader section and one in the pixel shader
    // section. Each must be followed by the blank line before the next section.
    EXPECT_NE(report.find("\nMAX INSTRUCTIONS EXECUTED: not reported by OpenGL\n\nPIXEL SHADER VERSION: "),
              std::string::npos);
    EXPECT_NE(report.find("\nMAX INSTRUCTIONS EXECUTED: not reported by OpenGL\n\nTESSELLATION"), std::string::npos);

    // The vertical-refresh row appears exactly when the window reports vsync.
    EXPECT_EQ(report.find("\n\tON VERTICAL REFRESH\n") != std::string::npos, GlWindowHasVsync());
    EXPECT_EQ(report.find("IMMEDIATE"), std::string::npos) << "the window never asks for it";

    // A row without a number is either marked as holding on every 3.3 core
    // context or is one the driver was asked about.
    const std::string core = " (OpenGL 3.3 core)";
    std::istringstream lines(report);
    int coreRows = 0;
    for (std::string line; std::getline(lines, line);) {
        // Only tab-indented rows without a colon are capability flags; labelled values are
        // skipped.
        if (!line.starts_with('\t') || line.find(':') != std::string::npos)
            continue;
        if (line.ends_with(core)) {
            ++coreRows;
            continue;
        }
        EXPECT_TRUE(line == "\tON VERTICAL REFRESH" || line == "\tAnisotropic filtering." || line == "\tMirror once." ||
                    line == "\tHardware used for transformation and lighting." ||
                    line == "\t(the viewport limits: OpenGL has no guard band)")
            << "an unmarked row the driver was not asked about: " << line;
    }
    // More than fifty core-marked rows shows that the fixed 3.3 core list is written at all.
    EXPECT_GT(coreRows, 50);
    // The anisotropic filtering flag is listed exactly when the maximum anisotropy row is not 1.
    EXPECT_EQ(LineStartingWith(report, "MAX TEXTURE ANITROPY: ") != "MAX TEXTURE ANITROPY: 1",
              report.find("\tAnisotropic filtering.\n") != std::string::npos);
}

TEST_F(DeviceTest, ScreenshotHoldsTheLastFrameTopRowFirst)
{
    // A black background and a pixel-unit orthographic projection make one lit point stand out at
    // a known spot.
    GrSetClearColor(0, 0, 0);
    GrSetOrthoProjection();
    // A white point near the top-left corner tells up from down; its alpha
    // lands in the frame but not in the picture, which is opaque.
    CustomVertexXYZCUV point;
    // The projection is centred, so x = -width/2 + 10 and y = height/2 - 10 put the point 10
    // pixels from the left and 10 from the top.
    point.x = -kWidth / 2 + 10;
    point.y = kHeight / 2 - 10;
    point.color = 0x80FFFFFF;
    GrDrawPoints(&point, 1);
    GrRenderFrame();

    const std::string path = ::testing::TempDir() + "vellomar_screenshot.png";
    ASSERT_TRUE(GrSaveScreenshot(path.c_str()));
    int width = 0, height = 0, channels = 0;
    // Forcing four channels keeps the four-bytes-per-pixel indexing right whatever the file
    // stores.
    uint8_t* image = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    // Reads the red byte of pixel (x, y), counting rows from the top.
    auto at = [&](int x, int y) { return image[(y * width + x) * 4]; };
    EXPECT_EQ(at(10, 10), 255) << "the point is at the top";
    EXPECT_EQ(image[(10 * width + 10) * 4 + 3], 255);
    // The mirrored row near the bottom stays black, so a bottom-up image would fail here.
    EXPECT_EQ(at(10, kHeight - 11), 0);
    EXPECT_EQ(at(kWidth / 2, kHeight / 2), 0);
    stbi_image_free(image);
    std::remove(path.c_str());

    ::testing::internal::CaptureStderr();
    // An unwritable path returns false and names the path on stderr.
    EXPECT_FALSE(GrSaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST(NoDisplayTest, StartingWithoutADisplaySaysSoAndFails)
{
    // An empty environment: no DISPLAY, no WAYLAND_DISPLAY, no SDL_VIDEODRIVER.
    const std::string command = std::string("env -i ") + NO_DISPLAY_PROBE + " 2>&1";
    // env -i strips the whole environment, and 2>&1 puts the probe's stderr into the captured
    // output.
    FILE* probe = popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, probe))
        output += buffer;
    // The probe must exit normally with a nonzero status and print exactly this one line.
    const int status = pclose(probe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(output, "Vellomar: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start it from a desktop session\n");
}

} // namespace
