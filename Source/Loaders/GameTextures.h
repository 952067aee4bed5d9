#ifndef SOURCE_LOADERS_GAMETEXTURES_H
#define SOURCE_LOADERS_GAMETEXTURES_H

#include <vector>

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

    void LoadGameTextures();
    unsigned int GetGameTexture(ETextures texture);
    void DeleteGameTextures();
}

#endif
