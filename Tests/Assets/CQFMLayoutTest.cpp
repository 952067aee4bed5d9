// The layout reader on small hand-made files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>
#include <unistd.h>

#include "LittleEndianBytes.h"
#include "Loaders/CQFMLayout.h"

namespace
{
    // Builds course files in memory from little-endian fields, writes them to scratch files and
    // checks what CQFMLayout::Load makes of them. The builder's chained calls append in call
    // order, so the header has to come first, and its count is whatever the test states, never
    // derived from the records that follow. The header's type word decides which list the records
    // land in: 0 rings, 1 balloons, 2 coins. A refused file has one shared definition,
    // ExpectEmpty, which the edge, out-of-world and missing-file tests use.
    class Bytes : public testsupport::LittleEndianBytes
    {
    public:
        // Returns Bytes& so that Ring can follow in the same chain, because the field writers come
        // from the base class. Type and count are written unchecked, which lets a test state a
        // false count.
        Bytes& Header(float x, float y, float z, float heading, std::uint32_t type, std::uint32_t count)
        {
            F32(x).F32(y).F32(z).F32(heading).U32(type).U32(count);
            return *this;
        }
        // Fixes y, z and heading at 1, 2 and 45, so x, sequence and kind are what tell rings apart
        // after sorting.
        Bytes& Ring(float x, std::uint32_t seq, std::uint32_t kind)
        {
            F32(x).F32(1).F32(2).F32(45).U32(seq).U32(kind);
            return *this;
        }

