// Feeds arbitrary bytes to the item-layout reader: it must never read past
// the file, allocate beyond what the file holds, or keep records it could not
// read; rings must come out sorted, and a layout it keeps has a known type
// and places everything inside the world.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Loaders/CQFMLayout.h"
#include "ScratchFile.h"

namespace
{
    // The input goes through a real file, as the game loads its layouts.
    const fuzzsupport::CScratchFile& ScratchFile()
    {
        static const fuzzsupport::CScratchFile file("fuzz-layout", "layout.qfml");
        return file;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzsupport::CScratchFile& file = ScratchFile();
    if (!file.Write(data, size))
        return 0;

    CQFMLayout layout;
    layout.Load(file.Path().c_str());
    const std::size_t records = layout.m_timeTrials.size() * CQFMLayout::RING_RECORD_SIZE +
                                layout.m_balloonBursts.size() * CQFMLayout::BALLOON_RECORD_SIZE +
                                layout.m_coinCollects.size() * CQFMLayout::COIN_RECORD_SIZE;
    if (records > size || layout.m_file.bIsOpen != 0)
        std::abort();
    for (std::size_t i = 1; i < layout.m_timeTrials.size(); ++i)
        if (CQFMLayout::SortTimeTrial(layout.m_timeTrials[i], layout.m_timeTrials[i - 1]))
            std::abort();
    if (layout.m_nType > CQFMLayout::LAYOUT_TYPE_COINS || !CQFMLayout::IsInWorld(layout.m_startPosition))
        std::abort();
    for (const CQFMLayout::TimeTrial& ring : layout.m_timeTrials)
        if (!CQFMLayout::IsInWorld(ring.position))
            std::abort();
    for (const CQFMLayout::BalloonBurst& balloon : layout.m_balloonBursts)
        if (!CQFMLayout::IsInWorld(balloon.position))
            std::abort();
    for (const CQFMLayout::CoinCollect& coin : layout.m_coinCollects)
        if (!CQFMLayout::IsInWorld(coin.position))
            std::abort();
    return 0;
}
