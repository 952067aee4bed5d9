#include "Render/TextureBatch.h"

#include <cstring>
#include <future>
#include <memory>
#include <utility>

#include "Core/CoreFunctions.h"
#include "File/FileIO.h"
#include "File/WholeFile.h"
#include "Render/CTexture.h"
#include "Render/TextureInput.h"

namespace renderer
{
    namespace
    {
        using TDecoded = std::unique_ptr<CTexture>;

        // The extensions CTexture::Load sends to the PNG decoder.
        bool IsPNGPath(const char* path)
        {
            char ext[file::FILE_PART_SIZE] = {0};
            core::SplitPath(path, nullptr, nullptr, nullptr, ext);
            for (const char* png : {".PNG", ".png", ".iPNG", ".ipng"})
                if (std::strcmp(ext, png) == 0)
                    return true;
            return false;
        }

        // Null when the file cannot be read; else a decode on its own thread.
        std::future<TDecoded> StartPNGDecode(const char* path)
        {
            std::vector<unsigned char> bytes;
            if (!file::ReadWholeFile(path, static_cast<std::size_t>(MAX_IMAGE_BYTES), &bytes))
                return std::future<TDecoded>();
            // Decoded in place, later, when no thread can be had.
            return std::async(std::launch::async | std::launch::deferred, [path, bytes = std::move(bytes)]() {
                TDecoded texture(new CTexture());
                if (texture->LoadPNGBytes(path, bytes) != 0)
                    texture.reset();
                return texture;
            });
        }

        unsigned Finish(const TTextureRequest& request, std::future<TDecoded>& decode)
        {
            if (core::IsEmptyString(request.szPath) || !IsPNGPath(request.szPath))
            {
                CTexture texture;
                return TextureLoad(request.szPath, texture, TEXTURE_FORMAT_PNG, nullptr, request.nMagFilter,
                                   request.nMinFilter);
            }
            TDecoded texture = decode.valid() ? decode.get() : TDecoded();
            if (!texture)
                return static_cast<unsigned>(-1);
            return TextureUpload(*texture, request.nMagFilter, request.nMinFilter);
        }
    }

    std::vector<unsigned> TextureLoadBatch(const std::vector<TTextureRequest>& requests)
    {
        std::vector<std::future<TDecoded>> decodes(requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (!core::IsEmptyString(requests[i].szPath) && IsPNGPath(requests[i].szPath))
                decodes[i] = StartPNGDecode(requests[i].szPath);
        // Each upload waits only for its own decode; the later ones go on meanwhile.
        std::vector<unsigned> names;
        names.reserve(requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i)
            names.push_back(Finish(requests[i], decodes[i]));
        return names;
    }
}
