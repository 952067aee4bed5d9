/*
 * Writes an RGBA picture held in memory as an 8-bit RGB PNG file. WritePNG checks the buffer,
 * builds a table of row pointers into it and hands both libpng structures and the file to Encode
 * through a TPngWriter, whose destructor cleans up on each way out. Failures come back as false
 * with a message in *error, which is left untouched on success.
 */
#include "Render/PngWriter.h"

#include <png.h>

#include <cstdio>

namespace renderer
{
    namespace
    {
        struct TPngWriter
        {
            std::FILE* pFile = nullptr;
            png_structp pPng = nullptr;
            png_infop pInfo = nullptr;

            ~TPngWriter()
            {
                // pInfo may be null if its creation failed after pPng was made; libpng then gets
                // no info pointer to destroy.
                if (pPng != nullptr)
                    png_destroy_write_struct(&pPng, pInfo != nullptr ? &pInfo : nullptr);
                if (pFile != nullptr)
                    std::fclose(pFile);
            }
        };

        // libpng reports errors by longjmp; everything it needs lives in the
        // writer, so nothing with a destructor is skipped by the jump.
        bool Encode(TPngWriter* w, const std::vector<png_bytep>& rows, int width, int height)
        {
            // A libpng error in any call below lands here a second time with a non-zero value, and
            // Encode returns false.
            if (setjmp(png_jmpbuf(w->pPng)))
                return false;
            png_init_io(w->pPng, w->pFile);
            png_set_IHDR(w->pPng, w->pInfo, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                         PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_write_info(w->pPng, w->pInfo);
            // The picture is opaque: the alpha channel is dropped.
            png_set_filler(w->pPng, 0, PNG_FILLER_AFTER);
            png_write_image(w->pPng, const_cast<png_bytepp>(rows.data()));
            png_write_end(w->pPng, nullptr);
            return true;
        }
    }

    bool WritePNG(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
                  std::string* error)
    {
        // The size must match exactly: a 3 x 2 picture needs 24 bytes. Refusing zero sides also
        // keeps the row table from being empty.
        if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        {
            *error = "no picture to write to " + path;
            return false;
        }
        std::vector<png_bytep> rows(static_cast<std::size_t>(height));
        // Rows point into rgba without copying, top row first; at width 3, row 1 starts at byte
        // 12.
        for (int y = 0; y < height; ++y)
            rows[y] = const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * width * 4]);

        bool ok = false;
        {
            TPngWriter w;
            w.pFile = std::fopen(path.c_str(), "wb");
            if (w.pFile != nullptr)
            {
                w.pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
                if (w.pPng != nullptr)
                    w.pInfo = png_create_info_struct(w.pPng);
                // pInfo is still null if either create call failed, so this one test covers both.
                ok = w.pInfo != nullptr && Encode(&w, rows, width, height);
                if (ok)
                {
                    // Buffered bytes may fail to reach the disk only now, so flush and close both
                    // count towards success. fclose stands before "&& ok" so that it runs even
                    // after a failed flush, and clearing pFile stops the destructor from closing
                    // again.
                    ok = std::fflush(w.pFile) == 0 && std::ferror(w.pFile) == 0;
                    ok = (std::fclose(w.pFile) == 0) && ok;
                    w.pFile = nullptr;
                }
            }
        }
        if (!ok)
            *error = "cannot write the picture " + path;
        return ok;
    }
}
