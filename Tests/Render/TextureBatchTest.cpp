// Loading the atlases as a batch: decoded side by side, uploaded in order.
#include <png.h>

#include "Core/NoName.h"
#include "ImageFixtures.h"
#include "TempDir.h"
#include "Render/CTexture.h"
#include "Render/TextureBatch.h"
#include "RendererFixture.h"

using imagefixtures::Bytes;
using imagefixtures::Png;
using imagefixtures::TPngImage;

namespace
{
    // What a load returns in place of a texture name when it fails.
    const unsigned NONE = core::NO_NAME;

    // The calls with texture names left out: GL does not hand out freed
    // names again, so two runs differ only in those.
    std::vector<std::string> WithoutNames(const std::vector<std::string>& calls)
    {
        std::vector<std::string> out;
        for (std::string call : calls)
        {
            // rfind with position 0 matches only at the start of the string, so this is a prefix
            // test.
            const bool named = call.rfind("glGenTextures", 0) == 0 || call.rfind("glDeleteTextures", 0) == 0 ||
                               call.rfind("glBindTexture", 0) == 0;
            // Cuts everything after the last comma, where the name stands, and keeps the arguments
            // before it. A call without a comma would become empty, because npos + 1 wraps to 0.
            if (named)
                call.erase(call.rfind(',') + 1);
            out.push_back(call);
        }
        return out;
    }

    // An RGBA picture with every byte, alpha included, set to value; 8 x 4 pixels take 128 bytes.
    TPngImage Solid(int width, int height, unsigned char value)
    {
        return TPngImage{width, height, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                         Bytes(static_cast<std::size_t>(width * height * 4), value), {}, {}};
    }
}

class TextureBatch : public RendererFixture
{
protected:
    testsupport::TempDir m_dir;
};

// Good and bad paths alternate, so a batch that dropped a failed entry would shift the later names
// to the wrong index.
TEST_F(TextureBatch, GivesTheNamesAndCallsOfTextureLoadInOrder)
{
    const std::string a = m_dir.Write("a.ipng", Png(Solid(8, 4, 10)));
    const std::string b = m_dir.Write("b.png", Png(Solid(100, 100, 20))); // not a power of two
    const std::string c = m_dir.Write("c.PNG", Png(Solid(2, 2, 30)));
    const Bytes whole = Png(Solid(4, 4, 40));
    // The PNG signature and header chunk take 33 bytes, so a cut at 40 leaves a readable header
    // but no complete chunk after it.
    const std::string cut = m_dir.Write("cut.png", Bytes(whole.begin(), whole.begin() + 40));
    const std::string missing = m_dir.File("missing.png");
    const std::string tga = m_dir.Write("d.tga", Bytes(5, 0));
    const std::vector<std::string> paths = {a, b, missing, cut, c, tga, ""};

    // One at a time through TextureLoad first, for the calls to match.
    std::vector<unsigned> expectedNames;
    std::vector<std::string> expectedCalls;
    for (const std::string& path : paths)
    {
        renderer::CTexture texture;
        // Restarted for each path, as the calls are added to expectedCalls after every load.
        glrecorder::Start();
        expectedNames.push_back(renderer::TextureLoad(path.c_str(), texture, renderer::TEXTURE_FORMAT_PNG, nullptr,
                                                      GL_LINEAR, GL_NEAREST));
        const std::vector<std::string> calls = glrecorder::Calls();
        expectedCalls.insert(expectedCalls.end(), calls.begin(), calls.end());
    }
    for (unsigned name : expectedNames)
        if (name != NONE)
            glDeleteTextures(1, &name);

    std::vector<renderer::TTextureRequest> requests;
    for (const std::string& path : paths)
        requests.push_back({path.c_str(), GL_LINEAR, GL_NEAREST});
    // Restarting here also keeps the glDeleteTextures calls above out of the comparison.
    glrecorder::Start();
    const std::vector<unsigned> names = renderer::TextureLoadBatch(requests);

    ASSERT_EQ(names.size(), paths.size());
    EXPECT_NE(names[0], NONE);
    EXPECT_EQ(names[1], NONE);
    EXPECT_EQ(names[2], NONE);
    EXPECT_EQ(names[3], NONE);
    EXPECT_NE(names[4], NONE);
    EXPECT_EQ(names[5], NONE);
    EXPECT_EQ(names[6], NONE);
    // Only success or failure is compared per path, since the names themselves differ between the
    // two runs.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i] == NONE, expectedNames[i] == NONE) << paths[i];
    // Equal sequences mean the uploads happen in request order, however the decoding was spread.
    EXPECT_EQ(WithoutNames(glrecorder::Calls()), WithoutNames(expectedCalls));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (unsigned name : names)
        if (name != NONE)
            glDeleteTextures(1, &name);
}

TEST_F(TextureBatch, BytesDecodeAsTheFileDoes)
{
    const TPngImage picture{2, 2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}};
    const Bytes png = Png(picture);
    const std::string path = m_dir.Write("p.png", png);
    renderer::CTexture fromFile;
    renderer::CTexture fromBytes;
    ASSERT_EQ(fromFile.LoadPNG(path.c_str(), nullptr), 0);
    ASSERT_EQ(fromBytes.LoadPNGBytes(path.c_str(), png), 0);
    // Must hold before the buffers are compared, because each range below is built from its own
    // size.
    ASSERT_EQ(fromBytes.m_nDataSize, fromFile.m_nDataSize);
    EXPECT_EQ(Bytes(fromBytes.m_pData, fromBytes.m_pData + fromBytes.m_nDataSize),
              Bytes(fromFile.m_pData, fromFile.m_pData + fromFile.m_nDataSize));
    EXPECT_EQ(fromBytes.m_nFormat, fromFile.m_nFormat);
    EXPECT_EQ(fromBytes.m_nFileSize, fromFile.m_nFileSize);
    EXPECT_STREQ(fromBytes.m_file.szNameExt, "p.png");

    // Nothing at all, one byte short of the 8-byte signature, a cut inside the header chunk, and a
    // file lacking only its last byte.
    for (std::size_t length : {std::size_t(0), std::size_t(7), std::size_t(30), png.size() - 1})
    {
        EXPECT_EQ(fromBytes.LoadPNGBytes(path.c_str(), Bytes(png.begin(), png.begin() + length)), 1) << length;
        // The texture held a decoded picture before the loop, so a failed load must also drop the
        // old pixels.
        EXPECT_EQ(fromBytes.m_pData, nullptr) << length;
    }
}
