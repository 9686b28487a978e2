#pragma once
// SceneFolder: runs a test inside a fresh temporary working folder whose
// data\shaders is the repository's shader folder, so the library finds the
// effects it names ("data\shaders\default.fx") while everything a test
// writes (images, models, object files, caps.txt) stays in the temp folder.
// The scene is reset before and after each test; message boxes go to their
// record only.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/gr.h"
#include "platform/message_box.h"

class SceneFolder {
public:
    SceneFolder()
    {
        namespace fs = std::filesystem;
        m_Previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "vellomar-scene-XXXXXX").string();
        m_Folder = mkdtemp(pattern.data());
        const char* source = std::getenv("VELLOMAR_SOURCE_DIR");
        fs::create_directories(m_Folder / "data" / "images");
        // Without the test environment, the repository is three folders up from this header.
        const fs::path root = source ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path().parent_path();
        fs::create_directory_symlink(root / "data" / "shaders",
                                     m_Folder / "data" / "shaders");
        fs::current_path(m_Folder);
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
    }

    ~SceneFolder()
    {
        std::filesystem::current_path(m_Previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Writes text to a file below the temp folder (folders made as needed).
    static void WriteFile(const std::string& path, const std::string& text)
    {
        std::filesystem::path native(path);
        if (native.has_parent_path())
            std::filesystem::create_directories(native.parent_path());
        std::ofstream(native, std::ios::binary) << text;
    }

    // An uncompressed 32-bit TGA of one colour (rows stored top first).
    static void WriteTga(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        std::string bytes(18, '\0');
        bytes[2] = 2; // uncompressed true colour
        bytes[12] = static_cast<char>(width & 0xFF);
        bytes[13] = static_cast<char>(width >> 8);
        bytes[14] = static_cast<char>(height & 0xFF);
        bytes[15] = static_cast<char>(height >> 8);
        bytes[16] = 32;
        bytes[17] = 0x28; // top-left origin, 8 alpha bits
        for (int i = 0; i < width * height; ++i)
            bytes += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r), static_cast<char>(a)};
        WriteFile(path, bytes);
    }

    // Where a file named relative to the working folder is looked for.
    static std::string FullPath(const std::string& relative)
    {
        return (std::filesystem::current_path() / relative).string();
    }

    static bool HasMessage(const std::string& text, const std::string& caption)
    {
        for (const ShownMessage& m : ShownMessages())
            if (m.text == text && m.caption == caption)
                return true;
        return false;
    }

private:
    std::filesystem::path m_Folder;
    std::filesystem::path m_Previous;
};

// A test with the scene folder and a reset scene (no window).
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { GrResetScene(); }
    void TearDown() override { GrResetScene(); }

    SceneFolder m_Folder;
};

// A square of side 2 around the origin in the z = 0 plane, facing a camera on -z.
inline GrObject* FacingSquare(int group)
{
    CustomVertexXYZCUV v[4];
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i][0];
        v[i].y = corners[i][1];
    }
    const uint16_t faces[6] = {0, 1, 2, 2, 1, 3};
    return GrCreateObjectFromVertices(v, 4, faces, 6, group);
}
