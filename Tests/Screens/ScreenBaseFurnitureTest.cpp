/*
 * Checks the parts that menu screens share: the furniture layout, the panel text, the choice
 * buttons and the back and forward strips. Some tests call the static setup functions on loose
 * widgets and compare the fields they leave. Others run a small selection screen in a state
 * manager: the test writes a finger, the manager updates the screen, the screen updates its
 * widgets and then acts on their flags, and a strip click replaces it with a screen whose name
 * shows where it led. The last test sets the strip flags by hand and needs neither input nor
 * sound.
 */
#include <GLES/gl.h>

#include <string>

#include "Render/CFreetypeFont.h"
#include "ScreenBaseFixture.h"
#include "State/CStateManager.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"

namespace
{
    using screentest::ScreenBaseFixture;

    // Where a screen's navigation leads in these tests.
    class CArrivedScreen : public CUIStateBase, public IState
    {
    public:
        explicit CArrivedScreen(CStateManager& manager, const char* name) : IState(manager), m_szName(name) {}
        void Enter() override { ClearTouchState(); }
        void Exit() override {}
        bool TransitionIn() override { return false; }
        bool TransitionOut() override { return false; }
        void Update(float) override {}
        void Draw() override {}

        // Tells the two destinations apart, "previous" from the back strip and "next" from the
        // forward strip.
        std::string m_szName;
    };

    // A selection screen built the way the game's are: furniture from the
    // base, two choice buttons, back and forward strips.
    class CSelectScreen : public CUIStateBase, public IState
    {
    public:
        explicit CSelectScreen(CStateManager& manager) : IState(manager) {}

        void Enter() override
        {
            // Without this a finger still down from the screen before would arm whatever lies
            // under it on the first update.
            ClearTouchState();
            SetupBackStrip(m_backStrip);
            SetupBackArrow(m_backArrow);
            SetupForwardStrip(m_forwardStrip);
            SetupForwardArrow(m_forwardArrow);
            for (int i = 0; i < 2; ++i)
            {
                // The centres are x 150 and 300, so the buttons cover 100 to 200 and 250 to 350,
                // with a gap of 50 in which a press hits neither.
                LayoutWidget(m_choices[i], 100.0f, 100.0f, 150.0f + 150.0f * i, 180.0f, 0, 0);
                // The same numbers as the layout, so the touch area matches the picture.
                SetHitArea(m_choices[i], 100.0f, 100.0f, 150.0f + 150.0f * i, 180.0f);
                SetupChoiceButton(m_choices[i]);
                // One choice is selected from the start, and the click loop in Update keeps it at
                // exactly one.
                m_choices[i].m_bEnabled = i == 0;
            }
        }
        void Exit() override {}
        bool TransitionIn() override { return false; }
        bool TransitionOut() override { return false; }

        void Update(float dt) override
        {
            // Widgets are updated before their flags are read, so the code below acts on this
            // frame's input. The arrows are updated before their highlight is set, which is why
            // their picture changes one frame after the press.
            m_backStrip.Update(dt);
            m_backArrow.Update(dt);
            m_forwardStrip.Update(dt);
            m_forwardArrow.Update(dt);
            for (ui::CUIButton& choice : m_choices)
                choice.Update(dt);

            for (int i = 0; i < 2; ++i)
            {
                if (!m_choices[i].m_bClicked)
                    continue;
                // Both flags are written from the same index, so selecting one choice always
                // deselects the other.
                m_choices[0].m_bEnabled = i == 0;
                m_choices[1].m_bEnabled = i == 1;
                ++m_nClicks;
                PlaySound(GameSounds::SOUND_MENU_CLICK);
                // The lower index wins when both are clicked in one frame. Going on would select
                // choice 1 instead, count two clicks and start two sounds.
                break;
            }
            if (m_backStrip.m_bArmed)
                m_backArrow.m_bHighlight = true;
            if (m_backStrip.m_bClicked)
            {
                PlaySound(GameSounds::SOUND_MENU_BACK);
                m_pManager->ChangeState(new CArrivedScreen(*m_pManager, "previous"));
                // Leaves at once, so a forward click in the same frame can't change the state a
                // second time, and this screen is not used after it has been replaced.
                return;
            }
            // Reached only when the back strip was not clicked.
            if (m_forwardStrip.m_bArmed)
                m_forwardArrow.m_bHighlight = true;
            if (m_forwardStrip.m_bClicked)
            {
                PlaySound(GameSounds::SOUND_MENU_FWD);
                m_pManager->ChangeState(new CArrivedScreen(*m_pManager, "next"));
                return;
            }
        }
        void Draw() override {}

