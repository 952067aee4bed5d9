#ifndef BASE_LEGACY_CBOUNDEDREADER_H
#define BASE_LEGACY_CBOUNDEDREADER_H

#include <cstdint>

#include "File/FileIO.h"
#include "Math/CVector.h"

namespace mdl
{
    // Reads little-endian fields from an open file through the typed readers
    // and never past the bytes the file holds. Counts from the file are
    // checked with Holds before anything is allocated for them. A read that
    // does not fit, or does not complete, fails and every later read fails
    // too, so a loader may check once at the end of a section.
    class CBoundedReader
    {
    public:
        explicit CBoundedReader(file::TFileHandle* handle);

        // True when count records of recordSize bytes fit in what is left.
        bool Holds(std::uint64_t count, std::uint64_t recordSize) const;
        std::uint64_t Remaining() const { return m_nRemaining; }
        bool Failed() const { return m_bFailed; }

        bool ReadU32(unsigned int& value);
        bool ReadU32s(unsigned int* values, unsigned int count);
        // A flag word of which only the low byte counts.
        bool ReadFlag(bool& flag);
        bool ReadFloat(float& value);
        bool ReadFloats(float* values, unsigned int count);
        bool ReadVec3(math::CVector3D& value);
        bool ReadVec3s(math::CVector3D* values, unsigned int count);
        bool ReadBytes(void* buffer, unsigned int size);

    private:
        // One of the file module's typed readers (buffer, size, count, handle).
        using TItemReader = int (*)(void*, unsigned long, unsigned long, file::TFileHandle*);

        // count items of itemBytes each, through read.
        bool ReadItems(void* out, unsigned int count, unsigned long itemBytes, TItemReader read);
        bool Take(std::uint64_t bytes);
        bool Check(int itemsRead, unsigned int expected);

        file::TFileHandle* m_pHandle;
        std::uint64_t m_nRemaining;
        bool m_bFailed;
    };
}

#endif
