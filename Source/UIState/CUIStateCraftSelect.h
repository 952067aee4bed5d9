#ifndef SOURCE_UISTATE_CUISTATECRAFTSELECT_H
#define SOURCE_UISTATE_CUISTATECRAFTSELECT_H

#include "GameChoices.h"
#include "Math/CVector.h"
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

// The plane screen: three plane icons, the chosen plane's name, attribute
// bars and description, and a turning, lit 3D model of it. A tap on the model
// steps through the plane colours. Back leads to the pilot screen, forward to
// the mode screen.
class CUIStateCraftSelect : public CUIStateBase, public IState
{
public:
    static const int NUM_ATTRIBUTES = 3;
    static const int MAX_ATTRIBUTE = 5;

    explicit CUIStateCraftSelect(CStateManager& manager);
    ~CUIStateCraftSelect() override;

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
    ui::CUIButton m_planeIcons[PLANE_COUNT];
    ui::CUIStaticText m_planeName;
    ui::CUIStaticImage m_attributeLabels[NUM_ATTRIBUTES];
    // [column][value - 1]: one bar per attribute value, growing to the right.
    ui::CUIStaticImage m_attributeBars[NUM_ATTRIBUTES][MAX_ATTRIBUTE];
    // The touch area over the 3D model; never drawn.
    ui::CUIButton m_previewButton;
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
    mdl::CModelQFM* m_pPlaneModel;
    math::CVector3D m_propOffset;
    mdl::CModelQFM* m_pPropellorModel;

private:
    CSelectionFurniture Furniture();
    // Icons (unselected), name, attribute labels and bars, and the
    // preview's touch area.
    void LayoutPlaneWidgets();
    // Shows plane k as the one selection, with its name and lines.
    void ShowPlane(int plane);
    void WritePlaneStats(int plane);
    // Points the preview at the plane of gGameOptions and tints it.
    void BindPreviewModels(float dt);
    void DrawAttributeBars();
    void DrawPreview();
};

#endif
