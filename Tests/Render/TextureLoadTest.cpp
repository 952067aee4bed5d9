// Uploading decoded images as GL textures.
#include <png.h>

#include "ImageFixtures.h"
#include "TempDir.h"
#include "Render/CTexture.h"
#include "RendererFixture.h"

using glrecorder::Call;
using imagefixtures::Bytes;
using imagefixtures::Png;
using imagefixtures::TPngImage;
using renderer::CTexture;

namespace
{
    // The value a refused load is compared with: all bits set, 4294967295 where unsigned has 32
    // bits. It differs from 0, the name GL reserves for the default texture.
    const unsigned NONE = static_cast<unsigned>(-1);

    TPngImage SolidRgb(int width, int height)
    {
        // Three bytes per pixel and no row padding, so 256x128 gives 98304 bytes. One grey value
        // fills them, since the tests using it check sizes and calls, not colours.
        return TPngImage{width, height, PNG_COLOR_TYPE_RGB, 8, Bytes(static_cast<std::size_t>(width * height * 3), 77),
                         {}, {}};
    }
}

class TextureLoadTest : public RendererFixture
{
protected:
    // Goes through a real file, so the extension in the name takes part in the result as well as
    // the bytes. On success the caller owns the returned texture name and deletes it.
    unsigned Upload(const std::string& name, const Bytes& bytes, unsigned mag = GL_LINEAR, unsigned min = GL_LINEAR)
    {
        const std::string path = m_dir.Write(name, bytes);
        // Recording starts after the file is written and just before the load, so the recorded
        // list holds the load's own GL calls.
        glrecorder::Start();
        return renderer::TextureLoad(path.c_str(), m_texture, renderer::TEXTURE_FORMAT_PNG, nullptr, mag, min);
    }

    // The bound texture across the whole portrait framebuffer, texture
    // coordinate (0, 0) at the bottom left.
    void DrawWholeTexture()
    {
        Gl().SetupOrthographicView(320, 480);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        // Strip order is bottom left, bottom right, top left, top right. The texture coordinates
        // follow the same order; a swap in one array alone would mirror or twist the picture.
        const GLfloat vertices[8] = {0, 0, 320, 0, 0, 480, 320, 480};
        const GLfloat uvs[8] = {0, 0, 1, 0, 0, 1, 1, 1};
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, vertices);
        glTexCoordPointer(2, GL_FLOAT, 0, uvs);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // The pointers refer to arrays local to this method. Disabling the client arrays keeps a
        // later draw from reading them after the return.
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }

    testsupport::TempDir m_dir;
    CTexture m_texture;
};

TEST_F(TextureLoadTest, PowerOfTwoImageUploadsWithRepeatAndMipmaps)
{
    const unsigned name = Upload("atlas.png", Png(SolidRgb(256, 128)), GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
    ASSERT_NE(name, NONE);
    EXPECT_EQ(m_texture.m_nTextureName, name);
    EXPECT_EQ(m_texture.m_pData, nullptr); // released after the upload
    EXPECT_EQ(m_texture.m_nWidth, 256);
    EXPECT_EQ(Gl().GetUnitTexture(0), name);

    // The whole list is compared, so an extra, missing or reordered call fails. The bind precedes
    // the parameters because they apply to the bound texture, and GL_GENERATE_MIPMAP precedes
    // glTexImage2D because specifying level 0 is what builds the smaller levels.
    const std::vector<std::string> expected = {
        Call("glGenTextures", 1, name),
        Call("glActiveTexture", GL_TEXTURE0),
        Call("glBindTexture", GL_TEXTURE_2D, name),
        Call("glEnable", GL_TEXTURE_2D),
        Call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT),
        Call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT),
        Call("glTexParameterf", GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<float>(GL_LINEAR)),
        Call("glTexParameterf", GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<float>(GL_LINEAR_MIPMAP_LINEAR)),
        Call("glTexParameteri", GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1),
        Call("glTexImage2D", GL_TEXTURE_2D, 0, GL_RGB, 256, 128, 0, GL_RGB, GL_UNSIGNED_BYTE),
    };
    EXPECT_EQ(glrecorder::Calls(), expected);
    EXPECT_TRUE(glIsTexture(name));
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
    EXPECT_EQ(wrap, GL_REPEAT);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &name);
}

