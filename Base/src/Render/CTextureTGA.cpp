// TGA decoding: image types 1-3 and their run-length forms 9-11.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Render/CTexture.h"
#include "Render/TextureInput.h"

namespace renderer
{
    namespace
    {
        const int TGA_HEADER_SIZE = 18;
        // A run-length packet covers at most this many pixels.
        const int TGA_MAX_PACKET = 128;

        // The 16-bit fields are read as signed, so a width, height or map length of 32768 or more
        // turns up negative and is turned away in DecodeTGA.
        struct TTgaHeader
        {
            int nIdLength;
            int nColourMapType;
            int nImageType;
            int nMapLength;
            int nMapEntrySize;
            int nWidth;
            int nHeight;
            int nDepth;
        };

        // Little-endian, low byte first. The cast through int16_t carries the sign: bytes 0x00
        // 0x80 join to 0x8000 and come back as -32768.
        int ReadSigned16(const unsigned char* bytes)
        {
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
        }

        // Returns false on a short read, before any field of header is set. Fields are picked by
        // byte offset rather than by copying a struct, so padding and host byte order play no
        // part.
        bool ReadHeader(file::TFileHandle* handle, TTgaHeader& header)
        {
            unsigned char bytes[TGA_HEADER_SIZE];
            if (file::FileReadUChar(bytes, 1, TGA_HEADER_SIZE, handle) != TGA_HEADER_SIZE)
                return false;
            header.nIdLength = bytes[0];
            header.nColourMapType = bytes[1];
            header.nImageType = bytes[2];
            header.nMapLength = ReadSigned16(bytes + 5);
            header.nMapEntrySize = bytes[7];
            header.nWidth = ReadSigned16(bytes + 12);
            header.nHeight = ReadSigned16(bytes + 14);
            header.nDepth = bytes[16];
            return true;
        }

        // Bytes one pixel takes in the file; 0 for true-colour depths whose
        // pixels stay zero.
        int SourceBytesPerPixel(int baseType, int depth)
        {
            // A colour-mapped pixel is read as a single index byte, whatever depth the header
            // gives.
            if (baseType == 1)
                return 1;
            if (baseType == 3)
                return depth == 8 ? 1 : 2;
            if (depth == 16 || depth == 24 || depth == 32)
                return depth / 8;
            return 0;
        }

        // This is the step between pixels in memory, so it must not be smaller than what
        // CTgaPixelDecoder writes. A 16-bit true-colour pixel takes 2 bytes in the file but 3
        // here; a mapped one grows from 1 index byte to at least 3.
        int DecodedBytesPerPixel(int baseType, int depth)
        {
            if (baseType == 3)
                return depth == 8 ? 1 : 2;
            return depth <= 24 ? 3 : 4;
        }

        // Pixel bytes of one file, read one at a time; remembers running dry.
        class CTgaReader
        {
        public:
            explicit CTgaReader(file::TFileHandle* handle) : m_pHandle(handle) {}

            // Gives 0 at the end of the file and sets a flag that is not cleared again. Decoders
            // can thus read a whole pixel without checking each byte, as long as their caller asks
            // IsTruncated before accepting the result.
            int Next()
            {
                const int value = file::FileGetC(m_pHandle);
                if (value < 0)
                {
                    m_bTruncated = true;
                    return 0;
                }
                return value;
            }

            bool IsTruncated() const { return m_bTruncated; }

        private:
            file::TFileHandle* m_pHandle;
            bool m_bTruncated = false;
        };

        // Decodes one file pixel into out (decoded layout); false when it
        // names a colour-map entry that does not exist.
        class CTgaPixelDecoder
        {
        public:
            CTgaPixelDecoder(int baseType, int depth, const std::vector<unsigned char>& colourMap)
                : m_nBaseType(baseType), m_nDepth(depth), m_colourMap(colourMap),
                  m_nSourceBytes(SourceBytesPerPixel(baseType, depth))
            {
            }

            int SourceBytes() const { return m_nSourceBytes; }

