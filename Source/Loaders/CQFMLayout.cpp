#include "Loaders/CQFMLayout.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Size of one record of a known type; 0 for a type the game does not know.
    unsigned int RecordSize(unsigned int type)
    {
        switch (type)
        {
        case CQFMLayout::LAYOUT_TYPE_RINGS:
            return CQFMLayout::RING_RECORD_SIZE;
        case CQFMLayout::LAYOUT_TYPE_BALLOONS:
            return CQFMLayout::BALLOON_RECORD_SIZE;
        case CQFMLayout::LAYOUT_TYPE_COINS:
            return CQFMLayout::COIN_RECORD_SIZE;
        default:
            return 0;
        }
    }
}

CQFMLayout::CQFMLayout()
{
    Clear();
}

CQFMLayout::~CQFMLayout()
{
    m_timeTrials.clear();
    m_balloonBursts.clear();
    m_coinCollects.clear();
}

// Leaves m_file alone, since Load calls this while the file is open.
void CQFMLayout::Clear()
{
    m_nCount = 0;
    m_nType = 0;
    m_startPosition = math::CVector3D(0.0f, 0.0f, 0.0f);
    m_fStartHeading = 0.0f;
    m_timeTrials.clear();
    m_balloonBursts.clear();
    m_coinCollects.clear();
}

float CQFMLayout::ReadFloat()
{
    float value = 0.0f;
    file::FileReadFloat(&value, 4, 1, &m_file);
    return value;
}

unsigned int CQFMLayout::ReadUInt()
{
    unsigned int value = 0;
    file::FileReadUInt(&value, 4, 1, &m_file);
    return value;
}

// Separate statements fix the order x, y, z; as arguments of one call the reads could run in any
// order.
math::CVector3D CQFMLayout::ReadVector()
{
    math::CVector3D v;
    v.x = ReadFloat();
    v.y = ReadFloat();
    v.z = ReadFloat();
    return v;
}

void CQFMLayout::Load(const char* path)
{
    if (file::FileOpen(path, file::FILE_READ_BINARY, &m_file) == 0)
        return;

    // A layout read again holds the new file's records only; a file that is
    // no usable course is rejected as an unreadable one is.
    Clear();
    if (!ReadLayout())
        Clear();
    file::FileClose(&m_file);
}

bool CQFMLayout::ReadLayout()
{
    // The count is trusted only as far as the file really holds its records.
    const unsigned long fileSize = static_cast<unsigned long>(std::max(0, file::FileSize(&m_file)));
    if (fileSize < HEADER_SIZE)
        return false;
    m_startPosition = ReadVector();
    m_fStartHeading = ReadFloat();
    m_nType = ReadUInt();
    m_nCount = ReadUInt();

    const unsigned long long needed = static_cast<unsigned long long>(m_nCount) * RecordSize(m_nType);
    if (RecordSize(m_nType) == 0 || needed > fileSize - HEADER_SIZE)
        return false;
    // A start no plane could fly from (a non-finite number, or far outside
    // the world) would leave the run lost; the same for any item.
    if (!IsInWorld(m_startPosition) || !std::isfinite(m_fStartHeading))
        return false;
    ReadRecords();
    return RecordsInWorld();
}

bool CQFMLayout::IsInWorld(const math::CVector3D& position)
{
    const float coordinates[] = {position.x, position.y, position.z};
    for (float c : coordinates)
        if (!std::isfinite(c) || std::fabs(c) > COORDINATE_LIMIT)
            return false;
    return true;
}

bool CQFMLayout::RecordsInWorld() const
{
    for (const TimeTrial& ring : m_timeTrials)
        if (!IsInWorld(ring.position) || !std::isfinite(ring.fHeading))
            return false;
    for (const BalloonBurst& balloon : m_balloonBursts)
        if (!IsInWorld(balloon.position))
            return false;
    for (const CoinCollect& coin : m_coinCollects)
        if (!IsInWorld(coin.position))
            return false;
    return true;
}

// Expects m_file to stand just after the header. The values read per record must add up to that
// type's record size: a ring is six 4-byte values, 24 bytes.
void CQFMLayout::ReadRecords()
{
    for (unsigned int i = 0; i < m_nCount; ++i)
    {
        switch (m_nType)
        {
        case LAYOUT_TYPE_RINGS:
        {
            TimeTrial ring;
            ring.position = ReadVector();
            ring.fHeading = ReadFloat();
            ring.nSequence = ReadUInt();
            ring.nKind = ReadUInt();
            m_timeTrials.push_back(ring);
            break;
        }
        case LAYOUT_TYPE_BALLOONS:
        {
            BalloonBurst balloon;
            balloon.position = ReadVector();
            balloon.nRiseRange = ReadUInt();
            balloon.nColourKind = ReadUInt();
            m_balloonBursts.push_back(balloon);
            break;
        }
        case LAYOUT_TYPE_COINS:
        {
            CoinCollect coin;
            coin.position = ReadVector();
            coin.nKind = ReadUInt();
            m_coinCollects.push_back(coin);
            break;
        }
        default:
            // Not reached: a type the game does not know rejects the file.
            return;
        }
    }

    // std::sort is not stable, so rings with equal nSequence may end up in either order.
    if (m_nType == LAYOUT_TYPE_RINGS)
        std::sort(m_timeTrials.begin(), m_timeTrials.end(), SortTimeTrial);
}

// Must stay a strict less-than, as std::sort requires.
bool CQFMLayout::SortTimeTrial(const TimeTrial& a, const TimeTrial& b)
{
    return a.nSequence < b.nSequence;
}
