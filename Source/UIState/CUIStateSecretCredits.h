#ifndef SOURCE_UISTATE_CUISTATESECRETCREDITS_H
#define SOURCE_UISTATE_CUISTATESECRETCREDITS_H

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"

namespace mdl
{
    class CModelQFM;
}

// The hidden credits: the 3D logo turning about its vertical axis under its
// own light, and two pages of nine centred lines that alternate every 10
// seconds, each line ringed in a dark outline so it reads over the clouds
// while the logo and sky show around its letters. A tap anywhere returns to
// the main menu.
class CUIStateSecretCredits : public CUIStateBase, public IState
{
public:
    static const int NUM_LINES = 9;
    static const int NUM_PAGES = 2;
    // Seconds a page stays.
    static constexpr float PAGE_TIME = 10.0f;

    // Line k of page p is entry NUM_LINES * p + k. A blank line is " ",
    // since an empty text would leave the other page's line standing.
    static const char* const messages[NUM_PAGES * NUM_LINES];

    explicit CUIStateSecretCredits(CStateManager& manager);
    ~CUIStateSecretCredits() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // The logo's turn about y, degrees, kept within 0..360.
    float m_fLogoAngle;
    // Seconds since the current page was shown.
    float m_fPageTimer;
    // The page shown: 0 or 1.
    int m_nPage;
    ui::CUIStaticText m_textLines[NUM_LINES];
    // Covers the whole screen and is never drawn.
    ui::CUIButton m_exitButton;
    // Borrowed from the model registry; null draws no logo.
    mdl::CModelQFM* m_pLogoModel;

private:
    void ShowPage();
    void DrawLogo() const;
};

#endif
