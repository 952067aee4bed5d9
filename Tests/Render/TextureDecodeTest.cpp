// Decoding TGA and PNG files into bottom-row-first pixel buffers.
#include <gtest/gtest.h>
#include <GLES/gl.h>
#include <png.h>
#include <zlib.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "ImageFixtures.h"
#include "TempDir.h"
#include "Render/CTexture.h"

using imagefixtures::Bytes;
using imagefixtures::Png;
using imagefixtures::Tga;
using imagefixtures::TPngImage;
using imagefixtures::TTgaHeader;
using renderer::CTexture;

namespace
{
    Bytes Pixels(const CTexture& texture)
    {
        // A texture without pixels gives an empty vector, so a failed load shows up as a mismatch
        // instead of a read through null.
        if (texture.m_pData == nullptr)
            return {};
        return Bytes(texture.m_pData, texture.m_pData + texture.m_nDataSize);
    }

    class TextureDecode : public ::testing::Test
    {
    protected:
        // Loads bytes saved under name; 0 or 1 as the loader gives.
        int LoadFile(const std::string& name, const Bytes& bytes)
        {
            // The format argument is PNG for TGA files too, because with a file name the extension
            // picks the decoder. The path from Write is a temporary that lives until Load returns.
            return m_texture.Load(m_dir.Write(name, bytes).c_str(), renderer::TEXTURE_FORMAT_PNG, nullptr);
        }

        testsupport::TempDir m_dir;
        CTexture m_texture;
    };

    // The file is built from header and body, where body is everything after the header and any id
    // field: colour map first, then pixels or packets. The expected bytes are in R G B order,
    // whereas the file stores B G R.
    struct TTgaCase
    {
        const char* szName;
        TTgaHeader header;
        Bytes body;
        int nBytesPerPixel;
        unsigned nFormat;
        Bytes expected;
    };
    // Named in test listings by the case name, not by its bytes.
    void PrintTo(const TTgaCase& c, std::ostream* os) { *os << c.szName; }


    TTgaHeader Header(int type, int depth, int width, int height)
    {
        TTgaHeader header;
        header.nImageType = type;
        header.nDepth = depth;
        header.nWidth = width;
        header.nHeight = height;
        return header;
    }

    TTgaHeader Mapped(int type, int width, int height, int mapLength)
    {
        // Indices take 8 bits and map entries 24 bits, that is three bytes each. The map itself is
        // not added here: the body must supply it, so a case can claim a length that its bytes do
        // not match.
        TTgaHeader header = Header(type, 8, width, height);
        header.nColourMapType = 1;
        header.nMapLength = mapLength;
        header.nMapEntrySize = 24;
        return header;
    }

    TTgaHeader WithId(TTgaHeader header, int idLength)
    {
        // Only the length is set. The cases do not list id bytes in their body, which holds just
        // the image data.
        header.nIdLength = idLength;
        return header;
    }

    // A two-entry map: entry 0 is B G R (1, 2, 3), entry 1 (4, 5, 6).
    const Bytes kMap = {1, 2, 3, 4, 5, 6};

    Bytes Concat(Bytes a, const Bytes& b)
    {
        // The first argument is taken by value, so appending changes a copy and the shared kMap
        // can be used by many cases.
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    void PutBigEndian32(Bytes& out, std::uint32_t value)
    {
        // PNG stores its numbers with the highest byte first, so the shifts run 24, 16, 8, 0: a
        // length of 11 becomes 0, 0, 0, 11.
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    // png with one more chunk right after its IHDR: the length field says
    // claimedLength, the body is data, the CRC is right for type and data.
    Bytes WithChunkAfterHeader(const Bytes& png, const char* type, const Bytes& data, std::uint32_t claimedLength)
    {
        // The signature takes 8 bytes; the IHDR chunk has a 4-byte length, 4-byte type, 13 bytes
        // of data and a 4-byte CRC. The new chunk therefore goes in at offset 33.
        const std::size_t afterHeader = 8 + 4 + 4 + 13 + 4;
        Bytes chunk;
        PutBigEndian32(chunk, claimedLength);
        chunk.insert(chunk.end(), type, type + 4);
        chunk.insert(chunk.end(), data.begin(), data.end());
        // A PNG chunk's CRC covers type and data but not the length, hence the skip of 4 bytes. A
        // false claimedLength thus leaves the CRC itself correct.
        PutBigEndian32(chunk, static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, 4 + data.size())));
        Bytes out = png;
        out.insert(out.begin() + afterHeader, chunk.begin(), chunk.end());
        return out;
    }

