#ifndef SOURCE_LOADERS_GAMELAYOUTS_H
#define SOURCE_LOADERS_GAMELAYOUTS_H

#include <vector>

class CQFMLayout;

// Item layouts of the scored modes: the ring layouts of location l and
// difficulty d sit at 3l + d, the balloon layouts at 15 + l, the coins at 20 + l.
namespace GameLayouts
{
    enum ELayouts
    {
        LAYOUT_RUNWAY_TT_EASY = 0,
        LAYOUT_RUNWAY_TT_NORMAL,
        LAYOUT_RUNWAY_TT_HARD,
        LAYOUT_CITY_TT_EASY,
        LAYOUT_CITY_TT_NORMAL,
        LAYOUT_CITY_TT_HARD,
        LAYOUT_OILRIG_TT_EASY,
        LAYOUT_OILRIG_TT_NORMAL,
        LAYOUT_OILRIG_TT_HARD,
        LAYOUT_COAST_TT_EASY,
        LAYOUT_COAST_TT_NORMAL,
        LAYOUT_COAST_TT_HARD,
        LAYOUT_FLYINGISLANDS_TT_EASY,
        LAYOUT_FLYINGISLANDS_TT_NORMAL,
        LAYOUT_FLYINGISLANDS_TT_HARD,
        LAYOUT_RUNWAY_BB,
        LAYOUT_CITY_BB,
        LAYOUT_OILRIG_BB,
        LAYOUT_COAST_BB,
        LAYOUT_FLYINGISLANDS_BB,
        LAYOUT_RUNWAY_CC,
        LAYOUT_CITY_CC,
        LAYOUT_OILRIG_CC,
        LAYOUT_COAST_CC,
        LAYOUT_FLYINGISLANDS_CC,
        LAYOUT_COUNT
    };

    extern const char* const LayoutFiles[LAYOUT_COUNT];

    // Owned layouts in table order; null marks an empty slot.
    extern std::vector<CQFMLayout*> LayoutList;

    void LoadGameLayouts();
    CQFMLayout* GetGameLayout(ELayouts layout);
    void DeleteGameLayouts();
}

#endif
