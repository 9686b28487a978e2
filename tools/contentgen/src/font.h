#pragma once
// Font: text rasterised with FreeType from a face that fontconfig finds.
// Every word painted into the game's images goes through here, so the
// images use the same Liberation faces the game draws its text with.
#include "image.h"

#include <memory>
#include <string>

enum class FontFace { Sans, SansBold, Mono };

class Font {
public:
    // Loads the face; Valid() is false (and stderr says why) when it cannot.
    explicit Font(FontFace face);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Valid() const { return m_Face != nullptr; }

    // Width in pixels of text set at the given em size.
    float Measure(const std::string& text, float pixelSize) const;
    // Paints text with its left end at x and its baseline at y.
    void Draw(Image& image, const std::string& text, float x, float baseline, float pixelSize, const Color& c) const;
    // Same, with the text centred on x.
    void DrawCentred(Image& image, const std::string& text, float x, float baseline, float pixelSize,
                     const Color& c) const;
    // Height of capital letters at the given em size (for vertical centring).
    float CapHeight(float pixelSize) const;

private:
    struct FaceRecord;
    std::unique_ptr<FaceRecord> m_Record;
    void* m_Face = nullptr; // FT_Face, kept opaque so callers need no FreeType headers
};