            bool Decode(CTgaReader& reader, unsigned char* out) const
            {
                if (m_nBaseType == 1)
                    return DecodeMapped(reader, out);
                if (m_nBaseType == 3)
                {
                    for (int i = 0; i < m_nSourceBytes; ++i)
                        out[i] = static_cast<unsigned char>(reader.Next());
                    return true;
                }
                DecodeTrueColour(reader, out);
                return true;
            }

        private:
            bool DecodeMapped(CTgaReader& reader, unsigned char* out) const
            {
                const std::size_t index = static_cast<std::size_t>(reader.Next());
                // Entries are 3 bytes, so a 6-byte map holds indices 0 and 1: index 1 needs 6
                // bytes and passes, index 2 needs 9 and fails.
                if ((index + 1) * 3 > m_colourMap.size())
                    return false;
                out[0] = m_colourMap[index * 3 + 2];
                out[1] = m_colourMap[index * 3 + 1];
                out[2] = m_colourMap[index * 3 + 0];
                return true;
            }

            void DecodeTrueColour(CTgaReader& reader, unsigned char* out) const
            {
                if (m_nDepth == 16)
                {
                    const int lo = reader.Next();
                    const int hi = reader.Next();
                    // Five bits per channel, red highest; the top bit is ignored. Bytes 0x00 0x7C
                    // give 0x7C00, whose red is 31, shifted to 248, so a full channel decodes to
                    // 248, not 255.
                    const int value = lo + 256 * hi;
                    out[0] = static_cast<unsigned char>(((value >> 10) & 31) << 3);
                    out[1] = static_cast<unsigned char>(((value >> 5) & 31) << 3);
                    out[2] = static_cast<unsigned char>((value & 31) << 3);
                }
                else if (m_nDepth == 24 || m_nDepth == 32)
                {
                    // File order is blue, green, red, so blue and green must be read and held
                    // before red can go in first.
                    const unsigned char b = static_cast<unsigned char>(reader.Next());
                    const unsigned char g = static_cast<unsigned char>(reader.Next());
                    out[0] = static_cast<unsigned char>(reader.Next());
                    out[1] = g;
                    out[2] = b;
                    if (m_nDepth == 32)
                        out[3] = static_cast<unsigned char>(reader.Next());
                }
            }

            int m_nBaseType;
            int m_nDepth;
            // Held by reference: the vector must outlive the decoder, as it does in DecodeTGA,
            // where both are locals and the map is declared first.
            const std::vector<unsigned char>& m_colourMap;
            int m_nSourceBytes;
        };

        bool DecodeRaw(CTgaReader& reader, const CTgaPixelDecoder& decoder, unsigned char* out, std::int64_t pixels,
                       int stride)
        {
            // There is no source layout for this depth: nothing is read, the buffer is left as
            // allocated, and that counts as success.
            if (decoder.SourceBytes() == 0)
                return true;
            for (std::int64_t i = 0; i < pixels; ++i, out += stride)
            {
                if (!decoder.Decode(reader, out))
                    return false;
            }
            // One check after the loop is enough, because a dry reader keeps handing out zeros and
            // the writes stay inside the image.
            return !reader.IsTruncated();
        }

        // Packets are clipped at the end of the image, so no packet writes
        // past it; a file that ends before the image is full fails.
        bool DecodeRunLength(CTgaReader& reader, const CTgaPixelDecoder& decoder, unsigned char* out,
                             std::int64_t pixels, int stride)
        {
            if (decoder.SourceBytes() == 0)
                return true;
            std::int64_t done = 0;
            while (done < pixels)
            {
                const int packet = reader.Next();
                // Must be tested before the byte is used: the 0 returned at the end of the file
                // would otherwise pass for a one-pixel raw packet.
                if (reader.IsTruncated())
                    return false;
                // The low seven bits hold the length minus one, and the top bit marks a run. 0x83
                // is a run of (131 & 127) + 1 = 4 equal pixels; 0x03 is 4 separate ones.
                std::int64_t count = (packet & 127) + 1;
                if (count > pixels - done)
                    count = pixels - done;
                unsigned char* first = out + done * stride;
                // Both packet kinds carry at least one pixel, so it is decoded here. A run then
                // copies its decoded bytes without touching the file, while a raw packet decodes
                // the rest one by one.
                if (!decoder.Decode(reader, first))
                    return false;
                for (std::int64_t i = 1; i < count; ++i)
                {
                    unsigned char* pixel = first + i * stride;
                    if (packet & 128)
                    {
                        for (int c = 0; c < stride; ++c)
                            pixel[c] = first[c];
                    }
                    else if (!decoder.Decode(reader, pixel))
                    {
                        return false;
                    }
                }
                if (reader.IsTruncated())
                    return false;
                done += count;
            }
            return true;
        }