    long PeakResidentKilobytes()
    {
        // ru_maxrss is a high-water mark for the whole process, in kilobytes on Linux. It never
        // falls, so a difference of two readings shows only growth beyond the earlier peak.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }
}

class TgaTypes : public TextureDecode, public ::testing::WithParamInterface<TTgaCase>
{
};

TEST_P(TgaTypes, DecodeToTheExpectedPixels)
{
    const TTgaCase& c = GetParam();
    // The fields below mean something only after a successful load, so a failure ends the test
    // here.
    ASSERT_EQ(LoadFile("image.tga", Tga(c.header, c.body)), 0);
    // The kind tells which decoder filled the texture: 2 here for TGA, 3 in the PNG test.
    EXPECT_EQ(m_texture.m_nKind, 2);
    EXPECT_EQ(m_texture.m_nWidth, c.header.nWidth);
    EXPECT_EQ(m_texture.m_nHeight, c.header.nHeight);
    EXPECT_EQ(m_texture.m_nImageWidth, c.header.nWidth);
    EXPECT_EQ(m_texture.m_nBytesPerPixel, c.nBytesPerPixel);
    EXPECT_EQ(m_texture.m_nBitsPerPixel, 8 * c.nBytesPerPixel);
    EXPECT_EQ(m_texture.m_nFormat, c.nFormat);
    EXPECT_EQ(m_texture.m_nInternalFormat, c.nFormat);
    EXPECT_EQ(m_texture.m_nType, static_cast<unsigned>(GL_UNSIGNED_BYTE));
    // Two bytes per pixel are grey plus alpha and four are RGBA; one and three carry no alpha.
    EXPECT_EQ(m_texture.m_bHasAlpha, c.nBytesPerPixel == 2 || c.nBytesPerPixel == 4);
    // TGA types 9, 10 and 11 are the run-length forms of 1, 2 and 3, so a type above 8 means
    // packed data.
    EXPECT_EQ(m_texture.m_bRLE, c.header.nImageType > 8);
    EXPECT_EQ(m_texture.m_nNumLevels, 1);
    EXPECT_EQ(Pixels(m_texture), c.expected);
}

// A 16-bit pixel is little-endian with five bits per channel, each shifted up by three: 0x7C00 has
// red 31, giving (248, 0, 0), and the top bit of 0x801F is ignored, giving (0, 0, 248). In a
// packet byte the high bit marks a run and the low seven bits hold the count less one: 0x83
// repeats one pixel four times, 0x03 is followed by four separate pixels. 0xFF claims 128 pixels,
// of which a three-pixel image takes three.
const TTgaCase tgaCases[] = {
    {"TrueColour24KeepsFileRowOrder", Header(2, 24, 2, 2), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3, GL_RGB,
     {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
    {"TrueColour32", Header(2, 32, 1, 2), {1, 2, 3, 4, 5, 6, 7, 8}, 4, GL_RGBA, {3, 2, 1, 4, 7, 6, 5, 8}},
    {"TrueColour16", Header(2, 16, 3, 1), {0xFF, 0x7F, 0x00, 0x7C, 0x1F, 0x80}, 3, GL_RGB,
     {248, 248, 248, 248, 0, 0, 0, 0, 248}},
    {"TrueColour8IsBlack", Header(2, 8, 2, 1), {200, 100}, 3, GL_RGB, {0, 0, 0, 0, 0, 0}},
    {"ColourMapped", Mapped(1, 3, 1, 2), Concat(kMap, {1, 0, 1}), 3, GL_RGB, {6, 5, 4, 3, 2, 1, 6, 5, 4}},
    {"Grey8", Header(3, 8, 2, 1), {10, 20}, 1, GL_LUMINANCE, {10, 20}},
    {"Grey16IsGreyAlpha", Header(3, 16, 2, 1), {10, 20, 30, 40}, 2, GL_LUMINANCE_ALPHA, {10, 20, 30, 40}},
    {"IdFieldIsSkipped", WithId(Header(3, 8, 2, 1), 5), {10, 20}, 1, GL_LUMINANCE, {10, 20}},
    {"RunPacketRepeatsOnePixel", Header(10, 24, 4, 1), {0x83, 1, 2, 3}, 3, GL_RGB, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1}},
    {"RawPacketHoldsSeparatePixels", Header(10, 24, 4, 1), {0x03, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3, GL_RGB,
     {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
    {"RunLength32Mixed", Header(10, 32, 3, 1), {0x81, 1, 2, 3, 4, 0x00, 5, 6, 7, 8}, 4, GL_RGBA,
     {3, 2, 1, 4, 3, 2, 1, 4, 7, 6, 5, 8}},
    {"RunLength16", Header(10, 16, 2, 1), {0x81, 0xFF, 0x7F}, 3, GL_RGB, {248, 248, 248, 248, 248, 248}},
    {"RunLengthMapped", Mapped(9, 3, 1, 2), Concat(kMap, {0x81, 1, 0x00, 0}), 3, GL_RGB,
     {6, 5, 4, 6, 5, 4, 3, 2, 1}},
    {"RunLengthGrey", Header(11, 8, 5, 1), {0x82, 7, 0x01, 8, 9}, 1, GL_LUMINANCE, {7, 7, 7, 8, 9}},
    {"RunLengthGreyAlpha", Header(11, 16, 2, 1), {0x81, 7, 200}, 2, GL_LUMINANCE_ALPHA, {7, 200, 7, 200}},
    // Packets that run past the image are cut at its end.
    {"RunPacketPastTheEndIsClipped", Header(11, 8, 3, 1), {0xFF, 9}, 1, GL_LUMINANCE, {9, 9, 9}},
    {"RawPacketPastTheEndIsClipped", Header(11, 8, 2, 1), {0x7F, 1, 2, 3, 4}, 1, GL_LUMINANCE, {1, 2}},
    {"TrueColourMapIsSkipped",
     [] {
         // A type 3 image does not use its map, yet the map's 2 * 3 = 6 bytes come before the
         // pixels. If they were not stepped over, the pixel would read 1 instead of 42.
         TTgaHeader h = Header(3, 8, 1, 1);
         h.nColourMapType = 1;
         h.nMapLength = 2;
         h.nMapEntrySize = 24;
         return h;
     }(),
     Concat(kMap, {42}), 1, GL_LUMINANCE, {42}},
};

// The case name becomes part of the test name, so googletest needs it to be unique within the
// table and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Texture, TgaTypes, ::testing::ValuesIn(tgaCases),
                         [](const ::testing::TestParamInfo<TTgaCase>& info) { return info.param.szName; });

// Holds the complete file rather than header and body, so that a case can be shorter than a
// header.
struct TBadTga
{
    const char* szName;
    Bytes file;
};
// Named in test listings by the case name, not by its bytes.
void PrintTo(const TBadTga& c, std::ostream* os) { *os << c.szName; }


class TgaRejected : public TextureDecode, public ::testing::WithParamInterface<TBadTga>
{
};

TEST_P(TgaRejected, FailsAndKeepsNothing)
{
    // A failed load must return 1 and also leave no buffer behind, whether it stopped at the
    // header or halfway through the pixels.
    EXPECT_EQ(LoadFile("bad.tga", GetParam().file), 1);
    EXPECT_EQ(m_texture.m_pData, nullptr);
}

// Many cases miss by the smallest step: 17 bytes where the TGA header has 18, 11 pixel bytes where
// 2 * 2 * 3 = 12 are needed, index 2 in a map of two entries. The huge claims ask for 32767 *
// 32767 * 4 bytes, nearly 4 GB and beyond int, from a handful of bytes. kMap has to stay defined
// above this table, since file-scope objects are initialised in order of definition.
const TBadTga badTgas[] = {
    {"Empty", {}},
    {"ShortHeader", Bytes(17, 0)},
    {"NoImageData", Tga(Header(0, 24, 1, 1), {1, 2, 3})},
    {"Type5", Tga(Header(5, 24, 1, 1), {1, 2, 3})},
    {"Type12", Tga(Header(12, 24, 1, 1), {1, 2, 3})},
    {"ZeroWidth", Tga(Header(2, 24, 0, 1), {})},
    {"NegativeHeight", Tga(Header(2, 24, 1, -1), {1, 2, 3})},
    {"TruncatedRawPixels", Tga(Header(2, 24, 2, 2), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    {"TruncatedRunLength", Tga(Header(10, 24, 4, 1), {0x83, 1, 2})},
    {"RunLengthEndsEarly", Tga(Header(11, 8, 4, 1), {0x81, 1})},
    {"HugeClaimTinyFile", Tga(Header(2, 32, 32767, 32767), {1, 2, 3, 4})},
    {"HugeRunLengthClaim", Tga(Header(10, 32, 32767, 32767), {0xFF, 1, 2, 3, 4})},
    {"MappedWithoutMap", Tga(Header(1, 8, 1, 1), {0})},
    {"MappedIndexOutsideMap", Tga(Mapped(1, 2, 1, 2), Concat(kMap, {0, 2}))},
    {"RunLengthIndexOutsideMap", Tga(Mapped(9, 2, 1, 2), Concat(kMap, {0x81, 5}))},
    {"MapEntriesNot24Bit",
     [] {
         // Two 16-bit entries take exactly the four bytes 1 to 4 and the index 0 is valid, so the
         // entry size is the one reason to refuse the file.
         TTgaHeader h = Mapped(1, 1, 1, 2);
         h.nMapEntrySize = 16;
         return Tga(h, {1, 2, 3, 4, 0});
     }()},
    {"MapLongerThanFile", Tga(Mapped(1, 1, 1, 200), Concat(kMap, {0}))},
    {"NegativeMapLength", Tga(Mapped(1, 1, 1, -2), Concat(kMap, {0}))},
};

INSTANTIATE_TEST_SUITE_P(Texture, TgaRejected, ::testing::ValuesIn(badTgas),
                         [](const ::testing::TestParamInfo<TBadTga>& info) { return info.param.szName; });

TEST_F(TextureDecode, RecordsTheFileItOpened)
{
    const Bytes file = Tga(Header(3, 8, 2, 1), {10, 20});
    const std::string path = m_dir.Write("grey.TGA", file);
    ASSERT_EQ(m_texture.Load(path.c_str(), renderer::TEXTURE_FORMAT_PNG, nullptr), 0);
    EXPECT_EQ(m_texture.m_nFileSize, static_cast<int>(file.size()));
    EXPECT_STREQ(m_texture.m_file.szFullPath, path.c_str());
    // The name is kept without its extension, and the extension with its dot and in the case it
    // was written.
    EXPECT_STREQ(m_texture.m_file.szName, "grey");
    EXPECT_STREQ(m_texture.m_file.szExt, ".TGA");
    // No GL context exists in these tests; after decoding, the texture name is -1 converted to
    // unsigned.
    EXPECT_EQ(m_texture.m_nTextureName, static_cast<unsigned>(-1));
}

TEST_F(TextureDecode, ReadsFromAGivenHandleAtItsPosition)
{
    const Bytes tga = Tga(Header(3, 8, 2, 1), {10, 20});
    // Three bytes in front and one behind stand for a larger file that holds the image. Loading
    // must start at offset 3, not at the beginning, and stop right before the '!'.
    const Bytes file = Concat({'x', 'y', 'z'}, Concat(tga, {'!'}));
    const std::string path = m_dir.Write("packed.bin", file);

    file::TFileHandle handle;
    // The file functions differ in what success looks like: FileOpen gives 1, FileSeek gives 0.
    ASSERT_EQ(file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &handle), 1);
    ASSERT_EQ(file::FileSeek(3, file::FILE_SEEK_SET, &handle), 0);
    ASSERT_EQ(m_texture.Load("", renderer::TEXTURE_FORMAT_TGA, &handle), 0);
    EXPECT_EQ(Pixels(m_texture), (Bytes{10, 20}));
    EXPECT_EQ(m_texture.m_nFileSize, 0); // not opened here
    // The handle belongs to the caller: Load leaves it open and placed just after the image, so
    // the next character read is the '!'.
    EXPECT_EQ(handle.bIsOpen, 1);
    EXPECT_EQ(file::FileGetC(&handle), '!');

    // Without a name, only a TGA or PNG format with a handle will do.
    EXPECT_EQ(m_texture.Load("", static_cast<renderer::ETextureFormat>(5), &handle), 1);
    EXPECT_EQ(m_texture.Load("", renderer::TEXTURE_FORMAT_TGA, nullptr), 1);
    // A null name is refused in the same way as an empty one when no handle is given.
    EXPECT_EQ(m_texture.Load(nullptr, renderer::TEXTURE_FORMAT_PNG, nullptr), 1);
    file::FileClose(&handle);
}

TEST_F(TextureDecode, PngFromAStreamHandleIsRefused)
{
    const std::string path = m_dir.Write("a.png", Png(TPngImage{1, 1, PNG_COLOR_TYPE_GRAY, 8, {7}, {}, {}}));
    file::TFileHandle handle;
    ASSERT_EQ(file::FileOpen(path.c_str(), file::FILE_STREAM_READ, &handle), 1);
    // A stream handle fails and a plain binary one on the same file succeeds below, so the open
    // mode alone decides the outcome.
    EXPECT_EQ(m_texture.Load("", renderer::TEXTURE_FORMAT_PNG, &handle), 1);
    file::FileClose(&handle);
    ASSERT_EQ(file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &handle), 1);
    EXPECT_EQ(m_texture.Load("", renderer::TEXTURE_FORMAT_PNG, &handle), 0);
    EXPECT_EQ(Pixels(m_texture), (Bytes{7}));
    file::FileClose(&handle);
}

TEST_F(TextureDecode, ExtensionsAreMatchedExactly)
{
    const Bytes png = Png(TPngImage{1, 1, PNG_COLOR_TYPE_GRAY, 8, {7}, {}, {}});
    const Bytes tga = Tga(Header(3, 8, 1, 1), {7});
    // Only fixed spellings count: .png, .PNG, .ipng, .iPNG, .tga and .TGA pass, while mixed ones
    // such as .Png or .IPNG fail. A name without a dot has no extension and fails too.
    struct
    {
        const char* szName;
        const Bytes& bytes;
        int expected;
    } const cases[] = {
        {"a.ipng", png, 0}, {"a.iPNG", png, 0}, {"a.png", png, 0},  {"a.PNG", png, 0}, {"a.tga", tga, 0},
        {"a.TGA", tga, 0},  {"a.Png", png, 1},  {"a.IPNG", png, 1}, {"a.Tga", tga, 1}, {"a.jpg", png, 1},
        {"png", png, 1},    {"a.png", tga, 1}, // the extension decides, not the content
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadFile(c.szName, c.bytes), c.expected) << c.szName;
    // Write does create this file, but with no content, so the load gets past the extension and
    // fails on the empty data. The path in the next check cannot be opened at all.
    EXPECT_EQ(m_texture.Load(m_dir.Write("missing-dir-file.png", {}).c_str(), renderer::TEXTURE_FORMAT_PNG, nullptr),
              1);
    EXPECT_EQ(m_texture.Load("/nonexistent/none.tga", renderer::TEXTURE_FORMAT_TGA, nullptr), 1);
}

TEST_F(TextureDecode, LaterLoadReplacesEarlierPixels)
{
    // The second image is smaller, 2 bytes after 3, so both the data and its size must be
    // replaced. Free can be called again on an empty texture and still returns 0.
    ASSERT_EQ(LoadFile("a.tga", Tga(Header(2, 24, 1, 1), {1, 2, 3})), 0);
    ASSERT_EQ(LoadFile("b.tga", Tga(Header(3, 8, 2, 1), {9, 8})), 0);
    EXPECT_EQ(Pixels(m_texture), (Bytes{9, 8}));
    EXPECT_EQ(m_texture.Free(), 0);
    EXPECT_EQ(m_texture.m_pData, nullptr);
    EXPECT_EQ(m_texture.Free(), 0);
}

// The image describes its rows from the top, as PNG stores them, and the loader turns them over.
struct TPngCase
{
    const char* szName;
    TPngImage image;
    int nBytesPerPixel;
    unsigned nFormat;
    Bytes expected; // bottom row first
};
// Named in test listings by the case name, not by its bytes.
void PrintTo(const TPngCase& c, std::ostream* os) { *os << c.szName; }


class PngTypes : public TextureDecode, public ::testing::WithParamInterface<TPngCase>
{
};

TEST_P(PngTypes, DecodeToTheExpectedPixels)
{
    const TPngCase& c = GetParam();
    ASSERT_EQ(LoadFile("image.png", Png(c.image)), 0);
    EXPECT_EQ(m_texture.m_nKind, 3);
    EXPECT_EQ(m_texture.m_nWidth, c.image.nWidth);
    EXPECT_EQ(m_texture.m_nHeight, c.image.nHeight);
    EXPECT_EQ(m_texture.m_nBytesPerPixel, c.nBytesPerPixel);
    EXPECT_EQ(m_texture.m_nFormat, c.nFormat);
    EXPECT_EQ(m_texture.m_bHasAlpha, c.nBytesPerPixel == 2 || c.nBytesPerPixel == 4);
    EXPECT_EQ(Pixels(m_texture), c.expected);
}

// Low bit depths are scaled to the full range: 0x1B holds the 2-bit values 0, 1, 2, 3, which
// become 0, 85, 170, 255. Of 16-bit samples the high byte is kept, so 0x1234 becomes 0x12. The
// 4-bit palette byte 0x10 is index 1, then index 0. Transparency adds an alpha channel: palette
// entries without a value of their own get 255, and a grey pixel equal to the transparent value 5
// gets 0.
const TPngCase pngCases[] = {
    {"RgbBottomRowFirst", {2, 2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}}, 3, GL_RGB,
     {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
    {"Rgba", {1, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}}, 4, GL_RGBA,
     {5, 6, 7, 8, 1, 2, 3, 4}},
    {"Grey", {3, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 128, 255}, {}, {}}, 1, GL_LUMINANCE, {0, 128, 255}},
    {"GreyAlpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {50, 60}, {}, {}}, 2, GL_LUMINANCE_ALPHA, {50, 60}},
    {"TwoBitGreyExpands", {4, 1, PNG_COLOR_TYPE_GRAY, 2, {0x1B}, {}, {}}, 1, GL_LUMINANCE, {0, 85, 170, 255}},
    {"OneBitGreyExpands", {8, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA5}, {}, {}}, 1, GL_LUMINANCE,
     {255, 0, 255, 0, 0, 255, 0, 255}},
    {"SixteenBitRgbIsStripped", {1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}, {}, {}}, 3,
     GL_RGB, {0x12, 0x56, 0x9A}},
    {"PaletteIsRgb", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {10, 20, 30, 40, 50, 60}, {}}, 3, GL_RGB,
     {40, 50, 60, 10, 20, 30}},
    {"FourBitPalette", {2, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x10}, {10, 20, 30, 40, 50, 60}, {}}, 3, GL_RGB,
     {40, 50, 60, 10, 20, 30}},
    {"PaletteWithTransparencyIsRgba", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {10, 20, 30, 40, 50, 60}, {0}}, 4,
     GL_RGBA, {10, 20, 30, 0, 40, 50, 60, 255}},
    {"InterlacedRgb",
     {3, 3, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                    24, 25, 26, 27}, {}, {}, true},
     3,
     GL_RGB,
     {19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"GreyWithTransparencyIsGreyAlpha", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {5, 6}, {}, {5}}, 2, GL_LUMINANCE_ALPHA,
     {5, 0, 6, 255}},
};

