#ifndef SOURCE_UISTATE_CUISTATELEVELSELECT_H
#define SOURCE_UISTATE_CUISTATELEVELSELECT_H

#include "GameChoices.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"
#include "UIState/SelectionFurniture.h"

namespace mdl
{
    class CModelQFM;
}

// The location screen: the five locations with a description each, and a
// turning 3D model of the chosen one behind the widgets. Writes the location
// into gGameOptions on a tap only. Back leads to the mode screen; forward
// starts a run (the main game state, then the HUD).
class CUIStateLevelSelect : public CUIStateBase, public IState
{
public:

    explicit CUIStateLevelSelect(CStateManager& manager);
    ~CUIStateLevelSelect() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // Degrees about the vertical axis; the preview turns 25 a second.
    float m_fPreviewAngle;
    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_title;
    ui::CUIButton m_locationButtons[LOCATION_COUNT];
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIButton m_forwardStrip;
    ui::CUIStaticImage m_forwardArrow;
    ui::CUIButton m_bottomPanel;
    ui::CUIStaticImage m_panelIcon;
    ui::CUIStaticText m_panelLine1;
    ui::CUIStaticText m_panelLine2;
    ui::CUIStaticImage m_pageMarker;
    // Borrowed from the model registry; never freed here.
    mdl::CModelQFM* m_pLocationModel;

private:
    CSelectionFurniture Furniture();
    // Shows location k as the one selection, with its lines.
    void ShowLocation(int location);
    // Points the preview at the location of gGameOptions with its textures.
    void BindPreviewModel();
    void DrawPreview();
    // Puts the run into the game manager, then the HUD into this one; this
    // screen is deleted on the way.
    void StartGame();
};

#endif
