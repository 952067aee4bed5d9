/*
 * Checks how the machine's byte order is detected and how integers, floats and shorts are swapped
 * by it. The swap functions consult the global core::eMachineEndian, so the tests set it to act as
 * either kind of machine. The fixture runs the detection before and after each test, so a
 * pretended order does not leak out.
 */
#include "Core/Endian.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Restores the detected order after a test pretends to be another machine.
class CoreEndian : public ::testing::Test
{
protected:
    void SetUp() override { core::EndianCheck(); }
    void TearDown() override { core::EndianCheck(); }
};

TEST_F(CoreEndian, DetectsThisMachine)
{
    const unsigned int one = 1;
    unsigned char first = 0;
    // On a little-endian machine the lowest byte, here 1, comes first in memory.
    std::memcpy(&first, &one, 1);
    EXPECT_EQ(first == 1 ? core::ENDIAN_LITTLE : core::ENDIAN_BIG, core::eMachineEndian);
}

TEST_F(CoreEndian, SwapsOnlyWhenOrdersDiffer)
{
    struct Case
    {
        core::EMachineEndian machine;
        core::EMachineEndian stored;
        unsigned int expected;
    };
    const Case cases[] = {
        {core::ENDIAN_LITTLE, core::ENDIAN_LITTLE, 0x12345678u},
        {core::ENDIAN_LITTLE, core::ENDIAN_BIG, 0x78563412u},
        {core::ENDIAN_BIG, core::ENDIAN_BIG, 0x12345678u},
        {core::ENDIAN_BIG, core::ENDIAN_LITTLE, 0x78563412u},
    };
    for (const Case& c : cases)
    {
        core::eMachineEndian = c.machine;
        EXPECT_EQ(c.expected, core::EndianSwapInt(0x12345678u, c.stored));

        const float value = 1.5f; // 0x3FC00000
        unsigned int bits = 0;
        const float swapped = core::EndianSwapFloat(value, c.stored);
        // The swapped float is compared by its bits, since its numeric value means nothing.
        std::memcpy(&bits, &swapped, sizeof(bits));
        EXPECT_EQ(c.machine == c.stored ? 0x3FC00000u : 0x0000C03Fu, bits);
    }
}

TEST_F(CoreEndian, LittleEndianShortSwapsOnBigEndianMachineOnly)
{
    core::eMachineEndian = core::ENDIAN_LITTLE;
    EXPECT_EQ(0x1234, core::LittleToBigEndianShort(0x1234));
    core::eMachineEndian = core::ENDIAN_BIG;
    EXPECT_EQ(0x3412, core::LittleToBigEndianShort(0x1234));
}

} // namespace
