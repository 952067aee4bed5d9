#ifndef BASE_RENDER_CTEXTURE_H
#define BASE_RENDER_CTEXTURE_H

#include <cstddef>
#include <cstdio>
#include <vector>

#include "File/FileIO.h"

namespace renderer
{
    // The decoder to use when no file name decides it.
    enum ETextureFormat
    {
        TEXTURE_FORMAT_TGA = 2,
        TEXTURE_FORMAT_PNG = 3
    };

    // An image file decoded into packed pixel rows, bottom row first (GL's
    // texture origin). One byte per channel: L, L A, R G B or R G B A.
    class CTexture
    {
    public:
        CTexture();
        ~CTexture();
        CTexture(const CTexture&) = delete;
        CTexture& operator=(const CTexture&) = delete;

        // 0 success, 1 failure. With a non-empty path the extension picks
        // the decoder (".TGA", ".tga", ".PNG", ".png", ".iPNG", ".ipng",
        // exactly); with an empty path, format and handle do.
        int Load(const char* path, ETextureFormat format, file::TFileHandle* handle);
        // With a null handle the file at path is opened and closed here;
        // with a handle, reading starts at its position and it stays open.
        int LoadTGA(const char* path, file::TFileHandle* handle);
        // The handle, if given, must be a stdio read handle.
        int LoadPNG(const char* path, file::TFileHandle* handle);
        // A PNG file already read whole; path only names it. Touches no GL
        // and no file, so it may run on any thread. 0 success, 1 failure.
        int LoadPNGBytes(const char* path, const std::vector<unsigned char>& bytes);
        // Releases the pixels and the level array; 0.
        int Free();

        int m_nFileSize;
        int m_nKind;
        file::TFile m_file;
        unsigned m_nTextureName;
        int m_nDataSize;
        int m_nWidth;
        int m_nHeight;
        int m_nImageWidth;
        int m_nImageHeight;
        int m_nBitsPerPixel;
        int m_nBytesPerPixel;
        bool m_bHasAlpha;
        bool m_bRLE;
        bool m_bCubeMap;
        int m_nNumFaces;
        int m_nNumLevels;
        unsigned char** m_pLevels;
        unsigned m_nInternalFormat;
        unsigned m_nFormat;
        unsigned m_nType;
        unsigned char* m_pData;

    private:
        typedef int (CTexture::*TDecoder)(file::TFileHandle* handle);
        int LoadFrom(const char* path, file::TFileHandle* handle, TDecoder decode);
        int DecodeTGA(file::TFileHandle* handle);
        int DecodePNG(file::TFileHandle* handle);
        int DecodePNGBytes(const unsigned char* bytes, std::size_t size);
        int ReadPNGImage(void* state, const void* source, long long remaining);
        void SetPixelFormat(int bytesPerPixel);
        bool AllocatePixels(int width, int height);
    };

    // Decodes the file and uploads it as a 2D texture with repeat wrapping
    // and generated mipmaps; gives the GL texture name, or -1 on failure
    // (also when a side is not a power of two from 1 to 32768). The caller
    // owns the name.
    unsigned TextureLoad(const char* path, CTexture& texture, ETextureFormat format, file::TFileHandle* handle,
                         unsigned magFilter, unsigned minFilter);
    // The upload half of TextureLoad, for pixels already decoded into texture.
    unsigned TextureUpload(CTexture& texture, unsigned magFilter, unsigned minFilter);
}

#endif
