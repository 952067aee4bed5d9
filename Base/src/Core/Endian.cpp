/*
 * Converts values between a stated byte order and the machine's, kept in eMachineEndian. That
 * starts as little-endian, so EndianCheck has to run before conversions on a big-endian machine.
 */
#include "Core/Endian.h"

#include <cstring>

namespace core
{

EMachineEndian eMachineEndian = ENDIAN_LITTLE;

namespace
{

// 0x11223344 becomes 0x44332211.
unsigned int ReverseBytes(unsigned int value)
{
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8) |
           ((value & 0xFF000000u) >> 24);
}

} // namespace

void EndianCheck()
{
    const unsigned char bytes[2] = {0x01, 0x00};
    unsigned short value = 0;
    // The bytes 01 00 read as 1 only when the low byte comes first.
    std::memcpy(&value, bytes, sizeof(value));
    eMachineEndian = (value == 1) ? ENDIAN_LITTLE : ENDIAN_BIG;
}

unsigned short LittleToBigEndianShort(unsigned short value)
{
    if (eMachineEndian != ENDIAN_BIG)
    {
        return value;
    }
    return static_cast<unsigned short>(((value & 0x00FFu) << 8) | ((value & 0xFF00u) >> 8));
}

unsigned int EndianSwapInt(unsigned int value, EMachineEndian order)
{
    return (order == eMachineEndian) ? value : ReverseBytes(value);
}

float EndianSwapFloat(float value, EMachineEndian order)
{
    if (order == eMachineEndian)
    {
        return value;
    }
    // The bytes are swapped as an integer, since a reversed pattern need not be a meaningful
    // float.
    unsigned int bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    bits = ReverseBytes(bits);
    float result = 0.0f;
    std::memcpy(&result, &bits, sizeof(result));
    return result;
}

} // namespace core
