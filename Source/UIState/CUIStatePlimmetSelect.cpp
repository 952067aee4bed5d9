/*
 * Lets the player pick a pilot and puts the pilot number and attributes into gGameOptions. Enter
 * lays out the shared furniture and a grid of pilot buttons, then selects the stored pilot if it
 * is valid. Update sends a tapped button through the same SelectPilot, so entry and tap have the
 * same effect apart from the click sound. The strips are followed last, because that may delete
 * the screen.
 */
#include "UIState/CUIStatePlimmetSelect.h"

#include "Loaders/GameSounds.h"
#include "SaveData.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateMainMenu.h"

namespace
{
    const char* const DefaultMessage1 = "Please";
    const char* const DefaultMessage2 = "Select A Pilot.";

    // Two panel lines per pilot.
    const char* const MessageList[PILOT_COUNT * 2] = {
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

    // One pilot's atlas column, button centre and three attributes. The attributes are copied in
    // this order into gGameOptions.nPilotStats.
    struct TPilot
    {
        int nAtlasX;
        float fCentreX;
        float fCentreY;
        int nStats[3];
    };

    // Indexed by pilot number, in the same order as MessageList. The pictures lie side by side in
    // the atlas, one PILOT_WIDTH apart: 0, 128, 256 and so on up to 640.
    const TPilot Pilots[PILOT_COUNT] = {
        {0, 108.0f, 229.0f, {3, 1, 5}},   {128, 240.0f, 229.0f, {4, 5, 1}}, {256, 372.0f, 229.0f, {1, 3, 4}},
        {384, 108.0f, 115.0f, {2, 1, 3}}, {512, 240.0f, 115.0f, {3, 4, 2}}, {640, 372.0f, 115.0f, {5, 4, 0}},
    };

    // Centres are 132 apart across and 114 apart in height, so this size leaves a gap of 4 both
    // ways.
    const float PILOT_WIDTH = 128.0f;
    const float PILOT_HEIGHT = 110.0f;
    const int PILOT_ATLAS_Y = 834;

    // Keeps a stored number outside the tables from being used as an index; SelectPilot does not
    // check its argument.
    bool IsPilot(int pilot)
    {
        return pilot >= 0 && pilot < PILOT_COUNT;
    }
}

CUIStatePlimmetSelect::CUIStatePlimmetSelect(CStateManager& manager) : CUIStateBase(), IState(manager)
{
}

CUIStatePlimmetSelect::~CUIStatePlimmetSelect() = default;

void CUIStatePlimmetSelect::Enter()
{
    ClearTouchState();
    Furniture().Layout(160.0f, 0, 246, DefaultMessage1, DefaultMessage2);

    for (int k = 0; k < PILOT_COUNT; ++k)
    {
        const TPilot& pilot = Pilots[k];
        CSelectionFurniture::LayoutChoice(m_pilotButtons[k], PILOT_WIDTH, PILOT_HEIGHT, pilot.fCentreX,
                                          pilot.fCentreY, pilot.nAtlasX, PILOT_ATLAS_Y);
    }

    // Selecting the stored pilot also copies the attributes again, so they agree with the Pilots
    // table even if other values were stored. An invalid pilot number is left as it is, with the
    // default lines showing, until a tap replaces it.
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
    CSelectionFurniture furniture = Furniture();
    furniture.UpdateHeader(dt);
    for (ui::CUIButton& button : m_pilotButtons)
        button.Update(dt);
    furniture.UpdatePanelAndStrips(dt);

    // The result is a valid pilot number or negative, so it can go to SelectPilot without IsPilot.
    const int clicked = CSelectionFurniture::FirstClicked(m_pilotButtons, PILOT_COUNT);
    if (clicked >= 0)
    {
        SelectPilot(clicked);
        PlaySound(GameSounds::SOUND_MENU_CLICK);
    }

    // Last, since it may delete this screen.
    CSelectionFurniture::FollowStrips<CUIStateMainMenu, CUIStateCraftSelect>(furniture.CheckStrips(), *this);
}

// The pilot buttons are drawn between the header and the panel, so the panel and strips lie over
// them where they overlap.
void CUIStatePlimmetSelect::Draw()
{
    CSelectionFurniture furniture = Furniture();
    furniture.DrawHeader();
    for (ui::CUIButton& button : m_pilotButtons)
        button.Draw();
    furniture.DrawPanelAndStrips();
}

CSelectionFurniture CUIStatePlimmetSelect::Furniture()
{
    return CSelectionFurniture(m_headerBar, m_title, m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow,
                               m_bottomPanel, m_panelIcon, m_panelLine1, m_panelLine2, &m_pageMarker);
}

void CUIStatePlimmetSelect::SelectPilot(int pilot)
{
    CSelectionFurniture::SelectOnly(m_pilotButtons, PILOT_COUNT, pilot);
    gGameOptions.nPilot = pilot;
    // The count must match the size of nStats in TPilot.
    for (int i = 0; i < 3; ++i)
        gGameOptions.nPilotStats[i] = Pilots[pilot].nStats[i];
    Furniture().ShowLines(MessageList[2 * pilot], MessageList[2 * pilot + 1]);
}