        // The caller owns the file and has to remove it once it is loaded.
        std::string Write() const
        {
            static int serial = 0;
            // The process id keeps test programs running side by side apart; the counter keeps
            // apart the files one test writes, such as the two of the reload test.
            const std::string path = (std::filesystem::temp_directory_path() /
                                      ("layout-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".qfml"))
                                         .string();
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fwrite(Data().data(), 1, Size(), f);
            std::fclose(f);
            return path;
        }

        // Loads these bytes through a scratch file.
        void LoadInto(CQFMLayout& layout) const
        {
            // The file is gone before the caller checks anything, so the checks see what the
            // layout holds in memory.
            const std::string path = Write();
            layout.Load(path.c_str());
            std::remove(path.c_str());
        }
    };

    // A valid file of type 0 with count 0 has the same count, type and empty lists as a refused
    // one; the start position and heading are what separate the two.
    void ExpectEmpty(const CQFMLayout& l)
    {
        EXPECT_EQ(l.m_nCount, 0u);
        EXPECT_EQ(l.m_nType, 0u);
        EXPECT_EQ(l.m_startPosition.x, 0.0f);
        EXPECT_EQ(l.m_startPosition.z, 0.0f);
        EXPECT_EQ(l.m_fStartHeading, 0.0f);
        EXPECT_TRUE(l.m_timeTrials.empty());
        EXPECT_TRUE(l.m_balloonBursts.empty());
        EXPECT_TRUE(l.m_coinCollects.empty());
    }
}

// The file order is 3, 1, 2 and x is ten times the sequence number, so x = 10 in slot 0 shows that
// the position moved with its key. Kind 1 belongs to that ring alone and shows the same for the
// kind.
TEST(CQFMLayout, SortsRingsBySequenceNumber)
{
    Bytes b;
    b.Header(1, 2, 3, 90, 0, 3).Ring(30, 3, 0).Ring(10, 1, 1).Ring(20, 2, 0);
    const std::string path = b.Write();
    CQFMLayout layout;
    layout.Load(path.c_str());
    std::remove(path.c_str());
    ASSERT_EQ(layout.m_timeTrials.size(), 3u);
    EXPECT_EQ(layout.m_timeTrials[0].nSequence, 1u);
    EXPECT_EQ(layout.m_timeTrials[0].position.x, 10.0f);
    EXPECT_EQ(layout.m_timeTrials[0].nKind, 1u);
    EXPECT_EQ(layout.m_timeTrials[1].nSequence, 2u);
    EXPECT_EQ(layout.m_timeTrials[2].nSequence, 3u);
    EXPECT_EQ(layout.m_timeTrials[2].fHeading, 45.0f);
    EXPECT_EQ(layout.m_startPosition.y, 2.0f);
    EXPECT_EQ(layout.m_fStartHeading, 90.0f);
    EXPECT_EQ(layout.m_nCount, 3u);
}

// The second file is the shorter one on purpose: appending would leave 3 rings and overwriting in
// place would leave 2, while replacing leaves 1.
TEST(CQFMLayout, LoadingAgainReplacesTheRecords)
{
    Bytes first, second;
    first.Header(0, 0, 0, 0, 0, 2).Ring(10, 1, 0).Ring(20, 2, 0);
    second.Header(0, 0, 0, 0, 0, 1).Ring(30, 1, 0);
    const std::string a = first.Write(), b = second.Write();
    CQFMLayout layout;
    layout.Load(a.c_str());
    layout.Load(b.c_str());
    std::remove(a.c_str());
    std::remove(b.c_str());
    ASSERT_EQ(layout.m_timeTrials.size(), 1u);
    EXPECT_EQ(layout.m_timeTrials[0].position.x, 30.0f);
    EXPECT_EQ(layout.m_nCount, 1u);
}

// No two fields of a record share a value, so a swapped pair shows. The second balloon's z of 6
// comes out right only if the first record took exactly three floats and two integers.
TEST(CQFMLayout, ReadsBalloonsAndCoinsFieldByField)
{
    Bytes balloons;
    balloons.Header(0, 0, 0, 0, 1, 2).F32(1).F32(2).F32(3).U32(300).U32(7).F32(4).F32(5).F32(6).U32(120).U32(2);
    Bytes coins;
    coins.Header(0, 0, 0, 0, 2, 1).F32(7).F32(8).F32(9).U32(1);
    const std::string pb = balloons.Write(), pc = coins.Write();
    CQFMLayout lb, lc;
    lb.Load(pb.c_str());
    lc.Load(pc.c_str());
    std::remove(pb.c_str());
    std::remove(pc.c_str());
    ASSERT_EQ(lb.m_balloonBursts.size(), 2u);
    EXPECT_EQ(lb.m_balloonBursts[0].nRiseRange, 300u);
    EXPECT_EQ(lb.m_balloonBursts[0].nColourKind, 7u);
    EXPECT_EQ(lb.m_balloonBursts[1].position.z, 6.0f);
    ASSERT_EQ(lc.m_coinCollects.size(), 1u);
    EXPECT_EQ(lc.m_coinCollects[0].position.y, 8.0f);
    EXPECT_EQ(lc.m_coinCollects[0].nKind, 1u);
}

TEST(CQFMLayout, EdgeFilesKeepTheHeaderOrNothing)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool keepsHeader;
    };
    // The rows are filled by index below, so the order here and the indices there must change
    // together.
    Case cases[5] = {{"unknown type 5 with count 10", Bytes(), false},
                     {"unknown type 3 with count 0", Bytes(), false},
                     {"header only, count 0", Bytes(), true},
                     {"count beyond the file", Bytes(), false},
                     {"shorter than the header", Bytes(), false}};
    cases[0].bytes.Header(5, 6, 7, 33, 5, 10);
    cases[1].bytes.Header(5, 6, 7, 33, 3, 0);
    cases[2].bytes.Header(5, 6, 7, 33, 0, 0);
    // One ring is present against a claimed 4294967295, and not even that ring may be kept.
    cases[3].bytes.Header(5, 6, 7, 33, 0, 0xffffffffu).Ring(1, 0, 0);
    // All three start coordinates are there, but the header stops before the heading, so they must
    // not be kept either.
    cases[4].bytes.F32(5).F32(6).F32(7);
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CQFMLayout layout;
        c.bytes.LoadInto(layout);
        EXPECT_TRUE(layout.m_timeTrials.empty());
        EXPECT_TRUE(layout.m_balloonBursts.empty());
        EXPECT_TRUE(layout.m_coinCollects.empty());
        if (c.keepsHeader)
        {
            EXPECT_EQ(layout.m_startPosition.x, 5.0f);
            EXPECT_EQ(layout.m_startPosition.z, 7.0f);
            EXPECT_EQ(layout.m_fStartHeading, 33.0f);
        }
        else
            ExpectEmpty(layout);
    }
}

