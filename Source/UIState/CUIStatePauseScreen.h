#ifndef SOURCE_UISTATE_CUISTATEPAUSESCREEN_H
#define SOURCE_UISTATE_CUISTATEPAUSESCREEN_H

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UIState/CUIStateBase.h"

// Shown while a run is halted: the banner resumes it, the left strip quits
// to the main menu and the right strip restarts the run.
class CUIStatePauseScreen : public CUIStateBase, public IState
{
public:
    explicit CUIStatePauseScreen(CStateManager& manager);
    ~CUIStatePauseScreen() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    ui::CUIButton m_resumeBanner;
    ui::CUIButton m_quitStrip;
    ui::CUIStaticImage m_quitArrow;
    ui::CUIButton m_restartStrip;
    ui::CUIStaticImage m_restartArrow;

private:
    void Resume();
    void Quit();
    void Restart();
};

#endif
