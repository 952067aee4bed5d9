#include "Math/RandomTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace
{

TEST(MathRandom, TableFilledFromSeedInUnitRange)
{
    math::InitRandomTables(42u);
    float first[math::RANDOM_TABLE_SIZE];
    for (unsigned int i = 0; i < math::RANDOM_TABLE_SIZE; ++i)
    {
        EXPECT_GE(math::fRandomTable[i], 0.0f);
        EXPECT_LE(math::fRandomTable[i], 1.0f);
        first[i] = math::fRandomTable[i];
    }
    // The entries are rand()'s sequence after srand(seed), scaled by 2^-31.
    std::srand(42u);
    EXPECT_EQ(static_cast<float>(std::rand()) * (1.0f / 2147483648.0f), math::fRandomTable[0]);

    math::InitRandomTables(42u);
    EXPECT_EQ(0, std::memcmp(first, math::fRandomTable, sizeof(first)));
    math::InitRandomTables(43u);
    EXPECT_NE(0, std::memcmp(first, math::fRandomTable, sizeof(first)));

    // Not all alike: the table really is random.
    std::set<float> distinct(math::fRandomTable, math::fRandomTable + math::RANDOM_TABLE_SIZE);
    EXPECT_GT(distinct.size(), 1000u);
}

TEST(MathRandom, RandomFloatWalksTheTableAndWraps)
{
    math::InitRandomTables(7u);
    for (unsigned int i = 0; i < math::RANDOM_TABLE_SIZE; ++i)
    {
        math::fRandomTable[i] = static_cast<float>(i) / 1024.0f;
    }
    math::nCurRandomNum = 0;
    for (unsigned int i = 0; i < math::RANDOM_TABLE_SIZE; ++i)
    {
        ASSERT_EQ(static_cast<float>(i) / 1024.0f, math::RandomFloat(0.0f, 1.0f));
    }
    EXPECT_EQ(1024u, math::nCurRandomNum);
    EXPECT_EQ(0.0f, math::RandomFloat(0.0f, 1.0f)); // entry 0 again
    EXPECT_EQ(1u, math::nCurRandomNum);

    math::nCurRandomNum = 5000u; // out of range by any means
    EXPECT_EQ(0.0f, math::RandomFloat(0.0f, 1.0f));
    EXPECT_EQ(1u, math::nCurRandomNum);

    // The span keeps its sign: (10, 0) runs from 10 down to 0.
    math::nCurRandomNum = 256;
    EXPECT_FLOAT_EQ(7.5f, math::RandomFloat(10.0f, 0.0f));
    EXPECT_FLOAT_EQ(-2.0f - 2.0f * 257.0f / 1024.0f, math::RandomFloat(-2.0f, -4.0f));
}

TEST(MathRandom, EqualEndsReturnTheFirstWithoutDrawing)
{
    std::srand(1234);
    const int firstDraw = std::rand();
    std::srand(1234);
    EXPECT_EQ(5, math::RandomNumber(5, 5));
    EXPECT_EQ(2.5f, math::RandomNumber(2.5f, 2.5f));
    // The generator was not touched by the two calls above.
    EXPECT_EQ(firstDraw, std::rand());
}

TEST(MathRandom, IntegerRangeIsInclusive)
{
    std::srand(99);
    bool seen13 = false;
    bool seen14 = false;
    for (int i = 0; i < 200; ++i)
    {
        const int value = math::RandomNumber(13, 14);
        ASSERT_TRUE(value == 13 || value == 14) << value;
        seen13 = seen13 || value == 13;
        seen14 = seen14 || value == 14;
    }
    EXPECT_TRUE(seen13);
    EXPECT_TRUE(seen14);
}

// The span is measured upward from the first argument, whichever is larger.
TEST(MathRandom, RangesMeasuredUpwardFromFirstArgument)
{
    struct Case
    {
        float a;
        float b;
        float low;
        float high;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 10.0f},
        {10.0f, 0.0f, 10.0f, 20.0f},
        {10.0f, -10.0f, 10.0f, 30.0f},
        {20.0f, -20.0f, 20.0f, 60.0f},
        {-5.0f, -1.0f, -5.0f, -1.0f},
    };
    std::srand(5);
    for (const Case& c : cases)
    {
        float lowest = c.high;
        float highest = c.low;
        for (int i = 0; i < 2000; ++i)
        {
            const float value = math::RandomNumber(c.a, c.b);
            ASSERT_GE(value, c.low) << c.a << ", " << c.b;
            ASSERT_LE(value, c.high) << c.a << ", " << c.b;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // The draws spread over the whole span.
        EXPECT_LT(lowest, c.low + 0.1f * (c.high - c.low));
        EXPECT_GT(highest, c.high - 0.1f * (c.high - c.low));
    }

    // The integer form: b below a gives a to 2a - b.
    for (int i = 0; i < 200; ++i)
    {
        const int value = math::RandomNumber(10, 7);
        ASSERT_GE(value, 10);
        ASSERT_LE(value, 13);
    }
}

TEST(MathRandom, ExtremeIntegerSpanDoesNotOverflow)
{
    std::srand(3);
    for (int i = 0; i < 100; ++i)
    {
        const int value = math::RandomNumber(-2147483647 - 1, 2147483647);
        (void)value; // any int; what matters is no signed overflow (UBSan)
    }
    EXPECT_EQ(0, math::RandomNumber(0, 0));
}

} // namespace
