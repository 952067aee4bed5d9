/*
 * Reads typed values from an open file while counting down the bytes left, so a count taken from a
 * damaged file cannot lead to a read past its end. The typed reads all go through ReadItems, which
 * takes the bytes off the budget, calls the file reader and checks how many items came back. The
 * first failure sticks: later reads return false, so a caller may issue several and test once.
 */
#include "Legacy/CBoundedReader.h"

namespace mdl
{
    CBoundedReader::CBoundedReader(file::TFileHandle* handle)
        : m_pHandle(handle), m_nRemaining(0), m_bFailed(false)
    {
        const int size = file::FileSize(handle);
        // The budget is the whole file, so the handle must stand at its start; a size of zero or
        // less leaves nothing to read.
        m_nRemaining = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    }

    bool CBoundedReader::Holds(std::uint64_t count, std::uint64_t recordSize) const
    {
        if (m_bFailed)
            return false;
        if (recordSize == 0)
            return true;
        // Dividing keeps count * recordSize from overflowing: with 100 bytes left and 12-byte
        // records, 8 fit and 9 do not.
        return count <= m_nRemaining / recordSize;
    }

    bool CBoundedReader::Take(std::uint64_t bytes)
    {
        if (m_bFailed || bytes > m_nRemaining)
        {
            m_bFailed = true;
            return false;
        }
        m_nRemaining -= bytes;
        return true;
    }

    bool CBoundedReader::Check(int itemsRead, unsigned int expected)
    {
        if (itemsRead < 0 || static_cast<unsigned int>(itemsRead) != expected)
            m_bFailed = true;
        return !m_bFailed;
    }

    bool CBoundedReader::ReadItems(void* out, unsigned int count, unsigned long itemBytes, TItemReader read)
    {
        if (count == 0)
            return !m_bFailed;
        if (!Take(std::uint64_t(itemBytes) * count))
            return false;
        return Check(read(out, itemBytes, count, m_pHandle), count);
    }

    bool CBoundedReader::ReadU32(unsigned int& value)
    {
        return ReadU32s(&value, 1);
    }

    bool CBoundedReader::ReadU32s(unsigned int* values, unsigned int count)
    {
        return ReadItems(values, count, 4, file::FileReadUInt);
    }

    bool CBoundedReader::ReadFlag(bool& flag)
    {
        unsigned int word = 0;
        const bool ok = ReadU32(word);
        // Just the low byte counts, so a word of 0x100 reads as false.
        flag = (word & 0xFFu) != 0;
        return ok;
    }

    bool CBoundedReader::ReadFloat(float& value)
    {
        return ReadFloats(&value, 1);
    }

    bool CBoundedReader::ReadFloats(float* values, unsigned int count)
    {
        return ReadItems(values, count, 4, file::FileReadFloat);
    }

    bool CBoundedReader::ReadVec3(math::CVector3D& value)
    {
        return ReadVec3s(&value, 1);
    }

    bool CBoundedReader::ReadVec3s(math::CVector3D* values, unsigned int count)
    {
        return ReadItems(values, count, 12, file::FileReadVec3D);
    }

    bool CBoundedReader::ReadBytes(void* buffer, unsigned int size)
    {
        return ReadItems(buffer, size, 1, file::FileReadUChar);
    }
}
