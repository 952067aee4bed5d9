/*
 * Turns a list of texture requests into GL texture names, decoding PNG files in parallel. The
 * constructor reads the PNG files one after another on the calling thread and starts a decode for
 * each one it could read. Upload then walks the requests in order, and Finish makes the GL calls
 * on the thread that called Upload. Other formats get no early start and are both loaded and
 * uploaded in Finish. m_requests and m_decodes run in parallel, so index i means the same picture
 * in both.
 */
#include "Render/TextureBatch.h"

#include <cstring>
#include <utility>

#include "Core/CoreFunctions.h"
#include "Core/NoName.h"
#include "File/FileIO.h"
#include "File/WholeFile.h"
#include "Render/TextureInput.h"

namespace renderer
{
    namespace
    {
        // The extensions CTexture::Load sends to the PNG decoder.
        bool IsPNGPath(const char* path)
        {
            if (core::IsEmptyString(path))
                return false;
            char ext[file::FILE_PART_SIZE] = {0};
            core::SplitPath(path, nullptr, nullptr, nullptr, ext);
            // The comparison is exact, so a mixed-case "a.Png" does not match and takes the
            // TextureLoad route in Finish.
            for (const char* png : {".PNG", ".png", ".iPNG", ".ipng"})
                if (std::strcmp(ext, png) == 0)
                    return true;
            return false;
        }

        // No future when the file cannot be read; else its decode, on a
        // thread of its own (or in place, later, when no thread can be had).
        std::future<std::unique_ptr<CTexture>> StartPNGDecode(const char* path)
        {
            std::vector<unsigned char> bytes;
            if (!file::ReadWholeFile(path, static_cast<std::size_t>(MAX_IMAGE_BYTES), &bytes))
                return std::future<std::unique_ptr<CTexture>>();
            // The bytes move into the task, but path is kept as a bare pointer: its string must
            // live until the decode has finished.
            return std::async(std::launch::async | std::launch::deferred, [path, bytes = std::move(bytes)]() {
                std::unique_ptr<CTexture> texture(new CTexture());
                if (texture->LoadPNGBytes(path, bytes) != 0)
                    texture.reset();
                return texture;
            });
        }
    }

    CTextureBatch::CTextureBatch(const std::vector<TTextureRequest>& requests)
        : m_requests(requests), m_decodes(requests.size())
    {
        // A request that is no PNG, or whose file cannot be read, keeps an empty future.
        for (std::size_t i = 0; i < m_requests.size(); ++i)
            if (IsPNGPath(m_requests[i].szPath))
                m_decodes[i] = StartPNGDecode(m_requests[i].szPath);
    }

    unsigned CTextureBatch::Finish(const TTextureRequest& request, std::future<TDecoded>& decode) const
    {
        if (!IsPNGPath(request.szPath))
        {
            CTexture texture;
            return TextureLoad(request.szPath, texture, TEXTURE_FORMAT_PNG, nullptr, request.nMagFilter,
                               request.nMinFilter);
        }
        // get() may not be called on an empty future, so an unread file becomes a null texture
        // here and then NO_NAME.
        TDecoded texture = decode.valid() ? decode.get() : TDecoded();
        if (!texture)
            return core::NO_NAME;
        return TextureUpload(*texture, request.nMagFilter, request.nMinFilter);
    }

    std::vector<unsigned> CTextureBatch::Upload()
    {
        std::vector<unsigned> names;
        names.reserve(m_requests.size());
        // Each upload waits only for its own decode; the later ones go on meanwhile.
        for (std::size_t i = 0; i < m_requests.size(); ++i)
            names.push_back(Finish(m_requests[i], m_decodes[i]));
        // The futures are spent after get(), so both lists are emptied together; a second Upload
        // gives an empty list.
        m_requests.clear();
        m_decodes.clear();
        return names;
    }

    std::vector<unsigned> TextureLoadBatch(const std::vector<TTextureRequest>& requests)
    {
        return CTextureBatch(requests).Upload();
    }
}
