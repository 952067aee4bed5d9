#include "Math/RandomTables.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace math
{

float fRandomTable[RANDOM_TABLE_SIZE];
unsigned int nCurRandomNum = 0;

namespace
{

// rand() yields 0 to 2^31 - 1; scaled by 2^-31 that is 0 to 1 (the largest
// results round up to exactly 1 in single precision).
float UnitRandom()
{
    return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
}

} // namespace

void InitRandomTables()
{
    InitRandomTables(static_cast<unsigned int>(std::time(nullptr)));
}

void InitRandomTables(unsigned int seed)
{
    std::srand(seed);
    for (unsigned int i = 0; i < RANDOM_TABLE_SIZE; ++i)
    {
        fRandomTable[i] = UnitRandom();
    }
}

int RandomNumber(int a, int b)
{
    if (a == b)
    {
        return a;
    }
    // Wide arithmetic: |b - a| + 1 overflows an int for extreme arguments.
    const long long span = std::llabs(static_cast<long long>(b) - static_cast<long long>(a)) + 1;
    return static_cast<int>(a + static_cast<long long>(std::rand()) % span);
}

float RandomNumber(float a, float b)
{
    if (a == b)
    {
        return a;
    }
    return a + UnitRandom() * std::fabs(b - a);
}

float RandomFloat(float a, float b)
{
    unsigned int index = nCurRandomNum;
    if (index > RANDOM_TABLE_SIZE - 1)
    {
        index = 0;
        nCurRandomNum = 0;
    }
    const float result = a + (b - a) * fRandomTable[index];
    nCurRandomNum = index + 1;
    return result;
}

} // namespace math
