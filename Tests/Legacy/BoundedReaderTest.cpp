// The reader the model and collision loaders parse their files with.
#include "Legacy/CBoundedReader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Core/Endian.h"
#include "TempDir.h"

namespace
{
    using Bytes = std::vector<unsigned char>;

    class BoundedReader : public ::testing::Test
    {
    protected:
        // Runs before each test body, so the check is done before a reader is built.
        void SetUp() override { core::EndianCheck(); }
    };

    TEST_F(BoundedReader, FieldsAreLittleEndianAndComeInOrder)
    {
        float one = 1.0f;
        // The word's low byte comes first, then two flags of four bytes each, 1 and 0.
        Bytes bytes = {0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&one); // 0x3F800000
        for (int i = 0; i < 3; ++i)
            bytes.insert(bytes.end(), p, p + 4);
        bytes.insert(bytes.end(), {'a', 'b', 'c'});
        mdl::CBoundedReader reader(bytes);

        unsigned int word = 0;
        // Each flag starts at the opposite of its expected value, so a read that stored nothing
        // would show.
        bool set = false;
        bool clear = true;
        math::CVector3D v;
        // No room for a terminator, hence the memcmp over exactly three bytes below.
        char text[3] = {};
        EXPECT_TRUE(reader.ReadU32(word));
        EXPECT_EQ(word, 0x01020304u);
        EXPECT_TRUE(reader.ReadFlag(set));
        EXPECT_TRUE(reader.ReadFlag(clear));
        EXPECT_TRUE(set);
        EXPECT_FALSE(clear);
        // 12 of the 27 bytes are used, leaving 15: one 12-byte item fits, two would need 24.
        EXPECT_TRUE(reader.Holds(1, 12));
        EXPECT_FALSE(reader.Holds(2, 12));
        EXPECT_TRUE(reader.ReadVec3(v));
        EXPECT_EQ(v.x, 1.0f);
        EXPECT_EQ(v.z, 1.0f);
        EXPECT_TRUE(reader.ReadBytes(text, 3));
        EXPECT_EQ(std::memcmp(text, "abc", 3), 0);
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_FALSE(reader.Failed());
    }

    TEST_F(BoundedReader, AReadPastTheEndFailsAndEveryLaterOneToo)
    {
        // Six bytes hold one whole word and half of another, so asking for two words (8 bytes)
        // must fail as a unit.
        mdl::CBoundedReader reader(Bytes{1, 0, 0, 0, 2, 0});
        unsigned int words[2] = {7, 7};
        EXPECT_FALSE(reader.ReadU32s(words, 2));
        EXPECT_EQ(words[0], 7u) << "nothing of a refused read is stored";
        EXPECT_TRUE(reader.Failed());
        unsigned int one = 0;
        EXPECT_FALSE(reader.ReadU32(one)) << "would fit, but the reader has failed";
        // Zero items need no bytes, so only the earlier failure can refuse this and the next call.
        EXPECT_FALSE(reader.Holds(0, 1));
        EXPECT_FALSE(reader.ReadU32s(words, 0));
    }

    TEST_F(BoundedReader, AHandleIsReadFromItsPositionToTheEnd)
    {
        testsupport::TempDir dir;
        // The two 9s lie before the seek position; reading from the file's start would give
        // 0x00050909 instead of 5.
        const std::string path = dir.Write("f.bin", {9, 9, 5, 0, 0, 0});
        file::TFileHandle handle;
        ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &handle));
        ASSERT_EQ(0, file::FileSeek(2, file::FILE_SEEK_SET, &handle));
        mdl::CBoundedReader reader(&handle);
        unsigned int word = 0;
        EXPECT_TRUE(reader.ReadU32(word));
        EXPECT_EQ(word, 5u);
        EXPECT_EQ(1, file::FileClose(&handle)) << "the handle stays the caller's";

        // With a handle that was never opened, the reader has failed from construction, before any
        // read.
        file::TFileHandle closed;
        EXPECT_TRUE(mdl::CBoundedReader(&closed).Failed());
    }
}
