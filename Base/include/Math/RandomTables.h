#ifndef BASE_MATH_RANDOMTABLES_H
#define BASE_MATH_RANDOMTABLES_H

namespace math
{

constexpr unsigned int RANDOM_TABLE_SIZE = 1024;

// Random floats from 0 to 1, filled once by InitRandomTables.
extern float fRandomTable[RANDOM_TABLE_SIZE];
// The next entry RandomFloat uses; anything above 1023 wraps to 0.
extern unsigned int nCurRandomNum;

// Seeds the platform's rand with the time and fills the table.
void InitRandomTables();
// The same with an explicit seed, for reproducible runs (--seed N).
void InitRandomTables(unsigned int seed);

// a when a equals b (without drawing); otherwise a + rand() mod (|b - a| + 1).
int RandomNumber(int a, int b);
// a when a equals b (without drawing); otherwise a + u * |b - a| with u
// from 0 to 1: the span is measured upward from a, whichever end is larger.
float RandomNumber(float a, float b);
// a + (b - a) * the next table entry; the span keeps its sign.
float RandomFloat(float a, float b);

} // namespace math

#endif
