/*
 * Drives the plane selection screen with taps, frames and draws, then checks the options it
 * writes, the state of its widgets and the pixels it leaves. The tests share the global
 * gGameOptions, which carries the choice into the screen and the attributes out of it. A test
 * therefore sets nPlane before Open, because the icons, texts, models and attributes are expected
 * to be in place as soon as the screen is entered. Tables of cases run in loops, and SCOPED_TRACE
 * names the failing row.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlitwingOptions.h"
#include "Legacy/CModelQFM.h"
#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateModeSelect.h"
#include "UIState/CUIStatePlimmetSelect.h"

namespace
{
    using selecttest::GREY;

    class SelectPlane : public selecttest::SelectWorld
    {
    protected:
        // A result of 0 to 2 also proves that the other icons are off, since SelectedIndex gives
        // -2 when two or more are enabled and -1 when none is.
        static int Selected(const CUIStateCraftSelect& screen)
        {
            return SelectedIndex(screen.m_planeIcons, PLANE_COUNT);
        }

        // The tap lands on the screen's centre, the same point where the draw test looks for the
        // model's pixels.
        void TapPreview() { Tap(240, 160); }
    };

    // One icon and everything that choosing it must produce. The tap point x, y has its origin at
    // the bottom left, so a larger y is higher up.
    struct PlaneCase
    {
        int x, y;
        int plane;
        // In the order of nPlaneStats, which is also the order of the three bars drawn from left
        // to right.
        int stats[3];
        const char* name;
        const char* line1;
        const char* line2;
        GameModels::EModels model;
    };

    // Centres, and one pixel inside a corner.
    const PlaneCase PlaneCases[] = {
        {190, 266, 0, {2, 4, 0}, "\"Zudad Edoder\"", "The 1911 Hartwell 30C (codenamed \"Zudad Edoder\")",
         "is a slow but highly agile biplane.", GameModels::MODEL_CLOUDWALKER_BIPLANE},
        {217, 251, 1, {5, 2, 4}, "\"Zadorez\"", "The 1939 West Aviation WA-Mach 3",
         "(codenamed \"Zadorez\") is a fighter plane.", GameModels::MODEL_SIROCCO_MONOPLANE},
        {313, 281, 2, {3, 5, 1}, "\"Vir Aze\"", "The 1913 Pemberton 13L (codenamed \"Vir Aze\")",
         "is a light and extremely agile sea plane.", GameModels::MODEL_SEAPIG_SEAPLANE},
    };

    TEST_F(SelectPlane, TapOnAnIconSelectsThePlaneAndWritesItsAttributes)
    {
        for (const PlaneCase& c : PlaneCases)
        {
            SCOPED_TRACE("plane " + std::to_string(c.plane));
            // The screen must open on another plane, or the checks below would pass without the
            // tap doing anything. Plane 0 starts from 2, while planes 1 and 2 start from 0.
            gGameOptions.nPlane = c.plane == 0 ? 2 : 0;
            CUIStateCraftSelect& screen = Open<CUIStateCraftSelect>();
            // Silences whatever is still playing, so that the single click counted below can come
            // from this tap alone. It has to stand between Open and Tap.
            snd::CSoundManager::GetInstance()->StopAll();
            Tap(c.x, c.y);

            EXPECT_EQ(gGameOptions.nPlane, c.plane);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(gGameOptions.nPlaneStats[i], c.stats[i]);
            EXPECT_EQ(Selected(screen), c.plane);
            EXPECT_STREQ(screen.m_planeName.m_szText, c.name);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            // The preview follows in the same frame.
            EXPECT_EQ(screen.m_pPlaneModel, GameModels::GetGameModel(c.model));
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
            }
        }
    }

    TEST_F(SelectPlane, EnterShowsThePlaneAndWritesItsAttributes)
    {
        // One plane number found on entry and the state it must lead to. For a number that is no
        // plane, selected is -1 and preview is false.
        struct EntryCase
        {
            int plane;
            int selected;
            const char* name;
            const char* line2;
            bool preview;
            int stats[3]; // nPlaneStats afterwards; the defaults are 1, 1, 1
        };
        // The numbers 3 and -1 lie just outside the valid 0 to 2 on either side. With them the
        // name label still reads as for plane 0, but the panel asks for a choice, no model is held
        // and the attributes stay as they were.
        const EntryCase cases[] = {
            {0, 0, "\"Zudad Edoder\"", "is a slow but highly agile biplane.", true, {2, 4, 0}},
            {2, 2, "\"Vir Aze\"", "is a light and extremely agile sea plane.", true, {3, 5, 1}},
            {3, -1, "\"Zudad Edoder\"", "Select A Plane.", false, {1, 1, 1}},
            {-1, -1, "\"Zudad Edoder\"", "Select A Plane.", false, {1, 1, 1}},
        };
        for (const EntryCase& c : cases)
        {
            SCOPED_TRACE("plane " + std::to_string(c.plane));
            // Needed in each round: without it the 3, 5, 1 written for plane 2 would still be
            // there when plane 3 is tried, and its expected 1, 1, 1 would fail. It comes before
            // nPlane is set so that it cannot overwrite the case's value.
            SetDefaultGameOptions();
            gGameOptions.nPlane = c.plane;
            CUIStateCraftSelect& screen = Open<CUIStateCraftSelect>();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(gGameOptions.nPlaneStats[i], c.stats[i]);
            // Entering leaves the number alone even when it is out of range; it is not corrected
            // to a valid plane.
            EXPECT_EQ(gGameOptions.nPlane, c.plane);
            EXPECT_EQ(Selected(screen), c.selected);
            EXPECT_STREQ(screen.m_planeName.m_szText, c.name);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            EXPECT_EQ(screen.m_pPlaneModel != nullptr, c.preview);
            EXPECT_EQ(screen.m_pPropellorModel != nullptr, c.preview);
        }
    }

    TEST_F(SelectPlane, GoingStraightThroughFliesWithTheAttributesShown)
    {
        // As after start-up: the attributes 1, 1, 1 and the zeroed record's
        // plane 0, whose bars show 2, 4, 0.
        SetDefaultGameOptions();
        gGameOptions.nPlane = 0;
        Open<CUIStateCraftSelect>();
        // Presses the forward strip without touching an icon, so the attributes can only have come
        // from entering the screen.
        Tap(460, 160);
        ASSERT_TRUE(UiIs<CUIStateModeSelect>());
        const int shown[3] = {2, 4, 0};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(gGameOptions.nPlaneStats[i], shown[i]);
    }

    TEST_F(SelectPlane, TapOnThePreviewStepsThroughTheColoursAndTintsAtOnce)
    {
        struct ColourCase
        {
            int start;
            int taps;
            int expected;
        };
        // There are ten colours, 0 to 9, and a tap on the last goes back to the first. Ten taps
        // from 4 make a full round to 4 again, and twelve from 0 pass the end once: 12 - 10 = 2.
        const ColourCase cases[] = {{0, 1, 1}, {8, 1, 9}, {9, 1, 0}, {4, 10, 4}, {0, 12, 2}};
        for (const ColourCase& c : cases)
        {
            SCOPED_TRACE("from " + std::to_string(c.start) + ", " + std::to_string(c.taps) + " taps");
            // A valid plane is needed here, since without one there is no preview model to tint.
            gGameOptions.nPlane = 1;
            gGameOptions.nPlaneColour = c.start;
            CUIStateCraftSelect& screen = Open<CUIStateCraftSelect>();
            snd::CSoundManager::GetInstance()->StopAll();
            for (int i = 0; i < c.taps; ++i)
                TapPreview();
            EXPECT_EQ(gGameOptions.nPlaneColour, c.expected);
            // Fatal, because the lines below read through this pointer.
            ASSERT_NE(screen.m_pPlaneModel, nullptr);
            // The tint is looked for in the ambient colour of the model's first material, with no
            // frame drawn in between. Red, green and blue are compared; the fourth component is
            // not.
            const math::CVector4D& tint = FlitwingOptions::PlaneColourList[c.expected];
            const math::CVector4D& ambient = screen.m_pPlaneModel->m_pMaterials[0].ambient;
            EXPECT_FLOAT_EQ(ambient.x, tint.x);
            EXPECT_FLOAT_EQ(ambient.y, tint.y);
            EXPECT_FLOAT_EQ(ambient.z, tint.z);
            EXPECT_EQ(gGameOptions.nPlane, 1) << "the preview is no plane icon";
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 0) << "a colour step is silent";
            }
        }
    }

    TEST_F(SelectPlane, PreviewTurnsAtTwentyFiveDegreesASecondAndWraps)
    {
        gGameOptions.nPlane = 0;
        CUIStateCraftSelect& screen = Open<CUIStateCraftSelect>();
        EXPECT_FLOAT_EQ(screen.m_fPreviewAngle, 0.0f) << "the manager's Update(0) turns nothing";
        // Two seconds at 25 degrees each make 50.
        Frame(2.0f);
        EXPECT_FLOAT_EQ(screen.m_fPreviewAngle, 50.0f);
        // The angle is set by hand just below the full turn. A tenth of a second adds 2.5, giving
        // 361.5, which wraps to 1.5; the tolerance allows for float rounding in the subtraction.
        screen.m_fPreviewAngle = 359.0f;
        Frame(0.1f);
        EXPECT_NEAR(screen.m_fPreviewAngle, 1.5f, 1e-4f);
        // Here 0.2 seconds add exactly 5, so the sum lands on 360 and must stay there. Wrapping at
        // "360 or more" would give 0 and fail.
        screen.m_fPreviewAngle = 355.0f;
        Frame(0.2f);
        EXPECT_FLOAT_EQ(screen.m_fPreviewAngle, 360.0f) << "exactly 360 is not above it";
    }

    TEST_F(SelectPlane, DrawShowsThePlaneModelAndTheBarsOfItsAttributes)
    {
        // Pixels on the bars' row: value v of column c reaches x = L + 16 v.
        struct BarProbe
        {
            int x;
            bool shown[3]; // for planes 0, 1, 2
        };
        // The flags follow from the attributes 2, 4, 0 for plane 0, then 5, 2, 4 and 3, 5, 1. At x
        // 140, for example, column 1 needs 3 or more: plane 0 has 2 and falls short, while 5 and 3
        // reach it.
        const BarProbe probes[] = {
            {128, {true, true, true}},   // column 1, value 2 and up
            {140, {false, true, true}},  // column 1, value 3 and up
            {175, {false, true, false}}, // column 1, value 5
            {260, {true, false, true}},  // column 2, value 4 and up
            {228, {true, true, true}},   // column 2, value 2 and up
            {308, {false, true, true}},  // column 3, value 1 and up
            {360, {false, true, false}}, // column 3, value 4
        };
        for (int plane = 0; plane < 3; ++plane)
        {
            SCOPED_TRACE("plane " + std::to_string(plane));
            gGameOptions.nPlane = plane;
            Open<CUIStateCraftSelect>();
            DrawScreen(GREY);
            EXPECT_FALSE(IsBackground(At(240, 160))) << "the model lies over the centre";
            for (const BarProbe& probe : probes)
                EXPECT_EQ(!IsBackground(At(probe.x, 74)), probe.shown[plane]) << "x " << probe.x;
        }

        // With a number that is no plane, the same points must show the bare clear colour, which
        // proves that the pixels found above belong to the model and the bars and not to the
        // furniture.
        gGameOptions.nPlane = 5;
        Open<CUIStateCraftSelect>();
        DrawScreen(GREY);
        EXPECT_TRUE(IsBackground(At(240, 160))) << "no plane, no preview";
        for (const BarProbe& probe : probes)
            EXPECT_TRUE(IsBackground(At(probe.x, 74))) << "no plane, no bars: x " << probe.x;
    }

    TEST_F(SelectPlane, BarsFollowThePlaneShownNotTheAttributesWritten)
    {
        gGameOptions.nPlane = 0;
        Open<CUIStateCraftSelect>();
        // Overwrites the attributes after the screen has written them. A bar drawn from these
        // values would have length 1 and would not reach x 260, which takes 4.
        for (int& stat : gGameOptions.nPlaneStats)
            stat = 1;
        DrawScreen(GREY);
        EXPECT_FALSE(IsBackground(At(260, 74))) << "plane 0 shows handling 4";
        // Drawing must not write the plane's attributes back into the options either.
        EXPECT_EQ(gGameOptions.nPlaneStats[1], 1);
    }

    TEST_F(SelectPlane, ExitLetsGoOfTheModelsAndStripsLeadOn)
    {
        gGameOptions.nPlane = 2;
        CUIStateCraftSelect& screen = Open<CUIStateCraftSelect>();
        ASSERT_NE(screen.m_pPlaneModel, nullptr);
        // Exit is called directly, so the pointers can be examined while the screen object is
        // still at hand. The models belong to the registry, and the screen gives up its pointers
        // without deleting them.
        screen.Exit();
        EXPECT_EQ(screen.m_pPlaneModel, nullptr);
        EXPECT_EQ(screen.m_pPropellorModel, nullptr);
        EXPECT_NE(GameModels::GetGameModel(GameModels::MODEL_SEAPIG_SEAPLANE), nullptr) << "the registry keeps it";

        ExpectStripLeadsTo<CUIStatePlimmetSelect>(20, screen.m_backArrow, GameSounds::SOUND_MENU_BACK);
        // The back strip has just led to another screen, so this one is opened again before the
        // forward strip is tried.
        const CUIStateCraftSelect& forward = Open<CUIStateCraftSelect>();
        ExpectStripLeadsTo<CUIStateModeSelect>(460, forward.m_forwardArrow, GameSounds::SOUND_MENU_FWD);
    }
}
