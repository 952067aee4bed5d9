/*
 * Builds TGA and PNG files as byte vectors, so tests need no image files on disk. The TGA is put
 * together byte by byte from the header fields as given, with no check that they agree with each
 * other or with the body, which allows malformed files too. The PNG goes through libpng, whose
 * output is redirected into the vector, and a libpng error comes out as a std::runtime_error.
 */
#include "ImageFixtures.h"

#include <png.h>

#include <stdexcept>

namespace imagefixtures
{
    namespace
    {
        // Low byte first, as TGA stores its numbers: 320 is 0x0140 and is written as 0x40, 0x01.
        // Bits above the sixteenth are dropped.
        void Put16(Bytes& out, int value)
        {
            out.push_back(static_cast<std::uint8_t>(value & 0xFF));
            out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
        }

        void AppendToBytes(png_structp png, png_bytep data, png_size_t length)
        {
            // The pointer is the one given to png_set_write_fn; libpng calls this many times, so
            // each chunk goes on the end.
            Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
            out->insert(out->end(), data, data + length);
        }

        // A vector has nothing to flush, but a null flush function would make libpng fall back on
        // its own, which expects a FILE*.
        void NoFlush(png_structp) {}
    }

    Bytes Tga(const TTgaHeader& header, const Bytes& body)
    {
        Bytes out;
        out.push_back(static_cast<std::uint8_t>(header.nIdLength));
        out.push_back(static_cast<std::uint8_t>(header.nColourMapType));
        out.push_back(static_cast<std::uint8_t>(header.nImageType));
        // The zero fields must stay for the later ones to land at their offsets: this is the index
        // of the first colour map entry, and the two before the width are the x and y origin.
        Put16(out, 0);
        Put16(out, header.nMapLength);
        out.push_back(static_cast<std::uint8_t>(header.nMapEntrySize));
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, header.nWidth);
        Put16(out, header.nHeight);
        out.push_back(static_cast<std::uint8_t>(header.nDepth));
        // A zero descriptor means no alpha bits and a bottom-left origin, so body holds the bottom
        // row first.
        out.push_back(0);
        for (int i = 0; i < header.nIdLength; ++i)
            out.push_back(static_cast<std::uint8_t>('I'));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }

    Bytes Png(const TPngImage& image)
    {
        Bytes out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng reports an error by jumping back to this point with a nonzero result. The write
        // struct is freed before the throw, as nothing else owns it.
        if (setjmp(png_jmpbuf(png)))
        {
            png_destroy_write_struct(&png, &info);
            throw std::runtime_error("writing a test PNG failed");
        }
        png_set_write_fn(png, &out, AppendToBytes, NoFlush);
        png_set_IHDR(png, info, image.nWidth, image.nHeight, image.nBitDepth, image.nColourType,
                     image.bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> palette;
        // Stepping by three with i + 2 in range ignores an incomplete last triple: 7 bytes give
        // two colours.
        for (std::size_t i = 0; i + 2 < image.palette.size(); i += 3)
            palette.push_back(png_color{image.palette[i], image.palette[i + 1], image.palette[i + 2]});
        if (!palette.empty())
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_color_16 colour{};
        if (!image.transparency.empty())
        {
            if (image.nColourType == PNG_COLOR_TYPE_PALETTE)
            {
                png_set_tRNS(png, info, image.transparency.data(), static_cast<int>(image.transparency.size()),
                             nullptr);
            }
            else
            {
                // libpng reads gray for grey images and red, green and blue for RGB ones, so the
                // first value can fill both fields.
                colour.gray = colour.red = image.transparency[0];
                colour.green = image.transparency.size() > 1 ? image.transparency[1] : 0;
                colour.blue = image.transparency.size() > 2 ? image.transparency[2] : 0;
                png_set_tRNS(png, info, nullptr, 0, &colour);
            }
        }
        png_write_info(png, info);
        // The stride comes from the data, not from the width and depth: 12 bytes over 2 rows give
        // 6 per row. The height must not be zero, and rows must hold whole rows of equal length.
        const std::size_t rowBytes = image.rows.size() / static_cast<std::size_t>(image.nHeight);
        std::vector<png_bytep> rows;
        for (int y = 0; y < image.nHeight; ++y)
            rows.push_back(const_cast<png_bytep>(image.rows.data() + y * rowBytes));
        // Full rows are passed even for an interlaced image; png_write_image makes the Adam7
        // passes itself.
        png_write_image(png, rows.data());
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        return out;
    }
}