// A start or an item no plane can reach (not finite, or far outside the
// world) makes the whole file no course: it is refused like a short file.
TEST(CQFMLayout, PlacesOutsideTheWorldRejectTheFile)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float limit = CQFMLayout::COORDINATE_LIMIT;
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool kept;
    };
    Case cases[] = {{"start at a height of 3.6e15", Bytes(), false},
                    {"start heading NaN", Bytes(), false},
                    {"start x infinite", Bytes(), false},
                    {"a ring at NaN", Bytes(), false},
                    {"a ring's heading infinite", Bytes(), false},
                    {"a balloon far below", Bytes(), false},
                    {"a coin just beyond the limit", Bytes(), false},
                    {"everything on the limit", Bytes(), true}};
    cases[0].bytes.Header(0, 3.6e15f, 0, 0, 0, 1).Ring(1, 0, 0);
    cases[1].bytes.Header(0, 100, 0, nan, 0, 1).Ring(1, 0, 0);
    cases[2].bytes.Header(inf, 100, 0, 0, 0, 1).Ring(1, 0, 0);
    // The first ring is valid; one bad record further on still refuses the whole file.
    cases[3].bytes.Header(0, 100, 0, 0, 0, 2).Ring(1, 0, 0).Ring(nan, 1, 0);
    // Written field by field because Ring fixes the heading at 45.
    cases[4].bytes.Header(0, 100, 0, 0, 0, 1).F32(0).F32(0).F32(0).F32(inf).U32(0).U32(0);
    cases[5].bytes.Header(0, 100, 0, 0, 1, 1).F32(0).F32(-1e9f).F32(0).U32(300).U32(1);
    // With the next row this pins the bound as inclusive: a coordinate of exactly the limit, of
    // either sign, is kept, and one a thousandth larger is refused.
    cases[6].bytes.Header(0, 100, 0, 0, 2, 1).F32(0).F32(0).F32(limit * 1.001f).U32(0);
    cases[7].bytes.Header(-limit, limit, limit, 0, 2, 1).F32(limit).F32(-limit).F32(0).U32(0);
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CQFMLayout layout;
        c.bytes.LoadInto(layout);
        if (c.kept)
        {
            EXPECT_EQ(layout.m_nCount, 1u);
            EXPECT_EQ(layout.m_startPosition.x, -limit);
            ASSERT_EQ(layout.m_coinCollects.size(), 1u);
            EXPECT_EQ(layout.m_coinCollects[0].position.y, -limit);
        }
        else
            ExpectEmpty(layout);
    }
}

TEST(CQFMLayout, AMissingFileLeavesAnEmptyLayout)
{
    CQFMLayout layout;
    layout.Load("/nonexistent/layout.qfml");
    ExpectEmpty(layout);
    EXPECT_EQ(layout.m_file.bIsOpen, 0);
}

// Read as signed, 0x80000000 would be negative and sort before 1. The last check matters because
// std::sort requires a comparator that answers false for equal items.
TEST(CQFMLayout, SortTimeTrialComparesUnsigned)
{
    CQFMLayout::TimeTrial a{}, b{};
    a.nSequence = 1;
    b.nSequence = 0x80000000u;
    EXPECT_TRUE(CQFMLayout::SortTimeTrial(a, b));
    EXPECT_FALSE(CQFMLayout::SortTimeTrial(b, a));
    EXPECT_FALSE(CQFMLayout::SortTimeTrial(a, a));
}
