#include "UIState/CUIStatePlimmetSelect.h"

#include "Loaders/GameSounds.h"
#include "SaveData.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateMainMenu.h"

namespace
{
    const char* const DefaultMessage1 = "Please";
    const char* const DefaultMessage2 = "Select A Pilot.";

    // Two panel lines per pilot.
    const char* const MessageList[CUIStatePlimmetSelect::NUM_PILOTS * 2] = {
        "Taku is a talented young pilot",
        "who can sometimes be quite reckless.",
        "Earl is an experienced pilot who is currently",
        "an airline pilot for Lookfar Air.",
        "Mito is one of the local air pirates, and an expert",
        "smuggler. A man out of me own heart.",
        "Fio is a young pilot who works for her father's",
        "haulage firm.",
        "Mei has been flying her whole life and has",
        "recently earned her wings to fly in the military.",
        "Uki is a skilled but cautious pilot",
        "who runs her own air tours company.",
    };

    struct TPilot
    {
        int nAtlasX;
        float fCentreX;
        float fCentreY;
        int nStats[3];
    };

    const TPilot Pilots[CUIStatePlimmetSelect::NUM_PILOTS] = {
        {0, 108.0f, 229.0f, {3, 1, 5}},   {128, 240.0f, 229.0f, {4, 5, 1}}, {256, 372.0f, 229.0f, {1, 3, 4}},
        {384, 108.0f, 115.0f, {2, 1, 3}}, {512, 240.0f, 115.0f, {3, 4, 2}}, {640, 372.0f, 115.0f, {5, 4, 0}},
    };

    const float PILOT_WIDTH = 128.0f;
    const float PILOT_HEIGHT = 110.0f;
    const int PILOT_ATLAS_Y = 834;

    bool IsPilot(int pilot)
    {
        return pilot >= 0 && pilot < CUIStatePlimmetSelect::NUM_PILOTS;
    }
}

CUIStatePlimmetSelect::CUIStatePlimmetSelect(CStateManager& manager) : CUIStateBase(), IState(manager)
{
}

CUIStatePlimmetSelect::~CUIStatePlimmetSelect() = default;

void CUIStatePlimmetSelect::Enter()
{
    ClearTouchState();

    SetupHeaderBar(m_headerBar);
    SetupTitle(m_title, 160.0f, 0, 246);
    SetupBackStrip(m_backStrip);
    SetupBackArrow(m_backArrow);
    SetupForwardStrip(m_forwardStrip);
    SetupForwardArrow(m_forwardArrow);
    SetupBottomPanel(m_bottomPanel);
    SetupPanelIcon(m_panelIcon, 0, 976);
    SetupPanelLine(m_panelLine1, 1);
    SetupPanelLine(m_panelLine2, 2);
    SetupPageMarker(m_pageMarker);
    SetPanelText(m_panelLine1, m_panelLine2, DefaultMessage1, DefaultMessage2);

    for (int k = 0; k < NUM_PILOTS; ++k)
    {
        ui::CUIButton& button = m_pilotButtons[k];
        const TPilot& pilot = Pilots[k];
        LayoutWidget(button, PILOT_WIDTH, PILOT_HEIGHT, pilot.fCentreX, pilot.fCentreY, pilot.nAtlasX,
                     PILOT_ATLAS_Y);
        SetHitArea(button, PILOT_WIDTH, PILOT_HEIGHT, pilot.fCentreX, pilot.fCentreY);
        SetupChoiceButton(button);
        button.m_bEnabled = false;
    }

    if (IsPilot(gGameOptions.nPilot))
        SelectPilot(gGameOptions.nPilot);
}

void CUIStatePlimmetSelect::Exit()
{
}

bool CUIStatePlimmetSelect::TransitionIn()
{
    return false;
}

bool CUIStatePlimmetSelect::TransitionOut()
{
    return false;
}

void CUIStatePlimmetSelect::Update(float dt)
{
    m_headerBar.Update(dt);
    m_title.Update(dt);
    for (ui::CUIButton& button : m_pilotButtons)
        button.Update(dt);
    m_bottomPanel.Update(dt);
    m_panelIcon.Update(dt);
    m_panelLine1.Update(dt);
    m_panelLine2.Update(dt);
    m_pageMarker.Update(dt);
    m_backStrip.Update(dt);
    m_backArrow.Update(dt);
    m_forwardStrip.Update(dt);
    m_forwardArrow.Update(dt);

    for (int k = 0; k < NUM_PILOTS; ++k)
    {
        if (m_pilotButtons[k].m_bClicked)
        {
            SelectPilot(k);
            PlaySound(GameSounds::SOUND_MENU_CLICK);
            break;
        }
    }

    if (m_backStrip.m_bArmed)
        m_backArrow.m_bHighlight = true;
    if (m_backStrip.m_bClicked)
    {
        PlaySound(GameSounds::SOUND_MENU_BACK);
        if (m_pManager != nullptr)
            m_pManager->ChangeState(new CUIStateMainMenu(*m_pManager));
        return;
    }

    if (m_forwardStrip.m_bArmed)
        m_forwardArrow.m_bHighlight = true;
    if (m_forwardStrip.m_bClicked)
    {
        PlaySound(GameSounds::SOUND_MENU_FWD);
        if (m_pManager != nullptr)
            m_pManager->ChangeState(new CUIStateCraftSelect(*m_pManager));
        return;
    }
}

void CUIStatePlimmetSelect::Draw()
{
    m_headerBar.Draw();
    m_title.Draw();
    for (ui::CUIButton& button : m_pilotButtons)
        button.Draw();
    m_bottomPanel.Draw();
    m_panelIcon.Draw();
    m_panelLine1.Draw();
    m_panelLine2.Draw();
    m_backStrip.Draw();
    m_backArrow.Draw();
    m_forwardStrip.Draw();
    m_forwardArrow.Draw();
}

void CUIStatePlimmetSelect::SelectPilot(int pilot)
{
    for (int k = 0; k < NUM_PILOTS; ++k)
        m_pilotButtons[k].m_bEnabled = k == pilot;
    gGameOptions.nPilot = pilot;
    for (int i = 0; i < 3; ++i)
        gGameOptions.nPilotStats[i] = Pilots[pilot].nStats[i];
    SetPanelText(m_panelLine1, m_panelLine2, MessageList[2 * pilot], MessageList[2 * pilot + 1]);
}
