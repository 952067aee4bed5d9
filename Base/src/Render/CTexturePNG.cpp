// PNG decoding through libpng, expanded to 8 bits per channel.
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Render/CTexture.h"
#include "File/WholeFile.h"
#include "Render/TextureInput.h"

namespace renderer
{
    namespace
    {
        const int PNG_SIGNATURE_SIZE = 8;
        // deflate expands at most about 1032 times; a header whose image
        // could not come from the bytes left is refused before allocating.
        const std::int64_t MAX_INFLATE_RATIO = 1032;
        const std::int64_t INFLATE_SLACK = 1024;

        // Everything a failed read must release. It lives in the caller's
        // frame, so its values survive libpng's longjmp.
        struct TPngRead
        {
            png_structp pPng = nullptr;
            png_infop pInfo = nullptr;
            png_bytep* pRows = nullptr;
        };

        // The loader logs nothing: errors go straight to the error return,
        // warnings are dropped.
        void OnPngError(png_structp png, png_const_charp)
        {
            png_longjmp(png, 1);
        }

        void OnPngWarning(png_structp, png_const_charp) {}

        // The file's bytes after the signature, as libpng takes them.
        struct TPngSource
        {
            const unsigned char* pNext;
            std::size_t nLeft;
        };

        // Reading past the end is an error, as a short read from the file was.
        void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
        {
            TPngSource* source = static_cast<TPngSource*>(png_get_io_ptr(png));
            if (length > source->nLeft)
                png_error(png, "truncated");
            std::memcpy(out, source->pNext, length);
            source->pNext += length;
            source->nLeft -= length;
        }

        int BytesPerPixelOf(int colourType)
        {
            switch (colourType)
            {
            case PNG_COLOR_TYPE_GRAY:
                return 1;
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                return 2;
            case PNG_COLOR_TYPE_RGB:
                return 3;
            case PNG_COLOR_TYPE_RGB_ALPHA:
                return 4;
            default:
                return 0;
            }
        }

        void SetTransformations(png_structp png, png_infop info)
        {
            const int depth = png_get_bit_depth(png, info);
            const int colourType = png_get_color_type(png, info);
            if (colourType == PNG_COLOR_TYPE_PALETTE)
                png_set_palette_to_rgb(png);
            if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8)
                png_set_expand_gray_1_2_4_to_8(png);
            if (png_get_valid(png, info, PNG_INFO_tRNS))
                png_set_tRNS_to_alpha(png);
            if (depth == 16)
                png_set_strip_16(png);
            else if (depth < 8)
                png_set_packing(png);
            // Interlaced images come out whole from png_read_image.
            png_set_interlace_handling(png);
        }

        // Whether the image's compressed data could fit in what is left.
        bool FitsInFile(png_structp png, png_infop info, std::int64_t remaining)
        {
            const std::int64_t width = png_get_image_width(png, info);
            const std::int64_t height = png_get_image_height(png, info);
            const std::int64_t bits = width * png_get_channels(png, info) * png_get_bit_depth(png, info);
            const std::int64_t rowBytes = (bits + 7) / 8 + 1;
            return rowBytes * height <= remaining * MAX_INFLATE_RATIO + INFLATE_SLACK;
        }
    }

    int CTexture::DecodePNG(file::TFileHandle* handle)
    {
        // As documented, a given handle must be a stdio read handle.
        if (handle->pFile == nullptr || handle->eType != file::FILE_READ_BINARY)
            return 1;
        std::vector<unsigned char> bytes;
        if (!file::ReadRest(handle, static_cast<std::size_t>(MAX_IMAGE_BYTES), &bytes))
            return 1;
        return DecodePNGBytes(bytes.data(), bytes.size());
    }

    int CTexture::DecodePNGBytes(const unsigned char* bytes, std::size_t size)
    {
        if (size < PNG_SIGNATURE_SIZE || png_sig_cmp(bytes, 0, PNG_SIGNATURE_SIZE) != 0)
            return 1;
        TPngSource source{bytes + PNG_SIGNATURE_SIZE, size - PNG_SIGNATURE_SIZE};
        const std::int64_t remaining = static_cast<std::int64_t>(source.nLeft);

        TPngRead read;
        read.pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
        if (read.pPng == nullptr)
            return 1;
        read.pInfo = png_create_info_struct(read.pPng);
        if (read.pInfo == nullptr)
        {
            png_destroy_read_struct(&read.pPng, nullptr, nullptr);
            return 1;
        }
        const int result = ReadPNGImage(&read, &source, remaining);
        png_destroy_read_struct(&read.pPng, &read.pInfo, nullptr);
        std::free(read.pRows);
        return result;
    }

    int CTexture::ReadPNGImage(void* state, const void* source, long long remaining)
    {
        TPngRead* read = static_cast<TPngRead*>(state);
        png_structp png = read->pPng;
        png_infop info = read->pInfo;
        // libpng errors land here; the caller releases what exists.
        if (setjmp(png_jmpbuf(png)))
            return 1;

        png_set_read_fn(png, const_cast<void*>(source), ReadFromMemory);
        png_set_sig_bytes(png, PNG_SIGNATURE_SIZE);
        // Only IHDR, PLTE, tRNS, IDAT and IEND matter here. Every other chunk
        // is skipped unread: libpng would buffer a text or profile chunk
        // whole, at whatever length its header claims.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png, info);
        if (!FitsInFile(png, info, remaining))
            return 1;
        SetTransformations(png, info);
        png_read_update_info(png, info);

        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int depth = 0;
        int colourType = 0;
        png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
        const int bytesPerPixel = BytesPerPixelOf(colourType);
        if (bytesPerPixel == 0 || depth != 8)
            return 1;
        SetPixelFormat(bytesPerPixel);
        m_nKind = 3;
        if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
            return 1;
        m_nWidth = m_nImageWidth = static_cast<int>(width);
        m_nHeight = m_nImageHeight = static_cast<int>(height);
        if (png_get_rowbytes(png, info) != static_cast<std::size_t>(bytesPerPixel) * width)
            return 1;
        if (!AllocatePixels(m_nWidth, m_nHeight))
            return 1;

        // Bottom row first: PNG row i goes to buffer row height - 1 - i.
        read->pRows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
        if (read->pRows == nullptr)
            return 1;
        const std::size_t stride = static_cast<std::size_t>(bytesPerPixel) * width;
        for (png_uint_32 i = 0; i < height; ++i)
            read->pRows[i] = m_pData + (height - 1 - i) * stride;
        png_read_image(png, read->pRows);
        png_read_end(png, nullptr);
        return 0;
    }
}
