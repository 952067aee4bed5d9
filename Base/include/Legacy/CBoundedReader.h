#ifndef BASE_LEGACY_CBOUNDEDREADER_H
#define BASE_LEGACY_CBOUNDEDREADER_H

#include <cstdint>
#include <vector>

#include "File/FileIO.h"
#include "Math/CVector.h"

namespace mdl
{
    // Reads little-endian fields from a file brought into memory whole, and
    // never past the bytes the file holds. Counts from the file are
    // checked with Holds before anything is allocated for them. A read that
    // does not fit fails and every later read fails too, so a loader may
    // check once at the end of a section.
    class CBoundedReader
    {
    public:
        // The largest file taken; a bigger one fails as a whole.
        static constexpr std::size_t MAX_FILE_BYTES = 256u << 20;

        // What is left of the open file, in one read; the handle stays open.
        explicit CBoundedReader(file::TFileHandle* handle);
        // The given bytes (for callers that already hold them).
        explicit CBoundedReader(std::vector<unsigned char> bytes);

        // True when count records of recordSize bytes fit in what is left.
        bool Holds(std::uint64_t count, std::uint64_t recordSize) const;
        std::uint64_t Remaining() const { return m_bytes.size() - m_nOffset; }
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
        // count little-endian 32-bit words into out, in the machine's order.
        bool ReadWords(void* out, std::uint64_t count);
        // The next `bytes` bytes, or null (and failed) when they are not there.
        const unsigned char* Take(std::uint64_t bytes);

        std::vector<unsigned char> m_bytes;
        std::size_t m_nOffset;
        bool m_bFailed;
    };
}

#endif
