#ifndef SOURCE_UISTATE_CUISTATEMAINMENU_H
#define SOURCE_UISTATE_CUISTATEMAINMENU_H

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UIState/CUIStateBase.h"

// The first screen: the title logo and the play, records, options and
// credits buttons. Four invisible corner zones open the secret credits when
// all four are tapped within 3 seconds, in any order.
class CUIStateMainMenu : public CUIStateBase, public IState
{
public:
    static const int NUM_CORNERS = 4;
    // Seconds the corner gesture may take.
    static constexpr float CORNER_WINDOW = 3.0f;

    explicit CUIStateMainMenu(CStateManager& manager);
    ~CUIStateMainMenu() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    ui::CUIStaticImage m_logo;
    ui::CUIButton m_playButton;
    ui::CUIButton m_recordsButton;
    ui::CUIButton m_optionsButton;
    ui::CUIButton m_creditsButton;
    // Per corner zone (bottom-left, bottom-right, top-left, top-right): it
    // was tapped while the gesture window is open.
    bool m_bCornerTouched[NUM_CORNERS];
    bool m_bCornerTimerOn;
    // Seconds since the window opened; 0 while it is closed.
    float m_fCornerTimer;
    ui::CUIButton m_cornerZones[NUM_CORNERS];

private:
    // Opens the secret credits when the gesture is complete; the screen has
    // then been deleted and must not be touched.
    void UpdateCornerGesture(float dt);
    void ResetCornerGesture();
};

#endif
