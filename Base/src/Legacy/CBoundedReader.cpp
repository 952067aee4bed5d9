/*
 * Decodes little-endian words, flags, floats, vectors and raw bytes from a buffer in memory. The
 * handle constructor loads the whole rest of the file, so the handle may be closed afterwards.
 * Reads that want any bytes go through Take, which checks the bytes left and moves the offset; the
 * first shortfall sets a failed state that makes later reads fail too. A caller can therefore run
 * a series of reads and test for failure once at the end.
 */
#include "Legacy/CBoundedReader.h"

#include <cstring>
#include <utility>

#include "Core/Endian.h"
#include "File/WholeFile.h"

namespace mdl
{
    static_assert(sizeof(math::CVector3D) == 3 * sizeof(float), "vectors are read as three words");

    CBoundedReader::CBoundedReader(file::TFileHandle* handle) : m_nOffset(0), m_bFailed(false)
    {
        m_bFailed = !file::ReadRest(handle, MAX_FILE_BYTES, &m_bytes);
    }

    CBoundedReader::CBoundedReader(std::vector<unsigned char> bytes)
        : m_bytes(std::move(bytes)), m_nOffset(0), m_bFailed(false)
    {
    }

    bool CBoundedReader::Holds(std::uint64_t count, std::uint64_t recordSize) const
    {
        if (m_bFailed)
            return false;
        if (recordSize == 0)
            return true;
        // Dividing avoids the overflow that count * recordSize could hit: with 100 bytes left and
        // records of 36, 100 / 36 is 2, so a count of 3 is refused.
        return count <= Remaining() / recordSize;
    }

    const unsigned char* CBoundedReader::Take(std::uint64_t bytes)
    {
        if (m_bFailed || bytes > Remaining())
        {
            m_bFailed = true;
            return nullptr;
        }
        const unsigned char* at = m_bytes.data() + m_nOffset;
        m_nOffset += static_cast<std::size_t>(bytes);
        return at;
    }

    bool CBoundedReader::ReadWords(void* out, std::uint64_t count)
    {
        if (count == 0)
            return !m_bFailed;
        const unsigned char* from = Take(4 * count);
        if (from == nullptr)
            return false;
        unsigned char* to = static_cast<unsigned char*>(out);
        for (std::uint64_t i = 0; i < count; ++i)
        {
            std::uint32_t word = 0;
            // memcpy copes with source bytes at any alignment, and floats travel as plain bit
            // patterns.
            std::memcpy(&word, from + 4 * i, sizeof(word));
            word = core::EndianSwapInt(word, core::ENDIAN_LITTLE);
            std::memcpy(to + 4 * i, &word, sizeof(word));
        }
        return true;
    }

    bool CBoundedReader::ReadU32(unsigned int& value)
    {
        return ReadU32s(&value, 1);
    }

    bool CBoundedReader::ReadU32s(unsigned int* values, unsigned int count)
    {
        return ReadWords(values, count);
    }

    bool CBoundedReader::ReadFlag(bool& flag)
    {
        unsigned int word = 0;
        const bool ok = ReadU32(word);
        // Only the low byte decides: 0x00000100 reads as false. A failed read leaves the word 0,
        // so the flag becomes false.
        flag = (word & 0xFFu) != 0;
        return ok;
    }

    bool CBoundedReader::ReadFloat(float& value)
    {
        return ReadFloats(&value, 1);
    }

    bool CBoundedReader::ReadFloats(float* values, unsigned int count)
    {
        return ReadWords(values, count);
    }

    bool CBoundedReader::ReadVec3(math::CVector3D& value)
    {
        return ReadVec3s(&value, 1);
    }

    bool CBoundedReader::ReadVec3s(math::CVector3D* values, unsigned int count)
    {
        return ReadWords(values, 3ull * count);
    }

    bool CBoundedReader::ReadBytes(void* buffer, unsigned int size)
    {
        if (size == 0)
            return !m_bFailed;
        const unsigned char* from = Take(size);
        if (from == nullptr)
            return false;
        std::memcpy(buffer, from, size);
        return true;
    }
}
