#ifndef FLITWING_TESTS_RENDER_IMAGEFIXTURES_H
#define FLITWING_TESTS_RENDER_IMAGEFIXTURES_H

#include <cstdint>
#include <string>
#include <vector>

// Small image files made in memory for the texture tests.
namespace imagefixtures
{
    using Bytes = std::vector<std::uint8_t>;

    struct TTgaHeader
    {
        int nImageType = 2;
        int nDepth = 24;
        int nWidth = 1;
        int nHeight = 1;
        int nColourMapType = 0;
        int nMapLength = 0;
        int nMapEntrySize = 0;
        int nIdLength = 0;
    };

    // The 18-byte header, an ID field of nIdLength bytes, then body.
    Bytes Tga(const TTgaHeader& header, const Bytes& body);

    struct TPngImage
    {
        int nWidth = 1;
        int nHeight = 1;
        int nColourType = 2; // PNG_COLOR_TYPE_*
        int nBitDepth = 8;
        // Packed rows, top row first, as PNG stores them.
        Bytes rows;
        Bytes palette; // R G B triples
        Bytes transparency; // tRNS: palette alphas, or one grey / RGB 16-bit value
        bool bInterlaced = false;
    };

    // A PNG file written by libpng.
    Bytes Png(const TPngImage& image);
}

#endif