        ui::CUIButton m_backStrip;
        ui::CUIStaticImage m_backArrow;
        ui::CUIButton m_forwardStrip;
        ui::CUIStaticImage m_forwardArrow;
        ui::CUIButton m_choices[2];
        // Counts the clicks that were acted on, so two buttons clicked in one frame add one.
        int m_nClicks = 0;
    };

    class ScreenBaseNavigation : public ScreenBaseFixture
    {
    protected:
        // The manager takes the new screen, and the test keeps the pointer just to look inside. It
        // must not be used once a strip has led on to another screen.
        CSelectScreen* Open()
        {
            auto* screen = new CSelectScreen(m_manager);
            m_manager.ChangeState(screen);
            return screen;
        }

        // Gives the arrival screen's name, "select" for the selection screen, and "none" for any
        // other state or for no state at all.
        std::string Current() const
        {
            const auto* arrived = dynamic_cast<const CArrivedScreen*>(m_manager.GetCurrentState());
            if (arrived != nullptr)
                return arrived->m_szName;
            return dynamic_cast<const CSelectScreen*>(m_manager.GetCurrentState()) != nullptr ? "select" : "none";
        }

        CStateManager m_manager;
    };

    // The atlas rectangle of a look, in pixels of the 1024 x 1024 UI atlas.
    struct Rect
    {
        int x, y, w, h;
    };

    // Corner 0 is where the rectangle starts and corner 3 is the one diagonally opposite, so their
    // difference is the size. Adding 0.5 rounds to the nearest pixel, since a plain cast would
    // turn 479.99 into 479. For the back strip, corners at x 480 / 1024 and 520 / 1024 give x 480
    // and width 40.
    Rect LookRect(const ui::CUIBase& widget, int state)
    {
        const math::CVector2D* uv = widget.m_stateUV[state];
        auto px = [](float coordinate) { return static_cast<int>(coordinate * 1024.0f + 0.5f); };
        return {px(uv[0].x), px(uv[0].y), px(uv[3].x) - px(uv[0].x), px(uv[3].y) - px(uv[0].y)};
    }

