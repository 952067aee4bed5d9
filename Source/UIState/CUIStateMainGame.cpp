/*
 * Draws and refreshes the display shown during play. Enter lays out the widgets, creates one
 * control profile and places the pause virtual button; Exit frees the profile and clears that
 * button. Each Update copies the countdown, the time left and the score from gGameOptions into
 * text widgets, then passes the frame to the profile that gGameInput.nControlType names. Exit must
 * run before the screen is destroyed, because the destructor does not free the profile. A tap on
 * the pause area ends the screen from within its own Update.
 */
#include "UIState/CUIStateMainGame.h"

#include <cstdio>

#include "Input/VirtualButtons.h"
#include "Loaders/GameFonts.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"
#include "State/CStateManager.h"
#include "UIState/CUIStatePauseScreen.h"
#include "UIState/ControlProfile/CControlProfileMainGame1.h"
#include "UIState/ControlProfile/CControlProfileMainGame2.h"
#include "UIState/ControlProfile/CControlProfileMainGame3.h"

namespace
{
    // The widget, its hit area and the virtual button share this one rectangle, so they stay
    // together when it changes. With its centre at 240, 300 it spans 176 to 304 across and 280 to
    // 320 in height.
    const float PAUSE_X = 240.0f;
    const float PAUSE_Y = 300.0f;
    const float PAUSE_WIDTH = 128.0f;
    const float PAUSE_HEIGHT = 40.0f;

    // The font flag follows the pointer, so a font that could not be had is recorded as absent.
    void SetupText(ui::CUIStaticText& text, float width, float height, float x, float y, GameFonts::EFonts font,
                   const char* initial)
    {
        text.m_size = math::CVector2D(width, height);
        text.m_position = math::CVector2D(x, y);
        text.m_pFont = GameFonts::GetGameFont(font);
        text.m_bHasFont = text.m_pFont != nullptr;
        text.m_nAlignment = 1;
        text.SetText(initial);
    }

    // Runs the action on the profile of the current control type (1 the
    // second, 2 the third, any other the first), when that one exists.
    template <typename TAction>
    void WithProfile(CControlProfileMainGame1* first, CControlProfileMainGame2* second,
                     CControlProfileMainGame3* third, TAction action)
    {
        // The control type is read at each call, while the profile was created in Enter. If the
        // type has changed since then, the matching pointer is null and nothing runs.
        switch (gGameInput.nControlType)
        {
        case CONTROL_BUTTONS_AND_TILT:
            if (second != nullptr)
                action(*second);
            break;
        case CONTROL_ALL_TILT:
            if (third != nullptr)
                action(*third);
            break;
        default:
            if (first != nullptr)
                action(*first);
            break;
        }
    }
}

CUIStateMainGame::CUIStateMainGame(CStateManager& manager)
    : IState(manager), m_pControlProfile1(nullptr), m_pControlProfile2(nullptr), m_pControlProfile3(nullptr)
{
}

CUIStateMainGame::~CUIStateMainGame() = default;

// Each limit belongs to the earlier text, so a clock exactly at COUNTDOWN_STEP still gives "3".
// The tests must stay in rising order, since each relies on the ones before it having failed.
const char* CUIStateMainGame::CountdownText(float countdown)
{
    if (countdown <= COUNTDOWN_STEP)
        return "3";
    if (countdown <= 2.0f * COUNTDOWN_STEP)
        return "2";
    if (countdown <= COUNTDOWN_PLAY)
        return "1";
    if (countdown <= COUNTDOWN_END)
        return "-GO-";
    return nullptr;
}

// Seconds below ten take the second format, which adds the leading zero: 75.9 becomes 75 and gives
// "01:15", while 65.2 becomes 65 and gives "01:05".
std::string CUIStateMainGame::TimerText(float timeRemaining)
{
    // The last frame of a run may leave the clock a little below zero.
    const int seconds = timeRemaining > 0.0f ? static_cast<int>(timeRemaining) : 0;
    char text[32];
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    if (rest > 9)
        std::snprintf(text, sizeof(text), "0%d:%d", minutes, rest);
    else
        std::snprintf(text, sizeof(text), "0%d:0%d", minutes, rest);
    return text;
}

void CUIStateMainGame::Enter()
{
    ClearTouchState();
    LayoutWidgets();
    CreateControlProfile();
    input::SetVirtualButtonCentre(input::VB_PAUSE, PAUSE_X, PAUSE_Y);
}