INSTANTIATE_TEST_SUITE_P(Texture, PngTypes, ::testing::ValuesIn(pngCases),
                         [](const ::testing::TestParamInfo<TPngCase>& info) { return info.param.szName; });

TEST_F(TextureDecode, BadPngsFail)
{
    const Bytes empty;
    const Bytes good = Png(TPngImage{4, 4, PNG_COLOR_TYPE_RGB, 8, Bytes(48, 9), {}, {}});
    Bytes truncated(good.begin(), good.begin() + good.size() / 2);
    Bytes notPng = good;
    // Byte 1 is the 'P' of the PNG signature, so the rest of the file stays intact and only the
    // signature check can refuse it.
    notPng[1] = 'Q';
    Bytes corrupt = good;
    corrupt[good.size() - 20] ^= 0xFF; // inside the image data
    // An IHDR claiming 30000 x 30000 RGBA with its real CRC, then a tiny IDAT.
    Bytes huge = Png(TPngImage{1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4}, {}, {}});
    // 0x7530 is 30000. Width and height sit at offsets 16 and 20, after the signature and the
    // chunk's length and type. At four bytes a pixel the claim comes to 3.6 GB.
    const std::uint8_t side[4] = {0, 0, 0x75, 0x30};
    for (int i = 0; i < 4; ++i)
        huge[16 + i] = huge[20 + i] = side[i];
    // The CRC covers the 4 type bytes and 13 data bytes from offset 12, and is stored right after
    // them at 12 + 17 = 29, highest byte first. Without the new CRC the file would fail on the
    // checksum and never reach the size claim.
    const uLong crc = crc32(crc32(0, nullptr, 0), huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));

    struct
    {
        const char* szName;
        const Bytes& bytes;
    } const cases[] = {{"empty", empty}, {"truncated", truncated}, {"not a PNG", notPng}, {"corrupt", corrupt},
                       {"huge claim", huge}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(LoadFile("bad.png", c.bytes), 1) << c.szName;
        EXPECT_EQ(m_texture.m_pData, nullptr) << c.szName;
    }
    // The same texture object went through every failure above, so this shows that a failed load
    // leaves it usable.
    EXPECT_EQ(LoadFile("good.png", good), 0);
}

