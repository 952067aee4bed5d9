#include "Loaders/GameTextures.h"

#include <GLES/gl.h>

#include "Loaders/RegistryList.h"
#include "Render/CTexture.h"

namespace GameTextures
{
    const TTextureFile TextureFiles[TEXTURE_COUNT] = {
        {"texture/tex-levels-1.ipng", GL_LINEAR, GL_LINEAR},
        {"texture/tex-objects-1.ipng", GL_LINEAR, GL_LINEAR},
        {"texture/2d-resource-1.ipng", GL_NEAREST, GL_NEAREST},
    };

    std::vector<unsigned int> TextureList;

    void LoadGameTextures()
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameTextures();
        TextureList.clear();
        for (const TTextureFile& row : TextureFiles)
        {
            // -1 when the file cannot be decoded or its sides are not powers of two.
            renderer::CTexture texture;
            const unsigned int name = renderer::TextureLoad(row.szPath, texture, renderer::TEXTURE_FORMAT_PNG, nullptr,
                                                            row.nMagFilter, row.nMinFilter);
            texture.Free();
            TextureList.push_back(name);
        }
    }

    unsigned int GetGameTexture(ETextures texture) { return Registry::Entry(TextureList, texture, Registry::NO_NAME); }

    void DeleteGameTextures()
    {
        Registry::DeleteNames(TextureList, [](GLuint texture) { glDeleteTextures(1, &texture); });
    }
}