void CUIStateMainGame::LayoutWidgets()
{
    // The pilot number picks the portrait column in the atlas, 48 apart: pilot 0 is at x 48 and
    // pilot 5 at 288.
    LayoutWidget(m_pilotPortrait, 48.0f, 48.0f, 28.0f, 292.0f, 48 + 48 * gGameOptions.nPilot, 976, 48, 48);
    EnableBlending(m_pilotPortrait);

    SetupText(m_timerText, 480.0f, 16.0f, 240.0f, 290.0f, GameFonts::FONT_WHITE_20, "00:60.00");
    SetupText(m_pointsText, 480.0f, 16.0f, 426.0f, 306.0f, GameFonts::FONT_WHITE_24, "9999Pts");

    LayoutWidget(m_banner, 110.0f, 13.0f, 240.0f, 308.5f, 480, 242, 110, 13);
    EnableBlending(m_banner);

    SetupText(m_countdownText, 480.0f, 320.0f, 240.0f, 160.0f, GameFonts::FONT_WHITE_72, "3");

    // Never drawn; a one-pixel picture stands for it. It answers to the
    // second finger so the other thumb may hold a flight button.
    LayoutWidget(m_pauseArea, PAUSE_WIDTH, PAUSE_HEIGHT, PAUSE_X, PAUSE_Y, 0, 0, 1, 1);
    SetHitArea(m_pauseArea, PAUSE_WIDTH, PAUSE_HEIGHT, PAUSE_X, PAUSE_Y);
    m_pauseArea.m_bSecondTouch = true;
}

// Fills the one pointer that matches the control type. The screen owns the profile until Exit;
// calling this twice without Exit between would lose the first one.
void CUIStateMainGame::CreateControlProfile()
{
    switch (gGameInput.nControlType)
    {
    case CONTROL_BUTTONS_AND_TILT:
        m_pControlProfile2 = new CControlProfileMainGame2();
        m_pControlProfile2->Setup();
        break;
    case CONTROL_ALL_TILT:
        m_pControlProfile3 = new CControlProfileMainGame3();
        m_pControlProfile3->Setup();
        break;
    default:
        m_pControlProfile1 = new CControlProfileMainGame1();
        m_pControlProfile1->Setup();
        break;
    }
}

// The generic lambda is compiled once for each profile class, so all three need an Update that
// takes dt.
void CUIStateMainGame::UpdateControlProfile(float dt)
{
    WithProfile(m_pControlProfile1, m_pControlProfile2, m_pControlProfile3,
                [dt](auto& profile) { profile.Update(dt); });
}

void CUIStateMainGame::DrawControlProfile()
{
    WithProfile(m_pControlProfile1, m_pControlProfile2, m_pControlProfile3, [](auto& profile) { profile.Draw(); });
}

void CUIStateMainGame::Exit()
{
    // Only one is ever set; deleting all three leaves none behind whatever
    // the control type says now.
    delete m_pControlProfile1;
    delete m_pControlProfile2;
    delete m_pControlProfile3;
    m_pControlProfile1 = nullptr;
    m_pControlProfile2 = nullptr;
    m_pControlProfile3 = nullptr;
    // Undoes the placement made in Enter, so the pause button does not outlive the screen that
    // handles it.
    input::ClearVirtualButton(input::VB_PAUSE);
}

bool CUIStateMainGame::TransitionIn()
{
    return false;
}

bool CUIStateMainGame::TransitionOut()
{
    return false;
}

// The widgets are updated first, then the texts are set and the profile runs, and the pause tap is
// tested after that. The score text comes last and is skipped in the frame that pauses.
void CUIStateMainGame::Update(float dt)
{
    m_pilotPortrait.Update(dt);
    m_timerText.Update(dt);
    m_pointsText.Update(dt);
    m_banner.Update(dt);
    m_pauseArea.Update(dt);
    m_countdownText.Update(dt);

    // CountdownText may return null here, once the countdown is past its end.
    m_countdownText.SetText(CountdownText(gGameOptions.fCountdown));
    m_timerText.SetText(TimerText(gGameOptions.fTimeRemaining).c_str());

    UpdateControlProfile(dt);

    if (m_pauseArea.m_bClicked)
    {
        Pause();
        // Pause has deleted this screen by now, so no member may be read after it.
        return;
    }

    char points[32];
    // Even the longest int, eleven characters with its sign, fits with "Pts" and the zero byte in
    // 15 of the 32 bytes.
    std::snprintf(points, sizeof(points), "%dPts", gGameOptions.nScore);
    m_pointsText.SetText(points);
}

// The flag and the sound are dealt with before ChangeState, which must stay the last statement
// because it destroys this object.
void CUIStateMainGame::Pause()
{
    gGameOptions.bPaused = 1;
    snd::CSoundManager::GetInstance()->Pause();
    // This screen is deleted inside the switch.
    m_pManager->ChangeState(new CUIStatePauseScreen(*m_pManager));
}

void CUIStateMainGame::Draw()
{
    m_pilotPortrait.Draw();
    // Free flight shows neither clock nor points, though Update still sets both texts.
    if (gGameOptions.nGameMode != GAME_MODE_FREE_FLIGHT)
    {
        m_timerText.Draw();
        m_pointsText.Draw();
    }
    m_banner.Draw();
    // At exactly COUNTDOWN_END the text is still "-GO-" but is no longer drawn.
    if (gGameOptions.fCountdown < COUNTDOWN_END)
        m_countdownText.Draw();
    // Drawn last, so the controls lie over the rest of the display.
    DrawControlProfile();
}
