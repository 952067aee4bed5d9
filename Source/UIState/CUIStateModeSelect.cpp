/*
 * Lets the player pick one of the game modes and keeps the choice in gGameOptions. Enter lays out
 * the shared furniture and one button per mode, then shows the stored mode if it is valid. Update
 * turns a tap into a new selection, a stored mode and a click sound, and follows the back and
 * forward strips last. The button index, the row in the tables and the stored mode value are the
 * same number throughout.
 */
#include "UIState/CUIStateModeSelect.h"

#include "Loaders/GameSounds.h"
#include "SaveData.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateLevelSelect.h"

namespace
{
    const char* const DefaultMessage1 = "Please";
    const char* const DefaultMessage2 = "Select A Game Mode.";

    // Two panel lines per mode.
    const char* const MessageList[GAME_MODE_COUNT * 2] = {
        "Fly wherever your fancy takes you!",
        "Arrrrr!",
        "Fly through as many rings as you can",
        "before the time runs out.",
        "Burst as many balloons as you can",
        "before the time runs out.",
        "Collect as much loot as you can.",
        "This be my kind of mode!",
    };

    // What differs between the mode buttons: the atlas row and the centre on the screen. Size and
    // atlas column are shared.
    struct TMode
    {
        int nAtlasY;
        float fCentreX;
        float fCentreY;
    };

    // Indexed by mode value, so the order must match that of the game modes and of MessageList.
    // The pictures are stacked one MODE_HEIGHT apart: 914, 804, 694, 584.
    const TMode Modes[GAME_MODE_COUNT] = {
        {914, 141.0f, 228.0f},
        {804, 339.0f, 228.0f},
        {694, 141.0f, 115.0f},
        {584, 339.0f, 115.0f},
    };

    const int MODE_ATLAS_X = 830;
    // With centres 198 apart across and 113 apart in height, this size leaves gaps of 4 and 3
    // between the buttons.
    const float MODE_WIDTH = 194.0f;
    const float MODE_HEIGHT = 110.0f;

    // Guards the tables against a stored mode outside them; ShowMode itself does not check.
    bool IsMode(int mode)
    {
        return mode >= 0 && mode < GAME_MODE_COUNT;
    }
}

CUIStateModeSelect::CUIStateModeSelect(CStateManager& manager) : CUIStateBase(), IState(manager)
{
}

CUIStateModeSelect::~CUIStateModeSelect() = default;

void CUIStateModeSelect::Enter()
{
    ClearTouchState();
    Furniture().Layout(120.0f, 0, 190, DefaultMessage1, DefaultMessage2);

    for (int k = 0; k < GAME_MODE_COUNT; ++k)
    {
        const TMode& mode = Modes[k];
        CSelectionFurniture::LayoutChoice(m_modeButtons[k], MODE_WIDTH, MODE_HEIGHT, mode.fCentreX, mode.fCentreY,
                                          MODE_ATLAS_X, mode.nAtlasY);
    }

    // With an invalid stored mode no button is selected and the default lines set above stay in
    // the panel.
    if (IsMode(gGameOptions.nGameMode))
        ShowMode(gGameOptions.nGameMode);
}

void CUIStateModeSelect::Exit()
{
}

bool CUIStateModeSelect::TransitionIn()
{
    return false;
}

bool CUIStateModeSelect::TransitionOut()
{
    return false;
}

void CUIStateModeSelect::Update(float dt)
{
    CSelectionFurniture furniture = Furniture();
    furniture.UpdateHeader(dt);
    for (ui::CUIButton& button : m_modeButtons)
        button.Update(dt);
    furniture.UpdatePanelAndStrips(dt);

    const int clicked = CSelectionFurniture::FirstClicked(m_modeButtons, GAME_MODE_COUNT);
    // A negative index means that no mode button was clicked in this frame.
    if (clicked >= 0)
    {
        ShowMode(clicked);
        gGameOptions.nGameMode = clicked;
        PlaySound(GameSounds::SOUND_MENU_CLICK);
    }

    // Last, since it may delete this screen.
    CSelectionFurniture::FollowStrips<CUIStateCraftSelect, CUIStateLevelSelect>(furniture.CheckStrips(), *this);
}

void CUIStateModeSelect::Draw()
{
    CSelectionFurniture furniture = Furniture();
    furniture.DrawHeader();
    for (ui::CUIButton& button : m_modeButtons)
        button.Draw();
    furniture.DrawPanelAndStrips();
}

// Built anew from the member widgets at each call, so anything that has to last between frames
// must live in those widgets.
CSelectionFurniture CUIStateModeSelect::Furniture()
{
    return CSelectionFurniture(m_headerBar, m_title, m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow,
                               m_bottomPanel, m_panelIcon, m_panelLine1, m_panelLine2, &m_pageMarker);
}

void CUIStateModeSelect::ShowMode(int mode)
{
    CSelectionFurniture::SelectOnly(m_modeButtons, GAME_MODE_COUNT, mode);
    Furniture().ShowLines(MessageList[2 * mode], MessageList[2 * mode + 1]);
}
