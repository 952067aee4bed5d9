#ifndef SOURCE_UISTATE_CUISTATEMAINGAME_H
#define SOURCE_UISTATE_CUISTATEMAINGAME_H

#include <string>

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"

class CControlProfileMainGame1;
class CControlProfileMainGame2;
class CControlProfileMainGame3;

// The head-up display of a run: the pilot's portrait, the countdown, the time
// left and the points (scored modes), the banner, an invisible pause area and
// the control profile of the chosen control type. It knows the run only
// through gGameOptions and gGameInput and writes only the halt flag.
class CUIStateMainGame : public CUIStateBase, public IState
{
public:
    explicit CUIStateMainGame(CStateManager& manager);
    ~CUIStateMainGame() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // "3", "2", "1", "-GO-" for the countdown clock; null past 4 s, where
    // the text stays as it was.
    static const char* CountdownText(float countdown);
    // "MM:SS" of the whole seconds left (truncated toward zero).
    static std::string TimerText(float timeRemaining);

    ui::CUIStaticImage m_pilotPortrait;
    ui::CUIStaticText m_timerText;
    ui::CUIStaticText m_pointsText;
    ui::CUIStaticText m_countdownText;
    ui::CUIStaticImage m_banner;
    ui::CUIButton m_pauseArea;
    CControlProfileMainGame1* m_pControlProfile1;
    CControlProfileMainGame2* m_pControlProfile2;
    CControlProfileMainGame3* m_pControlProfile3;

private:
    void LayoutWidgets();
    void CreateControlProfile();
    void UpdateControlProfile(float dt);
    void DrawControlProfile();
    void Pause();
};

#endif