    TEST_F(ScreenBaseNavigation, FurnitureLaysOutAsTheScreensShareIt)
    {
        struct Case
        {
            const char* name;
            // Points to the base class so that images and buttons fit in one table.
            ui::CUIBase* widget;
            // Size first, then the centre: the header bar, 392 wide at x 240, covers x 44 to 436.
            float w, h, x, y;
            Rect normal;
            int pressedX, pressedY; // -1: no pressed look
            bool blend;
            bool depthWrite;
        };
        ui::CUIStaticImage header, title, backArrow, forwardArrow, icon, marker;
        ui::CUIButton backStrip, forwardStrip, panel;
        CUIStateBase::SetupHeaderBar(header);
        // Takes the title's width and the corner of its picture in the atlas. The height of 28
        // comes from the setup itself.
        CUIStateBase::SetupTitle(title, 160.0f, 0, 246);
        CUIStateBase::SetupBackStrip(backStrip);
        CUIStateBase::SetupBackArrow(backArrow);
        CUIStateBase::SetupForwardStrip(forwardStrip);
        CUIStateBase::SetupForwardArrow(forwardArrow);
        CUIStateBase::SetupBottomPanel(panel);
        CUIStateBase::SetupPanelIcon(icon, 0, 976);
        CUIStateBase::SetupPageMarker(marker);
        // Both arrows have their pressed picture 144 pixels to the right of the normal one in the
        // same row: 488 becomes 632 and 392 becomes 536.
        const Case cases[] = {
            {"header bar", &header, 392, 28, 240, 302, {0, 414, 392, 28}, -1, -1, true, false},
            {"title", &title, 160, 28, 240, 302, {0, 246, 160, 28}, -1, -1, true, true},
            {"back strip", &backStrip, 40, 320, 20, 160, {480, 294, 40, 320}, -1, -1, true, false},
            {"back arrow", &backArrow, 24, 48, 20, 160, {488, 128, 24, 48}, 632, 128, true, true},
            {"forward strip", &forwardStrip, 40, 320, 460, 160, {520, 294, 40, 320}, -1, -1, true, false},
            {"forward arrow", &forwardArrow, 24, 48, 460, 160, {392, 0, 24, 48}, 536, 0, true, true},
            {"bottom panel", &panel, 392, 52, 240, 30, {432, 956, 392, 52}, -1, -1, true, false},
            {"panel icon", &icon, 48, 48, 70, 30, {0, 976, 48, 48}, -1, -1, true, true},
            {"page marker", &marker, 12, 8, 240, 11, {336, 1000, 12, 8}, -1, -1, true, true},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            const ui::CUIBase& w = *c.widget;
            EXPECT_EQ(w.m_nBaseTexture, screentest::ATLAS);
            EXPECT_FLOAT_EQ(w.m_size.x, c.w);
            EXPECT_FLOAT_EQ(w.m_size.y, c.h);
            EXPECT_FLOAT_EQ(w.m_position.x, c.x);
            EXPECT_FLOAT_EQ(w.m_position.y, c.y);
            const Rect normal = LookRect(w, ui::GUI_STATE_NORMAL);
            EXPECT_EQ(normal.x, c.normal.x);
            EXPECT_EQ(normal.y, c.normal.y);
            EXPECT_EQ(normal.w, c.normal.w);
            EXPECT_EQ(normal.h, c.normal.h);
            // The normal look is the one showing after layout.
            EXPECT_FLOAT_EQ(w.m_currentUV[0].x, w.m_stateUV[ui::GUI_STATE_NORMAL][0].x);
            if (c.pressedX >= 0)
            {
                // The pressed picture must be as large as the normal one, or the arrow would look
                // stretched when it lights up.
                const Rect pressed = LookRect(w, ui::GUI_STATE_PRESSED);
                EXPECT_EQ(pressed.x, c.pressedX);
                EXPECT_EQ(pressed.y, c.pressedY);
                EXPECT_EQ(pressed.w, c.normal.w);
                EXPECT_EQ(pressed.h, c.normal.h);
            }
            else
            {
                // The flags hold one bit for each look, and a clear bit means that no pressed
                // picture was set.
                EXPECT_EQ(w.m_nStateFlags & (1 << ui::GUI_STATE_PRESSED), 0);
            }
            EXPECT_EQ(w.m_bBlend, c.blend);
            EXPECT_EQ(w.m_nBlendSrc, static_cast<unsigned>(GL_SRC_ALPHA));
            EXPECT_EQ(w.m_nBlendDst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
            EXPECT_EQ(w.m_bDepthWrite, c.depthWrite);
            EXPECT_EQ(w.m_nDepthFunc, static_cast<unsigned>(GL_LESS));
        }
        // The bottom panel is a button as well, so it is held to the same rule as the strips: the
        // touch area is the picture's own.
        for (const ui::CUIButton* strip : {&backStrip, &forwardStrip, &panel})
        {
            EXPECT_FLOAT_EQ(strip->m_hitCentre.x, strip->m_position.x);
            EXPECT_FLOAT_EQ(strip->m_hitCentre.y, strip->m_position.y);
            EXPECT_FLOAT_EQ(strip->m_hitSize.x, strip->m_size.x);
            EXPECT_FLOAT_EQ(strip->m_hitSize.y, strip->m_size.y);
            EXPECT_FALSE(strip->m_bImmediate);
        }
    }

    TEST_F(ScreenBaseNavigation, PanelLinesAndChoicesUseTheSharedSettings)
    {
        renderer::CFreetypeFont font;
        // The registry holds a plain pointer to this local font. The font is declared before the
        // lines, so it outlives them.
        GameFonts::FontList[GameFonts::FONT_BLACK_13] = &font;
        ui::CUIStaticText lines[2];
        CUIStateBase::SetupPanelLine(lines[0], 1);
        CUIStateBase::SetupPanelLine(lines[1], 2);
        // The slot is emptied once both lines have picked up the font, and it has to be empty for
        // the missing font case further down.
        GameFonts::FontList[GameFonts::FONT_BLACK_13] = nullptr;
        // The second line sits 13 below the first: 36 - 13 = 23. Positions grow upwards, with the
        // header at y 302 and the panel at y 30.
        const float expectedY[2] = {36.0f, 23.0f};
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(lines[i].m_pFont, &font);
            EXPECT_TRUE(lines[i].m_bHasFont);
            EXPECT_EQ(lines[i].m_nAlignment, 0);
            EXPECT_FLOAT_EQ(lines[i].m_position.x, 104.0f);
            EXPECT_FLOAT_EQ(lines[i].m_position.y, expectedY[i]);
        }
        CUIStateBase::SetPanelText(lines[0], lines[1], "Pick a pilot", "");
        EXPECT_STREQ(lines[0].m_szText, "Pick a pilot");
        // An empty string is allowed and leaves the second line with no text.
        EXPECT_EQ(lines[1].m_nTextLength, 0);
        // Left-aligned: printing starts at the position.
        EXPECT_FLOAT_EQ(lines[0].m_drawPosition.x, 104.0f);

        // A font that failed to load leaves the line without one.
        ui::CUIStaticText missing;
        CUIStateBase::SetupPanelLine(missing, 1);
        EXPECT_FALSE(missing.m_bHasFont);

        ui::CUIButton choice;
        CUIStateBase::SetupChoiceButton(choice);
        EXPECT_FALSE(choice.m_bImmediate);
        // 127 of 255 is about half, in alpha as well as in colour, so a choice that isn't selected
        // looks both grey and see-through.
        EXPECT_EQ(choice.m_colourDisabled.r, 127);
        EXPECT_EQ(choice.m_colourDisabled.g, 127);
        EXPECT_EQ(choice.m_colourDisabled.b, 127);
        EXPECT_EQ(choice.m_colourDisabled.a, 127);
    }

