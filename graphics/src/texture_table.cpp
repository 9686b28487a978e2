/*
 * Loads textures by file, sharing one GrTexture among all loads of the same file through its id
 * and a reference count. Each load gets its own one-texture set. Releasing a set drops its
 * references and clears any texture whose count reaches zero. Cleared records stay in the table
 * until ReleaseAll.
 */
#include "texture_table.h"

#include <algorithm>

#include "file_id.h"
#include "image_file.h"
#include "load_failure.h"
#include "texture_gpu.h"

GrTextureSet* TextureTable::Load(const std::string& file)
{
    const uint32_t id = GrFileId(file.c_str());
    // Cleared records carry kTextureCleared, so reloading their file makes a new record instead of
    // matching an emptied one.
    auto found = std::find_if(m_Textures.begin(), m_Textures.end(), [&](const auto& t) { return t->id == id && id != kTextureCleared; });
    GrTexture* texture = nullptr;
    if (found != m_Textures.end()) {
        texture = found->get();
    } else {
        auto entry = std::make_unique<GrTexture>();
        entry->id = id;
        entry->fileName = file;
        texture = entry.get();
        m_Textures.push_back(std::move(entry));
        DecodedImage image;
        std::string whyNot;
        // On a decode failure the record stays, unloaded and unreferenced, and the caller gets
        // null. A later Load of the same file finds it and returns a set that binds plain white.
        if (!LoadImageFile(m_Root + file, image, &whyNot)) {
            ReportLoadFailure("cannot load the image", m_Root + file, whyNot);
            return nullptr;
        }
        texture->width = image.width;
        texture->height = image.height;
        texture->visible = VisibleTexels(image);
        texture->rgba = std::move(image.rgba);
        texture->loaded = true;
    }
    ++texture->refCount;
    auto set = std::make_unique<GrTextureSet>();
    set->m_pTextureArray.push_back(texture);
    m_Sets.push_back(std::move(set));
    return m_Sets.back().get();
}

void TextureTable::Clear(GrTexture& texture)
{
    DeleteTextureGpuCopy(texture);
    texture.rgba.clear();
    texture.rgba.shrink_to_fit();
    texture.loaded = false;
    texture.fileName.clear();
    texture.id = kTextureCleared;
}

void TextureTable::Release(GrTextureSet*& set)
{
    if (!set)
        return;
    for (GrTexture*& texture : set->m_pTextureArray) {
        // The count equals the number of live sets naming the texture, so the last release clears
        // it.
        if (texture && --texture->refCount <= 0) {
            Clear(*texture);
            texture = nullptr;
        }
    }
    std::erase_if(m_Sets, [&](const auto& s) { return s.get() == set; });
    set = nullptr;
}

void TextureTable::ReleaseAll()
{
    for (auto& texture : m_Textures)
        DeleteTextureGpuCopy(*texture);
    m_Textures.clear();
    m_Sets.clear();
}
