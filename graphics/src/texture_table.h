#pragma once
// Textures are loaded once per file and handed out as texture sets, one per
// mesh material. Entries and sets never move in memory, so a set pointer
// stays valid until it is released or the scene is reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image_file.h"

struct GrTexture {
    std::vector<unsigned char> rgba; // decoded pixels until the GPU copy is made
    int width = 0, height = 0;
    TexelBox visible;                // texels that are not wholly transparent
    bool loaded = false;             // false: the image could not be read
    unsigned glTexture = 0;          // GPU copy, 0 until first bound
    uint32_t id = 0;                 // GrFileId of the name, kTextureCleared once released
    std::string fileName;
    int refCount = 0;                // texture sets holding this entry
};

struct GrTextureSet {
    std::vector<GrTexture*> m_pTextureArray; // element t is bound to stage t; null once released
};

constexpr uint32_t kTextureCleared = 0xF00BA44;

class TextureTable {
public:
    // Texture set of the image at root + file, sharing the entry of a file
    // already loaded. Null when the image cannot be read, after a message
    // box (caption "ERROR", once per run) naming root + file and the reason.
    // Owned by the table; give it back with Release.
    GrTextureSet* Load(const std::string& file);

    // Drops the set's references (an entry nobody holds frees its image and
    // is never found again); set becomes null.
    void Release(GrTextureSet*& set);

    // Frees every image; both tables are emptied (GPU copies are deleted).
    void ReleaseAll();

    // Folder put in front of image names ("Data\" after initialisation).
    void SetRoot(const std::string& root) { m_Root = root; }

    int EntryCount() const { return static_cast<int>(m_Textures.size()); }

private:
    static void Clear(GrTexture& texture);

    std::string m_Root = "Data\\";
    std::vector<std::unique_ptr<GrTexture>> m_Textures;
    std::vector<std::unique_ptr<GrTextureSet>> m_Sets;
};