    TEST_F(ScreenBaseNavigation, FingerStillDownFromTheLastScreenPressesNothing)
    {
        // Set before the screen opens, at the centre of the back strip, where a finger that was
        // not cleared would do the most.
        Finger(20, 160, true);
        CSelectScreen* screen = Open();
        // Entering the screen cleared the input, not the test.
        EXPECT_EQ(input::gInputState.nMouseX, -1);
        EXPECT_EQ(input::gInputState.touch[0].bDown, 0);
        // Nothing writes input during these frames, so the strip stays as the cleared state leaves
        // it.
        for (int frame = 0; frame < 5; ++frame)
            m_manager.Update(0.02f);
        EXPECT_FALSE(screen->m_backStrip.m_bArmed);
        EXPECT_EQ(Current(), "select");

        // A new touch works.
        Finger(20, 160, true);
        m_manager.Update(0.02f);
        EXPECT_TRUE(screen->m_backStrip.m_bArmed);
        Finger(20, 160, false);
        // One update of 0.02 seconds after the release is enough for the click to come through.
        m_manager.Update(0.02f);
        EXPECT_EQ(Current(), "previous");
    }

    TEST_F(ScreenBaseNavigation, StripLightsItsArrowAndLeadsOnAfterTheRelease)
    {
        struct Case
        {
            const char* name;
            int pressX;
            int endX;     // where the finger is on the frames after the press
            // A finger that slides off stays down at another x, and the strip is expected to click
            // just as it does after a lift.
            bool endDown; // whether it is still down there
            const char* destination;
            GameSounds::ESounds sound;
        };
        const Case cases[] = {
            {"back strip, lifted", 20, 20, false, "previous", GameSounds::SOUND_MENU_BACK},
            {"back strip, slid off", 20, 240, true, "previous", GameSounds::SOUND_MENU_BACK},
            {"forward strip, lifted", 460, 460, false, "next", GameSounds::SOUND_MENU_FWD},
            {"forward strip, slid off", 460, 300, true, "next", GameSounds::SOUND_MENU_FWD},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // The sound of the case before may still be playing, and the count of one source below
            // would then fail.
            snd::CSoundManager::GetInstance()->StopAll();
            // A slid finger from the case before is still down, and it must be gone before the
            // next press.
            ClearInput();
            CSelectScreen* screen = Open();
            const bool back = c.pressX < 240;
            // Refers to a widget inside the screen, so it is read only before the updates that
            // lead away.
            const ui::CUIStaticImage& arrow = back ? screen->m_backArrow : screen->m_forwardArrow;
            // The x of the pressed picture in the atlas, 632 for the back arrow and 536 for the
            // forward arrow.
            const float highlightedU = back ? 632.0f / 1024.0f : 536.0f / 1024.0f;

            Finger(c.pressX, 160, true);
            m_manager.Update(0.02f);
            m_manager.Update(0.02f); // the arrow's look follows on the next update
            EXPECT_TRUE(arrow.m_bHighlight);
            EXPECT_FLOAT_EQ(arrow.m_currentUV[0].x, highlightedU);

            Finger(c.endX, 160, c.endDown);
            // The click comes a short time after the release or the slide, not in the same
            // instant. One update of 0.006 seconds is too short and the screen stays; the second
            // brings the total to 0.012 and the screen changes.
            m_manager.Update(0.006f);
            EXPECT_EQ(Current(), "select");
            m_manager.Update(0.006f);
            EXPECT_EQ(Current(), c.destination);
            const auto playing = Playing();
            // Exactly one source must play, which also rules out a strip that clicks twice.
            ASSERT_EQ(playing.size(), 1u);
            EXPECT_EQ(playing[0].second, Buffer(c.sound));
        }
    }

