#ifndef SOURCE_LOADERS_CQFMLAYOUT_H
#define SOURCE_LOADERS_CQFMLAYOUT_H

#include <vector>

#include "File/FileIO.h"
#include "Math/CVector.h"

// One item-layout file in memory: where the plane starts and the rings,
// balloons or coins of one scored mode. Rings are kept in sequence order.
class CQFMLayout
{
public:
    enum ERecordType
    {
        LAYOUT_TYPE_RINGS = 0,
        LAYOUT_TYPE_BALLOONS = 1,
        LAYOUT_TYPE_COINS = 2
    };

    struct TimeTrial
    {
        math::CVector3D position;
        float fHeading;
        unsigned int nSequence;
        unsigned int nKind;
    };

    struct BalloonBurst
    {
        math::CVector3D position;
        unsigned int nRiseRange;
        unsigned int nColourKind;
    };

    struct CoinCollect
    {
        math::CVector3D position;
        unsigned int nKind;
    };

    // Bytes of the header and of one record of each type in the file.
    static const unsigned int HEADER_SIZE = 24;
    static const unsigned int RING_RECORD_SIZE = 24;
    static const unsigned int BALLOON_RECORD_SIZE = 20;
    static const unsigned int COIN_RECORD_SIZE = 16;

    // No coordinate of a usable layout lies farther from the origin than
    // this: the plane turns back 6000 units out and sees 9000 units ahead.
    static constexpr float COORDINATE_LIMIT = 20000.0f;

    CQFMLayout();
    ~CQFMLayout();

    // Reads one layout file. A file that cannot be opened, whose records do
    // not fit in it, whose record type is unknown, or with a position that
    // is not finite or lies beyond COORDINATE_LIMIT (or a heading that is not
    // finite) leaves the layout empty.
    void Load(const char* path);

    static bool SortTimeTrial(const TimeTrial& a, const TimeTrial& b);

    // Every coordinate finite and within COORDINATE_LIMIT.
    static bool IsInWorld(const math::CVector3D& position);

    file::TFileHandle m_file;
    unsigned int m_nCount;
    unsigned int m_nType;
    math::CVector3D m_startPosition;
    float m_fStartHeading;
    std::vector<TimeTrial> m_timeTrials;
    std::vector<BalloonBurst> m_balloonBursts;
    std::vector<CoinCollect> m_coinCollects;

private:
    void Clear();
    // False when the file is no usable course (see Load).
    bool ReadLayout();
    void ReadRecords();
    bool RecordsInWorld() const;
    float ReadFloat();
    unsigned int ReadUInt();
    math::CVector3D ReadVector();
};

#endif
