/*
 * Loads the layout files of its table into LayoutList, which owns the layouts, and lends them out
 * by index. A reload deletes the old layouts first, so pointers fetched before it no longer hold.
 */
#include "Loaders/GameLayouts.h"

#include "Loaders/CQFMLayout.h"
#include "Loaders/RegistryList.h"

namespace GameLayouts
{
    // Position is the only link between a file and its ELayouts value. Coast is location 3, so its
    // hard rings (difficulty 2) sit at 3 * 3 + 2 = 11, its balloons at 18 and its coins at 23.
    const char* const LayoutFiles[LAYOUT_COUNT] = {
        "layout/runway_tt_easy.qfml",
        "layout/runway_tt_normal.qfml",
        "layout/runway_tt_hard.qfml",
        "layout/city_tt_easy.qfml",
        "layout/city_tt_normal.qfml",
        "layout/city_tt_hard.qfml",
        "layout/oilrig_tt_easy.qfml",
        "layout/oilrig_tt_normal.qfml",
        "layout/oilrig_tt_hard.qfml",
        "layout/coast_tt_easy.qfml",
        "layout/coast_tt_normal.qfml",
        "layout/coast_tt_hard.qfml",
        "layout/flyingislands_tt_easy.qfml",
        "layout/flyingislands_tt_normal.qfml",
        "layout/flyingislands_tt_hard.qfml",
        "layout/runway_bb.qfml",
        "layout/city_bb.qfml",
        "layout/oilrig_bb.qfml",
        "layout/coast_bb.qfml",
        "layout/flyingislands_bb.qfml",
        "layout/runway_cc.qfml",
        "layout/city_cc.qfml",
        "layout/oilrig_cc.qfml",
        "layout/coast_cc.qfml",
        "layout/flyingislands_cc.qfml",
    };

    std::vector<CQFMLayout*> LayoutList;

    void LoadGameLayouts()
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameLayouts();
        // An unreadable file leaves an empty layout: no items, start at the origin.
        Registry::LoadOwned(LayoutList, LayoutFiles, [](CQFMLayout& layout, const char* path) { layout.Load(path); });
    }

    // Gives null before the first load and also after deletion, when the slots remain but are
    // empty.
    CQFMLayout* GetGameLayout(ELayouts layout) { return Registry::Entry<CQFMLayout*>(LayoutList, layout, nullptr); }

    void DeleteGameLayouts() { Registry::DeleteOwned(LayoutList); }
}