TEST_F(TextureDecode, AncillaryChunksAreSkippedUnbuffered)
{
    const Bytes png = Png(TPngImage{2, 1, PNG_COLOR_TYPE_GRAY, 8, {5, 6}, {}, {}});
    // A tEXt chunk is a keyword, a zero byte and the text. The length given next is the true one,
    // so the chunk is well formed and must simply be passed over.
    const Bytes text = {'T', 'i', 't', 'l', 'e', 0, 'a', 't', 'l', 'a', 's'};
    EXPECT_EQ(LoadFile("text.png", WithChunkAfterHeader(png, "tEXt", text, static_cast<std::uint32_t>(text.size()))),
              0);
    EXPECT_EQ(Pixels(m_texture), (Bytes{5, 6}));

    // A text chunk claiming 2 GB in a file of a hundred bytes fails without
    // that much memory ever being taken; measured in a child process, whose
    // peak belongs to this load alone.
    const std::string path = m_dir.Write("claim.png", WithChunkAfterHeader(png, "tEXt", text, 0x7A000019u));
    // The claimed length, 0x7A000019, is about 2.05 billion, still below PNG's limit of 2^31 - 1,
    // so it is not refused as an illegal number. The child exits with 0 only if the load failed
    // and the peak grew by less than 64 MB.
    EXPECT_EXIT(
        {
            const long before = PeakResidentKilobytes();
            CTexture texture;
            const int result = texture.Load(path.c_str(), renderer::TEXTURE_FORMAT_PNG, nullptr);
            const long grown = PeakResidentKilobytes() - before;
            std::exit(result == 1 && grown < 64 * 1024 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