        // The image must fit in what is left of the file: a raw image needs
        // every pixel's bytes, a run-length one at least one packet of
        // header and pixel per 128 pixels.
        bool FitsInFile(std::int64_t pixels, int sourceBytes, bool runLength, int depth, std::int64_t remaining)
        {
            if (runLength)
            {
                const int packetBytes = 1 + (sourceBytes > 0 ? sourceBytes : 1);
                // Rounds the packet count up: 300 pixels of 3 bytes need (300 + 127) / 128 = 3
                // packets of 4 bytes, so at least 12 bytes must remain.
                return (pixels + TGA_MAX_PACKET - 1) / TGA_MAX_PACKET * packetBytes <= remaining;
            }
            // Depths whose pixels stay zero still take their bytes in the file.
            const int bytes = sourceBytes > 0 ? sourceBytes : std::max(1, (depth + 7) / 8);
            return pixels * bytes <= remaining;
        }
    }

    // Returns 0 on success and 1 on failure. The format, kind and size members are set before the
    // later checks, so after a 1 they may hold values from a rejected header.
    int CTexture::DecodeTGA(file::TFileHandle* handle)
    {
        TTgaHeader header;
        if (!ReadHeader(handle, header))
            return 1;
        const int type = header.nImageType;
        if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
            return 1;
        const int baseType = type > 8 ? type - 8 : type;
        m_bRLE = type > 8;

        SetPixelFormat(DecodedBytesPerPixel(baseType, header.nDepth));
        if (header.nIdLength > 0)
            file::FileSeek(header.nIdLength, file::FILE_SEEK_CUR, handle);
        m_nKind = 2;
        m_nWidth = m_nImageWidth = header.nWidth;
        m_nHeight = m_nImageHeight = header.nHeight;
        if (header.nWidth <= 0 || header.nHeight <= 0 || header.nMapLength < 0)
            return 1;

        // A colour-mapped image needs a map of 24-bit entries.
        if (baseType == 1 && (header.nColourMapType == 0 || header.nMapEntrySize != 24 || header.nMapLength == 0))
            return 1;
        std::vector<unsigned char> colourMap;
        // The map is read even for a true-colour or grey image, since the pixels start after it.
        // Its size is checked against the file before the vector grows.
        if (header.nColourMapType != 0)
        {
            const std::int64_t mapBytes = static_cast<std::int64_t>(header.nMapLength) * (header.nMapEntrySize / 8);
            if (mapBytes > RemainingBytes(handle))
                return 1;
            colourMap.resize(static_cast<std::size_t>(mapBytes));
            if (mapBytes > 0 &&
                file::FileReadUChar(colourMap.data(), 1, static_cast<unsigned long>(mapBytes), handle) != mapBytes)
                return 1;
        }

        const CTgaPixelDecoder decoder(baseType, header.nDepth, colourMap);
        const std::int64_t pixels = static_cast<std::int64_t>(header.nWidth) * header.nHeight;
        // Must run after the id and map are consumed, so that only bytes from the first pixel on
        // are counted, and before AllocatePixels, so that a short file claiming a huge image fails
        // without an allocation.
        if (!FitsInFile(pixels, decoder.SourceBytes(), m_bRLE, header.nDepth, RemainingBytes(handle)))
            return 1;
        if (!AllocatePixels(header.nWidth, header.nHeight))
            return 1;

        CTgaReader reader(handle);
        const bool decoded = m_bRLE ? DecodeRunLength(reader, decoder, m_pData, pixels, m_nBytesPerPixel)
                                    : DecodeRaw(reader, decoder, m_pData, pixels, m_nBytesPerPixel);
        return decoded ? 0 : 1;
    }
}
