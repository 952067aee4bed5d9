/*
 * Loads TGA and PNG images from a path, an open handle or a byte vector into malloc-family memory
 * owned by the texture. Load chooses the decoder, and LoadFrom releases the old image, runs the
 * decoder and releases whatever a failed one left behind. The PNG decoder calls SetPixelFormat
 * before AllocatePixels, because the buffer size depends on the stored bytes per pixel. The load
 * functions return 0 for success and nonzero for failure.
 */
#include "Render/CTexture.h"

#include <GLES/gl.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Core/CoreFunctions.h"
#include "Core/NoName.h"
#include "Render/TextureInput.h"

namespace renderer
{
    // Counts the bytes between the current position and the end: at position 18 of a 100-byte file
    // the answer is 82. A null or closed handle gives 0.
    std::int64_t RemainingBytes(file::TFileHandle* handle)
    {
        if (handle == nullptr || !handle->bIsOpen)
            return 0;
        // Stays -1 when the handle has neither a stdio file nor a read stream; ftell and tellg
        // also report failure as -1, so the test below covers all these cases.
        std::int64_t position = -1;
        if (handle->pFile != nullptr)
            position = std::ftell(handle->pFile);
        else if (handle->eType == file::FILE_STREAM_READ)
            position = static_cast<std::int64_t>(handle->inStream.tellg());
        const std::int64_t size = file::FileSize(handle);
        if (position < 0 || position > size)
            return 0;
        return size - position;
    }

    // Both pointers must start out null, since the loaders call Free before they store anything.
    CTexture::CTexture()
        : m_nFileSize(0), m_nKind(0), m_nTextureName(core::NO_NAME), m_nDataSize(0), m_nWidth(0),
          m_nHeight(0), m_nImageWidth(0), m_nImageHeight(0), m_nBitsPerPixel(0), m_nBytesPerPixel(0),
          m_bHasAlpha(false), m_bRLE(false), m_bCubeMap(false), m_nNumFaces(0), m_nNumLevels(0), m_pLevels(nullptr),
          m_nInternalFormat(GL_RGB), m_nFormat(GL_RGB), m_nType(GL_UNSIGNED_BYTE), m_pData(nullptr)
    {
    }

    CTexture::~CTexture()
    {
        Free();
    }

    // A non-empty path wins: its extension picks the decoder, and both handle and format are
    // ignored. Only with an empty path is the handle read, and then format must name the decoder.
    int CTexture::Load(const char* path, ETextureFormat format, file::TFileHandle* handle)
    {
        m_nInternalFormat = GL_RGB;
        m_nFormat = GL_RGB;
        if (core::IsEmptyString(path))
        {
            if (handle == nullptr)
                return 1;
            if (format == TEXTURE_FORMAT_TGA)
                return LoadTGA(path, handle);
            if (format == TEXTURE_FORMAT_PNG)
                return LoadPNG(path, handle);
            return 1;
        }

        char ext[file::FILE_PART_SIZE] = {0};
        core::SplitPath(path, nullptr, nullptr, nullptr, ext);
        // Exact, case-sensitive spellings only.
        if (std::strcmp(ext, ".TGA") == 0 || std::strcmp(ext, ".tga") == 0)
            return LoadTGA(path, nullptr);
        if (std::strcmp(ext, ".PNG") == 0 || std::strcmp(ext, ".png") == 0 || std::strcmp(ext, ".iPNG") == 0 ||
            std::strcmp(ext, ".ipng") == 0)
            return LoadPNG(path, nullptr);
        return 1;
    }

    int CTexture::LoadTGA(const char* path, file::TFileHandle* handle)
    {
        return LoadFrom(path, handle, &CTexture::DecodeTGA);
    }

    int CTexture::LoadPNG(const char* path, file::TFileHandle* handle)
    {
        return LoadFrom(path, handle, &CTexture::DecodePNG);
    }

    int CTexture::LoadFrom(const char* path, file::TFileHandle* handle, TDecoder decode)
    {
        // Must come before decoding: SetPixelFormat resets m_nNumLevels, which Free needs to walk
        // the old level table.
        Free();
        int result = 0;
        if (handle != nullptr)
        {
            // The handle belongs to the caller and is left open; the file size and path members
            // are not updated on this route.
            result = (this->*decode)(handle);
        }
        else
        {
            file::TFileHandle own;
            if (!file::FileOpen(path, file::FILE_READ_BINARY, &own))
                return 1;
            m_nFileSize = file::FileSize(&own);
            file::CreateFileStructure(path, &m_file);
            result = (this->*decode)(&own);
            file::FileClose(&own);
        }
        // A decoder may fail after allocating pixels, for example on truncated PNG data, so the
        // partial image is released here.
        if (result != 0)
            Free();
        return result;
    }

    int CTexture::LoadPNGBytes(const char* path, const std::vector<unsigned char>& bytes)
    {
        Free();
        m_nInternalFormat = GL_RGB;
        m_nFormat = GL_RGB;
        // Only the recorded size is clamped to the int range; the decoder gets the full length.
        m_nFileSize = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
        file::CreateFileStructure(path, &m_file);
        const int result = DecodePNGBytes(bytes.data(), bytes.size());
        if (result != 0)
            Free();
        return result;
    }

    int CTexture::Free()
    {
        std::free(m_pData);
        m_pData = nullptr;
        if (m_pLevels != nullptr)
        {
            // A cube map keeps one entry per level and face: 3 levels with 6 faces make 18 entries
            // to free. The counts must therefore not change while the table exists.
            const int entries = m_bCubeMap ? m_nNumLevels * m_nNumFaces : m_nNumLevels;
            for (int i = 0; i < entries; ++i)
                std::free(m_pLevels[i]);
            std::free(m_pLevels);
            // Nulling the pointers makes a second Free harmless, such as the destructor's after a
            // failed load.
            m_pLevels = nullptr;
        }
        return 0;
    }

    void CTexture::SetPixelFormat(int bytesPerPixel)
    {
        // Indexed by bytes per pixel, so the caller must pass 1 to 4; PNG decoding rejects an
        // unsupported colour type, reported as 0, beforehand.
        static const unsigned formats[5] = {0, GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_RGB, GL_RGBA};
        m_nBytesPerPixel = bytesPerPixel;
        m_nBitsPerPixel = 8 * bytesPerPixel;
        // Two bytes are luminance with alpha and four are RGBA; the other formats carry no alpha.
        m_bHasAlpha = bytesPerPixel == 2 || bytesPerPixel == 4;
        m_nInternalFormat = formats[bytesPerPixel];
        m_nFormat = formats[bytesPerPixel];
        m_nType = GL_UNSIGNED_BYTE;
        m_nNumLevels = 1;
    }

    // Zeroed pixels for the stored size and format; false (nothing
    // allocated) past the size limit or when memory runs out.
    bool CTexture::AllocatePixels(int width, int height)
    {
        // The cast comes first so that the product is formed in 64 bits: 40000 x 40000 pixels at 4
        // bytes are 6,400,000,000 bytes, too many for a 32-bit int.
        const std::int64_t bytes = static_cast<std::int64_t>(m_nBytesPerPixel) * width * height;
        if (width <= 0 || height <= 0 || bytes > MAX_IMAGE_BYTES)
            return false;
        // Replaces m_pData without freeing it, so Free must have run first.
        m_pData = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(bytes), 1));
        if (m_pData == nullptr)
            return false;
        m_nDataSize = static_cast<int>(bytes);
        return true;
    }
}
