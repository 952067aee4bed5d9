#ifndef SOURCE_UISTATE_CUISTATECREDITS_H
#define SOURCE_UISTATE_CUISTATECREDITS_H

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UIState/CUIStateBase.h"

// The credits: a small logo and the credits picture on black. A tap anywhere
// returns to the main menu.
class CUIStateCredits : public CUIStateBase, public IState
{
public:
    explicit CUIStateCredits(CStateManager& manager);
    ~CUIStateCredits() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // The exit button of both credits screens: 480x320 over the whole
    // screen, touch rectangle the same.
    static void SetupFullScreenExit(ui::CUIButton& button);

    ui::CUIStaticImage m_smallLogo;
    ui::CUIStaticImage m_creditsPicture;
    // Covers the whole screen and is never drawn.
    ui::CUIButton m_exitButton;
};

#endif
