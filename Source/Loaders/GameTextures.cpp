#include "Loaders/GameTextures.h"

namespace GameTextures
{
    // GL_LINEAR 0x2601, GL_NEAREST 0x2600
    const TTextureFile TextureFiles[TEXTURE_COUNT] = {
        {"texture/tex-levels-1.ipng", 0x2601, 0x2601},
        {"texture/tex-objects-1.ipng", 0x2601, 0x2601},
        {"texture/2d-resource-1.ipng", 0x2600, 0x2600},
    };

    std::vector<unsigned int> TextureList;

    void LoadGameTextures()
    {
        TextureList.clear();
        for (const TTextureFile& row : TextureFiles)
        {
            (void)row;
            TextureList.push_back(~0u);
        }
    }

    unsigned int GetGameTexture(ETextures texture) { return TextureList[texture]; }

    void DeleteGameTextures()
    {
        for (unsigned int& name : TextureList)
            name = ~0u;
    }
}
