#ifndef BASE_CORE_ENDIAN_H
#define BASE_CORE_ENDIAN_H

namespace core
{

// The byte order of a machine or of stored data.
enum EMachineEndian
{
    ENDIAN_LITTLE = 0, // least significant byte first
    ENDIAN_BIG = 1     // most significant byte first
};

// The running machine's order; set once at start-up by EndianCheck.
extern EMachineEndian eMachineEndian;

// Detects the machine's byte order and stores it in eMachineEndian.
void EndianCheck();

// A little-endian 16-bit field in the machine's order: swapped only on a
// big-endian machine.
unsigned short LittleToBigEndianShort(unsigned short value);

// `order` is the order the value was stored in: unchanged when it is the
// machine's, else with its four bytes reversed.
unsigned int EndianSwapInt(unsigned int value, EMachineEndian order);
float EndianSwapFloat(float value, EMachineEndian order);

} // namespace core

#endif
