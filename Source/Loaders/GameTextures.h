#ifndef SOURCE_LOADERS_GAMETEXTURES_H
#define SOURCE_LOADERS_GAMETEXTURES_H

#include <vector>

#include "Render/TextureBatch.h"

// The three texture atlases, loaded once at start-up and kept for the run.
namespace GameTextures
{
    enum ETextures
    {
        TEXTURE_LEVELS = 0,
        TEXTURE_OBJECTS,
        TEXTURE_2D_RESOURCE,
        TEXTURE_COUNT
    };

    struct TTextureFile
    {
        const char* szPath;
        unsigned int nMagFilter;
        unsigned int nMinFilter;
    };

    extern const TTextureFile TextureFiles[TEXTURE_COUNT];

    // GL texture names in table order; -1 (all bits set) marks an empty slot.
    extern std::vector<unsigned int> TextureList;

    // Reads the atlases and starts decoding them, so that other loading can
    // run meanwhile; LoadGameTextures(batch) uploads them.
    renderer::CTextureBatch StartGameTextures();
    void LoadGameTextures(renderer::CTextureBatch& started);
    // Both at once.
    void LoadGameTextures();
    unsigned int GetGameTexture(ETextures texture);
    void DeleteGameTextures();
}

#endif