    TEST_F(ScreenBaseNavigation, FirstClickedChoiceIsSelected)
    {
        CSelectScreen* screen = Open();
        EXPECT_TRUE(screen->m_choices[0].m_bEnabled);
        EXPECT_FALSE(screen->m_choices[1].m_bEnabled);

        // Pressing the grey choice selects it after the release.
        Finger(300, 180, true);
        m_manager.Update(0.02f);
        // The press alone changes nothing; the selection moves with the click that follows the
        // release. The button reacts although m_bEnabled is false, because that flag only marks
        // the selected choice.
        EXPECT_FALSE(screen->m_choices[1].m_bEnabled);
        Finger(300, 180, false);
        m_manager.Update(0.02f);
        EXPECT_TRUE(screen->m_choices[1].m_bEnabled);
        EXPECT_FALSE(screen->m_choices[0].m_bEnabled);
        EXPECT_EQ(screen->m_nClicks, 1);
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_EQ(Playing()[0].second, Buffer(GameSounds::SOUND_MENU_CLICK));

        // Both choices armed at once (one finger each): the first one wins.
        input::gInputState.touch[1].nX = 150;
        input::gInputState.touch[1].nY = 180;
        // Lets choice 0 take the second finger at (150, 180) while the first finger is on choice
        // 1.
        screen->m_choices[0].m_bSecondTouch = true;
        Finger(300, 180, true);
        input::gInputState.touch[1].bDown = 1;
        m_manager.Update(0.02f);
        Finger(300, 180, false);
        // Both fingers lift before the same update, so both buttons click in one frame.
        input::gInputState.touch[1].bDown = 0;
        input::gInputState.touch[1].nX = -1;
        m_manager.Update(0.02f);
        EXPECT_TRUE(screen->m_choices[0].m_bEnabled);
        EXPECT_FALSE(screen->m_choices[1].m_bEnabled);
        // Two buttons clicked but the count rose by just one, from 1 to 2, and choice 0 took the
        // selection back from choice 1.
        EXPECT_EQ(screen->m_nClicks, 2);
    }

    // The strip check on the strips' flags as a frame leaves them: an armed
    // strip lights its arrow, the back strip's click is taken first and ends
    // the look, so the forward arrow is not lit in that frame.
    TEST(ScreenBaseStrips, CheckLightsArmedArrowsAndTakesTheBackStripFirst)
    {
        struct Case
        {
            const char* name;
            // The first row of flags is the input, and the fields below it are the returned click
            // and the arrows that should be lit.
            bool backArmed, backClicked, forwardArmed, forwardClicked;
            CUIStateBase::EStripClick click;
            bool backLit, forwardLit;
        };
        // The last two cases show the order. A back click returns before the held forward strip is
        // looked at, so its arrow stays dark, while a held back strip lights its arrow and still
        // lets the forward click through.
        const Case cases[] = {
            {"nothing", false, false, false, false, CUIStateBase::STRIP_CLICK_NONE, false, false},
            {"back held", true, false, false, false, CUIStateBase::STRIP_CLICK_NONE, true, false},
            {"forward held", false, false, true, false, CUIStateBase::STRIP_CLICK_NONE, false, true},
            {"back clicks", false, true, false, false, CUIStateBase::STRIP_CLICK_BACK, false, false},
            {"forward clicks", false, false, false, true, CUIStateBase::STRIP_CLICK_FORWARD, false, false},
            {"both click", false, true, false, true, CUIStateBase::STRIP_CLICK_BACK, false, false},
            {"back clicks, forward held", false, true, true, false, CUIStateBase::STRIP_CLICK_BACK, false, false},
            {"back held, forward clicks", true, false, false, true, CUIStateBase::STRIP_CLICK_FORWARD, true, false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // New widgets for each case, so a highlight from the case before can't pass for a
            // result of this one.
            ui::CUIButton backStrip;
            ui::CUIButton forwardStrip;
            ui::CUIStaticImage backArrow;
            ui::CUIStaticImage forwardArrow;
            backStrip.m_bArmed = c.backArmed;
            backStrip.m_bClicked = c.backClicked;
            forwardStrip.m_bArmed = c.forwardArmed;
            forwardStrip.m_bClicked = c.forwardClicked;
            EXPECT_EQ(CUIStateBase::CheckStrips(backStrip, backArrow, forwardStrip, forwardArrow), c.click);
            EXPECT_EQ(backArrow.m_bHighlight, c.backLit);
            EXPECT_EQ(forwardArrow.m_bHighlight, c.forwardLit);
        }
    }
}
