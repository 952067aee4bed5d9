/*
 * Collects the bytes of a binary file by appending fields one after another, with no padding
 * between them. The appending calls return the object, so a layout can be written as one chain.
 * Floats and vectors go through U32, which fixes the byte order whatever the host's is.
 */
#ifndef FLITWING_TESTS_SUPPORT_LITTLEENDIANBYTES_H
#define FLITWING_TESTS_SUPPORT_LITTLEENDIANBYTES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport
{
    // Little-endian bytes of a file being built, field by field.
    class LittleEndianBytes
    {
    public:
        LittleEndianBytes& U32(std::uint32_t v)
        {
            // Lowest byte first: 0x11223344 is appended as 44 33 22 11.
            for (int i = 0; i < 4; ++i)
                m_data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            return *this;
        }
        LittleEndianBytes& F32(float f)
        {
            std::uint32_t v;
            // Takes the bit pattern, not the rounded value: 1.0f is 0x3F800000 and is appended as
            // 00 00 80 3F.
            std::memcpy(&v, &f, 4);
            return U32(v);
        }
        LittleEndianBytes& Vec3(float x, float y, float z) { return F32(x).F32(y).F32(z); }
        // Bytes go in as they lie in memory, so a multi-byte number passed here keeps the host's
        // order.
        LittleEndianBytes& Raw(const void* data, std::size_t size)
        {
            const auto* p = static_cast<const std::uint8_t*>(data);
            m_data.insert(m_data.end(), p, p + size);
            return *this;
        }
        LittleEndianBytes& Byte(std::uint8_t b)
        {
            m_data.push_back(b);
            return *this;
        }
        const std::vector<std::uint8_t>& Data() const { return m_data; }
        std::vector<std::uint8_t>& Data() { return m_data; }
        std::size_t Size() const { return m_data.size(); }

    private:
        std::vector<std::uint8_t> m_data;
    };
}

#endif
