// What the pilot, mode and options screens draw: their choices, the
// selected one in its full colour and the others greyed, and the furniture
// around them.
#include <gtest/gtest.h>

#include <string>

#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "UIState/CUIStateModeSelect.h"
#include "UIState/CUIStateOptions.h"
#include "UIState/CUIStatePlimmetSelect.h"

namespace
{
    using selecttest::GREY;

    struct TPoint
    {
        int x, y;
    };

    // Places every selection screen covers with its furniture: header bar,
    // back strip, forward strip, bottom panel.
    const TPoint FurniturePoints[] = {{240, 302}, {20, 160}, {460, 160}, {240, 30}};

    class SelectScreensDraw : public selecttest::SelectWorld
    {
    protected:
        // The summed channels of a 5 x 5 patch around the point.
        int Brightness(const TPoint& p) const
        {
            int sum = 0;
            for (int dy = -2; dy <= 2; ++dy)
            {
                for (int dx = -2; dx <= 2; ++dx)
                {
                    for (int channel : At(p.x + dx, p.y + dy))
                        sum += channel;
                }
            }
            return sum;
        }

        void ExpectFurnitureDrawn() const
        {
            for (const TPoint& p : FurniturePoints)
                EXPECT_FALSE(IsBackground(At(p.x, p.y))) << "furniture at " << p.x << ", " << p.y;
        }

        // Draws the screen TScreen once per choice, with select(k) making
        // choice k the current one, and expects every choice drawn, the
        // selected one brighter than when another is selected.
        template <typename TScreen, typename TSelect>
        void ExpectChoicesDrawn(const TPoint* centres, int count, TSelect select)
        {
            std::vector<int> selectedLight(count, 0);
            std::vector<int> greyLight(count, 0);
            for (int k = 0; k < count; ++k)
            {
                SCOPED_TRACE("selected " + std::to_string(k));
                select(k);
                Open<TScreen>();
                DrawScreen(GREY);
                ExpectFurnitureDrawn();
                for (int j = 0; j < count; ++j)
                {
                    EXPECT_FALSE(IsBackground(At(centres[j].x, centres[j].y))) << "choice " << j;
                    (j == k ? selectedLight[j] : greyLight[j]) = Brightness(centres[j]);
                }
            }
            for (int j = 0; j < count; ++j)
                EXPECT_GT(selectedLight[j], greyLight[j]) << "choice " << j << " is greyed when not selected";
        }
    };

    TEST_F(SelectScreensDraw, PilotScreenDrawsSixPilotsAndTheFurniture)
    {
        const TPoint pilots[] = {{108, 229}, {240, 229}, {372, 229}, {108, 115}, {240, 115}, {372, 115}};
        ExpectChoicesDrawn<CUIStatePlimmetSelect>(pilots, PILOT_COUNT,
                                                  [](int k) { gGameOptions.nPilot = k; });
    }

    TEST_F(SelectScreensDraw, ModeScreenDrawsFourModesAndTheFurniture)
    {
        const TPoint modes[] = {{141, 228}, {339, 228}, {141, 115}, {339, 115}};
        ExpectChoicesDrawn<CUIStateModeSelect>(modes, GAME_MODE_COUNT,
                                               [](int k) { gGameOptions.nGameMode = k; });
    }

    TEST_F(SelectScreensDraw, OptionsScreenDrawsEveryRowsChoicesAndTheFurniture)
    {
        // Each row by itself; the other rows keep their defaults.
        struct TRowCase
        {
            int TGameOptions::*field;
            TPoint centres[3];
            int values[3]; // written by the buttons, left to right
            int count;
        };
        const TRowCase rows[] = {
            {&TGameOptions::nDifficulty, {{204, 232}, {296, 232}, {388, 232}}, {0, 1, 2}, 3},
            {&TGameOptions::nControlType, {{204, 198}, {296, 198}, {388, 198}}, {0, 1, 2}, 3},
            {&TGameOptions::nButtonSide, {{227, 164}, {364, 164}}, {0, 1}, 2},
            {&TGameOptions::nTiltResponse, {{227, 130}, {364, 130}}, {0, 1}, 2},
            {&TGameOptions::nCameraType, {{227, 96}, {365, 96}}, {1, 0}, 2},
        };
        for (const TRowCase& row : rows)
        {
            SCOPED_TRACE("row at y " + std::to_string(row.centres[0].y));
            SetDefaultGameOptions();
            ExpectChoicesDrawn<CUIStateOptions>(row.centres, row.count,
                                                [&row](int k) { gGameOptions.*row.field = row.values[k]; });
        }
    }
}
