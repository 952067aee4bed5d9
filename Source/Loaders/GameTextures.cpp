#include "Loaders/GameTextures.h"

#include <GLES/gl.h>

#include "Loaders/RegistryList.h"

namespace GameTextures
{
    const TTextureFile TextureFiles[TEXTURE_COUNT] = {
        {"texture/tex-levels-1.ipng", GL_LINEAR, GL_LINEAR},
        {"texture/tex-objects-1.ipng", GL_LINEAR, GL_LINEAR},
        {"texture/2d-resource-1.ipng", GL_NEAREST, GL_NEAREST},
    };

    std::vector<unsigned int> TextureList;

    renderer::CTextureBatch StartGameTextures()
    {
        std::vector<renderer::TTextureRequest> requests;
        for (const TTextureFile& row : TextureFiles)
            requests.push_back({row.szPath, row.nMagFilter, row.nMinFilter});
        return renderer::CTextureBatch(requests);
    }

    void LoadGameTextures(renderer::CTextureBatch& started)
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameTextures();
        // -1 for a file that cannot be decoded or whose sides are not powers of two.
        TextureList = started.Upload();
    }

    void LoadGameTextures()
    {
        renderer::CTextureBatch batch = StartGameTextures();
        LoadGameTextures(batch);
    }

    unsigned int GetGameTexture(ETextures texture) { return Registry::Entry(TextureList, texture, Registry::NO_NAME); }

    void DeleteGameTextures()
    {
        Registry::DeleteNames(TextureList, [](GLuint texture) { glDeleteTextures(1, &texture); });
    }
}
