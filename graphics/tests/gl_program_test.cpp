// The GLSL helper and the device's fixed render states, checked by drawing
// straight into the frame target with a program of our own.
#include "gl_fixture.h"

#include "gl_program.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Positions arrive in the game's clip space: x, y in -1..1, z in 0..1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
void main() { gl_Position = GrClipToGl(vec4(position, 1.0)); }
)";

constexpr const char* kFragment = R"(
uniform vec4 color;
out vec4 fragmentColor;
void main() { fragmentColor = color; }
)";

class GlProgramTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        std::string error;
        m_Program = GlBuildProgram(kVertex, kFragment, &error);
        ASSERT_NE(m_Program, 0u) << error;
        glGenVertexArrays(1, &m_VertexArray);
        glGenBuffers(1, &m_Buffer);
        GrSetClearColor(0, 0, 0);
        DeviceBeginFrame();
    }
    void TearDown() override
    {
        glDeleteBuffers(1, &m_Buffer);
        glDeleteVertexArrays(1, &m_VertexArray);
        glDeleteProgram(m_Program);
        GlFixture::TearDown();
    }

    // Three vertices x, y, z.
    void Triangle(const std::array<float, 9>& xyz, float r, float g, float b)
    {
        glUseProgram(m_Program);
        glUniform4f(glGetUniformLocation(m_Program, "color"), r, g, b, 1);
        glBindVertexArray(m_VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof xyz, xyz.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    GLuint m_Program = 0, m_VertexArray = 0, m_Buffer = 0;
};

// The text, line and particle streams refill their buffers every frame with
// a different amount. The storage must keep one size (a new size every frame
// makes the driver allocate anew each time, which fragments a long race's
// heap) and still hold exactly what was filled last.
TEST_F(GlProgramTest, StreamFillKeepsOneStorageSizeAndTheLatestContents)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    std::vector<uint8_t> source(40000 + 7); // the largest fill from any of the seven starts below
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<uint8_t>(i * 7 + 3);
    const struct {
        GLsizeiptr bytes;
        GLsizeiptr storage; // the buffer's size after the fill
    } fills[] = {{100, 16384}, {3000, 16384}, {16384, 16384}, {20000, 32768},
                 {50, 32768},  {0, 32768},     {32768, 32768}, {40000, 65536}};
    GLsizeiptr capacity = 0;
    for (const auto& fill : fills) {
        const uint8_t* data = source.data() + fill.bytes % 7; // a different start each time
        GlStreamFill(GL_ARRAY_BUFFER, &capacity, data, fill.bytes);
        GLint size = 0;
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        EXPECT_EQ(size, fill.storage) << fill.bytes << " bytes";
        EXPECT_EQ(capacity, fill.storage) << fill.bytes << " bytes";
        std::vector<uint8_t> back(static_cast<size_t>(fill.bytes));
        if (fill.bytes > 0)
            glGetBufferSubData(GL_ARRAY_BUFFER, 0, fill.bytes, back.data());
        EXPECT_TRUE(std::equal(back.begin(), back.end(), data)) << fill.bytes << " bytes";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlProgramTest, ClockwiseFacesAreDrawnAndCounterClockwiseOnesCulled)
{
    // Left: clockwise on screen (top-left, top-centre, bottom-left).
    Triangle({-1, 1, 0.5f, 0, 1, 0.5f, -1, -1, 0.5f}, 1, 0, 0);
    // Right: counter-clockwise (top-right, top-centre, bottom-right).
    Triangle({1, 1, 0.5f, 0.1f, 1, 0.5f, 1, -1, 0.5f}, 0, 1, 0);
    ReadBack();
    EXPECT_EQ(Pixel(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(CountPixels(Rgba{0, 255, 0, 255}), 0);
}

TEST_F(GlProgramTest, DepthRunsFromZeroNearToOneFarInEitherDrawingOrder)
{
    // A triangle over the whole screen at the game's clip depth z (0..1).
    auto screenAt = [](float z) { return std::array<float, 9>{-1, 1, z, 3, 1, z, -1, -3, z}; };
    Triangle(screenAt(0.3f), 1, 0, 0);
    Triangle(screenAt(0.6f), 0, 1, 0);
    ReadBack();
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgba{255, 0, 0, 255})) << "the nearer red stays in front";

    DeviceBeginFrame();
    Triangle(screenAt(0.6f), 0, 1, 0);
    Triangle(screenAt(0.3f), 1, 0, 0);
    Triangle(screenAt(1.2f), 0, 0, 1);
    ReadBack();
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(CountPixels(Rgba{0, 0, 255, 255}), 0) << "depth past 1 is clipped";
}

struct BrokenProgram {
    const char* vertex;
    const char* fragment;
    const char* errorStart;
};

void PrintTo(const BrokenProgram& p, std::ostream* out)
{
    const std::string stage(p.errorStart);
    *out << (stage.rfind("vertex", 0) == 0 ? "vertex" : stage.rfind("fragment", 0) == 0 ? "fragment" : "link");
}

class BrokenProgramTest : public GlFixture, public ::testing::WithParamInterface<BrokenProgram> {};

TEST_P(BrokenProgramTest, FailuresReturnZeroWithTheLogOfTheFailingStage)
{
    std::string error;
    EXPECT_EQ(GlBuildProgram(GetParam().vertex, GetParam().fragment, &error), 0u);
    EXPECT_EQ(error.rfind(GetParam().errorStart, 0), 0u) << error;
    EXPECT_GT(error.size(), std::string(GetParam().errorStart).size()) << "the compiler's own words follow";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BrokenProgramTest,
    ::testing::Values(BrokenProgram{"void main() { gl_Position = undeclared; }", kFragment, "vertex shader: "},
                      BrokenProgram{kVertex, "out vec4 c; void main() { c = 1.0 + ; }", "fragment shader: "},
                      // Both stages compile, but the fragment stage has no main.
                      BrokenProgram{kVertex, "out vec4 c; void helper() { c = vec4(1.0); }", "link: "}));

} // namespace
