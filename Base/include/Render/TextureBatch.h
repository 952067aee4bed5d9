#ifndef BASE_RENDER_TEXTUREBATCH_H
#define BASE_RENDER_TEXTUREBATCH_H

#include <future>
#include <memory>
#include <vector>

#include "Render/CTexture.h"

namespace renderer
{
    // One texture of a batch: the file and the filters TextureLoad takes.
    struct TTextureRequest
    {
        const char* szPath;
        unsigned nMagFilter;
        unsigned nMinFilter;
    };

    // Textures loaded as TextureLoad would, in two halves so that other
    // work can run while they decode. Making the batch reads the files on
    // the calling thread and starts decoding each PNG file on a thread of
    // its own; Upload, on the thread that holds the GL context, waits for
    // each decode in turn and makes every GL call. Other formats are decoded
    // in Upload. The paths must outlive the batch.
    class CTextureBatch
    {
    public:
        explicit CTextureBatch(const std::vector<TTextureRequest>& requests);

        // The GL names in request order, -1 for each that fails. Once only:
        // a second call gives nothing.
        std::vector<unsigned> Upload();

    private:
        using TDecoded = std::unique_ptr<CTexture>;

        unsigned Finish(const TTextureRequest& request, std::future<TDecoded>& decode) const;

        std::vector<TTextureRequest> m_requests;
        std::vector<std::future<TDecoded>> m_decodes;
    };

    // A whole batch at once.
    std::vector<unsigned> TextureLoadBatch(const std::vector<TTextureRequest>& requests);
}

#endif