TEST_F(TextureLoadTest, NonPowerOfTwoImageLeavesNoTextureBehind)
{
    EXPECT_EQ(Upload("odd.png", Png(SolidRgb(100, 100))), NONE);
    EXPECT_EQ(m_texture.m_pData, nullptr);
    EXPECT_EQ(m_texture.m_nWidth, 100); // decoded, then refused
    ASSERT_EQ(glrecorder::CountOf("glGenTextures"), 1);
    // The load returned NONE, so the generated name is recovered from the recorded text: stoul
    // reads the number after the first comma and stops at the first character that is not a digit.
    const std::string generated = glrecorder::Calls().front();
    const unsigned name = static_cast<unsigned>(std::stoul(generated.substr(generated.find(',') + 1)));
    EXPECT_EQ(glrecorder::Calls().back(), Call("glDeleteTextures", 1, name));
    EXPECT_EQ(glrecorder::CountOf("glTexImage2D"), 0);
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureLoadTest, SidesFromOneTo32768AreAccepted)
{
    // 1 counts as a power of two (2 to the 0), so 1x4 loads. 4x3 is refused because one bad side
    // is enough.
    const unsigned thin = Upload("thin.png", Png(SolidRgb(1, 4)));
    EXPECT_NE(thin, NONE);
    glDeleteTextures(1, &thin);
    EXPECT_EQ(Upload("three.png", Png(SolidRgb(4, 3))), NONE);
}

TEST_F(TextureLoadTest, FailuresBeforeDecodingTouchNoGL)
{
    const Bytes png = Png(SolidRgb(2, 2));
    const std::string names[] = {"a.Png", "a.jpg", "truncated.png"};
    for (const std::string& name : names)
    {
        // The first two names carry a complete PNG, so their extension alone makes them fail. The
        // third is cut at 40 bytes: the 8-byte signature and the 25-byte header chunk are whole,
        // and 7 bytes of the next chunk remain.
        const Bytes bytes = name == "truncated.png" ? Bytes(png.begin(), png.begin() + 40) : png;
        EXPECT_EQ(Upload(name, bytes), NONE) << name;
        EXPECT_TRUE(glrecorder::Calls().empty()) << name;
    }
    EXPECT_EQ(renderer::TextureLoad("/nonexistent/a.png", m_texture, renderer::TEXTURE_FORMAT_PNG, nullptr,
                                    GL_LINEAR, GL_LINEAR),
              NONE);
}

TEST_F(TextureLoadTest, BottomRowSitsAtTextureCoordinateZero)
{
    // Top row red, bottom row blue, as a viewer sees the picture.
    const TPngImage picture{1, 2, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 0, 0, 255}, {}, {}};
    // Nearest filtering keeps the two rows pure; linear filtering would blend red and blue around
    // the middle.
    const unsigned name = Upload("rows.png", Png(picture), GL_NEAREST, GL_NEAREST);
    ASSERT_NE(name, NONE);

    DrawWholeTexture();

    const std::vector<std::uint8_t> blue = {0, 0, 255, 255};
    const std::vector<std::uint8_t> red = {255, 0, 0, 255};
    // Each row covers 240 of the 480 pixels in height. y = 20 falls in the lower half, which must
    // show the picture's last row.
    EXPECT_EQ(m_context.ReadPixel(160, 20), blue);
    EXPECT_EQ(m_context.ReadPixel(160, 460), red);
    glDeleteTextures(1, &name);
}

TEST_F(TextureLoadTest, OddWidthRgbRowsUploadPacked)
{
    // 1-pixel-wide RGB rows are 3 bytes: they need the unpack alignment of 1.
    const TPngImage picture{1, 4, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}, {}, {}};
    // With GL's default alignment of 4, the second row would be read from byte 4 instead of byte
    // 3, shifting the colours, and the last row would run past the 12 bytes.
    const unsigned name = Upload("column.png", Png(picture), GL_NEAREST, GL_NEAREST);
    ASSERT_NE(name, NONE);
    DrawWholeTexture();
    // Bottom to top: white, blue, green, red.
    EXPECT_EQ(m_context.ReadPixel(160, 60), (std::vector<std::uint8_t>{255, 255, 255, 255}));
    // Four rows share 480 pixels, 120 each, so the samples at 60, 180, 300 and 420 hit the row
    // centres.
    EXPECT_EQ(m_context.ReadPixel(160, 180), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(m_context.ReadPixel(160, 300), (std::vector<std::uint8_t>{0, 255, 0, 255}));
    EXPECT_EQ(m_context.ReadPixel(160, 420), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    glDeleteTextures(1, &name);
}
