/*
 * Edits five options, each a row of two or three choices with one lit, and keeps the old values
 * for a way back. Tables drive it: Choices gives a button its row, value and pictures, while Rows
 * gives a row its buttons and the field of gGameOptions it sets. A click takes effect at once
 * through ApplyRow and WriteOption, not on leaving. The back strip puts back the values Enter
 * recorded, the forward strip saves the new ones to the options file, and both lead to the main
 * menu.
 */
#include "UIState/CUIStateOptions.h"

#include <cstdio>

#include "Camera/CGameCamera.h"
#include "Loaders/GameSounds.h"
#include "SaveData.h"
#include "UIState/CUIStateMainMenu.h"

namespace
{
    const char* const DefaultMessage1 = "Ahoy there fancy pants. Select an option and";
    const char* const DefaultMessage2 = "I'll tell you a tale about it.";

    // Two panel lines per choice, in choice order.
    const char* const MessageList[CUIStateOptions::NUM_CHOICES * 2] = {
        "This selects the easy difficulty.",
        "Each difficulty has a different item layout.",
        "This selects the medium difficulty.",
        "Each difficulty has a different item layout.",
        "This selects the hard difficulty.",
        "Each difficulty has a different item layout.",
        "This control type uses buttons for",
        "climb, dive, left and right",
        "This control method has buttons for",
        "climb and dive and you must tilt to turn",
        "This is for pros like me...",
        "The plane movement is all controlled by tilting",
        "The dive and climb buttons",
        "will be on the left side of the screen.",
        "The dive and climb buttons",
        "will be on the right side of the screen.",
        "The plane tilts will closely match",
        "your movements.",
        "The plane movement will start past",
        "a tilt point.",
        "The camera is behind the plane",
        "and follows movement exactly.",
        "The camera is a distance away from the plane",
        "with delayed turns.",
    };

    // The values index Rows and also set the height on screen through RowY, so their order must
    // match the order of that table.
    enum ERow
    {
        ROW_DIFFICULTY = 0,
        ROW_CONTROL_TYPE,
        ROW_BUTTON_SIDE,
        ROW_TILT_RESPONSE,
        ROW_CAMERA
    };

    struct TChoice
    {
        int nRow;
        float fCentreX;
        float fWidth;
        int nValue;
        int nSelectedX, nSelectedY;
        int nUnselectedX, nUnselectedY;
    };

    // The position in this table is the choice number used by m_choiceButtons, Rows and
    // MessageList; the value stored in the option is a separate column. In the camera row the two
    // run opposite ways: choice 10 stores 1 and choice 11 stores 0.
    const TChoice Choices[CUIStateOptions::NUM_CHOICES] = {
        {ROW_DIFFICULTY, 204.0f, 88.0f, 0, 688, 590, 600, 590},
        {ROW_DIFFICULTY, 296.0f, 88.0f, 1, 688, 566, 600, 566},
        {ROW_DIFFICULTY, 388.0f, 88.0f, 2, 688, 542, 600, 542},
        {ROW_CONTROL_TYPE, 204.0f, 88.0f, 0, 688, 518, 600, 518},
        {ROW_CONTROL_TYPE, 296.0f, 88.0f, 1, 688, 494, 600, 494},
        {ROW_CONTROL_TYPE, 388.0f, 88.0f, 2, 688, 470, 600, 470},
        {ROW_BUTTON_SIDE, 227.0f, 134.0f, 0, 734, 446, 600, 446},
        {ROW_BUTTON_SIDE, 364.0f, 134.0f, 1, 734, 422, 600, 422},
        {ROW_TILT_RESPONSE, 227.0f, 134.0f, 0, 248, 366, 248, 390},
        {ROW_TILT_RESPONSE, 364.0f, 134.0f, 1, 248, 318, 248, 342},
        {ROW_CAMERA, 227.0f, 134.0f, 1, 248, 270, 248, 294},
        {ROW_CAMERA, 365.0f, 134.0f, 0, 248, 222, 248, 246},
    };

    const float CHOICE_HEIGHT = 24.0f;

    // The choices of each row in the order their clicks are tested: the
    // camera row tests its right button (value 0) first.
    const int MAX_ROW_CHOICES = 3;
    struct TRow
    {
        int nCount;
        int nChoices[MAX_ROW_CHOICES];
        // A pointer to member lets the same code read or write whichever option the row stands
        // for, as gGameOptions.*pField.
        int TGameOptions::*pField;
        float fLabelWidth;
        float fLabelX;
        int nLabelAtlasY;
    };

    // Rows of two choices fill the third place with -1, which is no button index; nCount keeps the
    // loops from reaching it.
    const TRow Rows[CUIStateOptions::NUM_ROWS] = {
        {3, {0, 1, 2}, &TGameOptions::nDifficulty, 88.0f, 96.0f, 398},
        {3, {3, 4, 5}, &TGameOptions::nControlType, 88.0f, 96.0f, 382},
        {2, {6, 7, -1}, &TGameOptions::nButtonSide, 72.0f, 88.0f, 366},
        {2, {8, 9, -1}, &TGameOptions::nTiltResponse, 48.0f, 76.0f, 350},
        {2, {11, 10, -1}, &TGameOptions::nCameraType, 72.0f, 88.0f, 334},
    };

    float RowY(int row)
    {
        // Rows go down the screen in steps of 34, from 232 for row 0 to 96 for row 4; the bars are
        // 32 high, which leaves a gap of 2.
        return 232.0f - 34.0f * static_cast<float>(row);
    }

    // Writes one option and its mirror outside gGameOptions, if it has one.
    void WriteOption(int row, int value)
    {
        // The main game screen picks its control profile by gGameInput, not by gGameOptions, so
        // setting the field alone would not reach it. Writing through here keeps both copies
        // equal, also when old values are put back.
        gGameOptions.*Rows[row].pField = value;
        if (row == ROW_CONTROL_TYPE)
            gGameInput.nControlType = value;
        else if (row == ROW_CAMERA)
            cam::gGameCamera.m_nCameraType = value;
    }
}

CUIStateOptions::CUIStateOptions(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_nOldDifficulty(0), m_nOldControlType(0), m_nOldButtonSide(0),
      m_nOldTiltResponse(0), m_nOldCameraType(0)
{
}

CUIStateOptions::~CUIStateOptions() = default;

void CUIStateOptions::Enter()
{
    ClearTouchState();
    Furniture().Layout(88.0f, 0, 302, DefaultMessage1, DefaultMessage2);
    for (int r = 0; r < NUM_ROWS; ++r)
    {
        LayoutWidget(m_rowBars[r], 390.0f, 32.0f, 240.0f, RowY(r), 634, 244);
        SetOverlayDrawState(m_rowBars[r]);
        LayoutWidget(m_rowLabels[r], Rows[r].fLabelWidth, 16.0f, Rows[r].fLabelX, RowY(r), 160,
                     Rows[r].nLabelAtlasY);
        EnableBlending(m_rowLabels[r]);
    }
    LayoutChoices();

    // This screen's arrows are its own.
    SetupStripArrow(m_backArrow, 24.0f, 64.0f, 20.0f, 464, 96, 608, 96);
    SetupStripArrow(m_forwardArrow, 24.0f, 72.0f, 460.0f, 440, 0, 584, 0);

    // Taken before any click can change an option; RestoreOldOptions depends on these five.
    m_nOldDifficulty = gGameOptions.nDifficulty;
    m_nOldControlType = gGameOptions.nControlType;
    m_nOldButtonSide = gGameOptions.nButtonSide;
    m_nOldTiltResponse = gGameOptions.nTiltResponse;
    m_nOldCameraType = gGameOptions.nCameraType;

    ShowCurrentOptions();
}

void CUIStateOptions::Exit()
{
}

bool CUIStateOptions::TransitionIn()
{
    return false;
}

bool CUIStateOptions::TransitionOut()
{
    return false;
}

void CUIStateOptions::Update(float dt)
{
    CSelectionFurniture furniture = Furniture();
    furniture.UpdateHeader(dt);
    for (ui::CUIStaticImage& bar : m_rowBars)
        bar.Update(dt);
    for (ui::CUIStaticImage& label : m_rowLabels)
        label.Update(dt);
    for (ui::CUIButton& button : m_choiceButtons)
        button.Update(dt);
    furniture.UpdatePanelAndStrips(dt);

    // The rows come before the strips, so a choice clicked in the same frame as a strip is still
    // undone by back or saved by forward. With clicks in two rows both are applied, and the later
    // row's lines stay in the panel.
    for (int r = 0; r < NUM_ROWS; ++r)
        ApplyRow(r);

    switch (furniture.CheckStrips())
    {
    case CSelectionFurniture::STRIP_BACK:
        // This screen writes the file only on the forward path, so undoing the live values is
        // enough here.
        RestoreOldOptions();
        PlaySound(GameSounds::SOUND_MENU_BACK);
        CSelectionFurniture::ReplaceScreen<CUIStateMainMenu>(*this);
        return;
    case CSelectionFurniture::STRIP_FORWARD:
        // A file that cannot be written leaves the new values live for this
        // run; the player is told on the console rather than not at all.
        if (SaveFlitwingOptions() != 0)
            std::fprintf(stderr, "Flitwing: the options file could not be written\n");
        PlaySound(GameSounds::SOUND_MENU_FWD);
        CSelectionFurniture::ReplaceScreen<CUIStateMainMenu>(*this);
        return;
    case CSelectionFurniture::STRIP_NONE:
        break;
    }
}

void CUIStateOptions::Draw()
{
    CSelectionFurniture furniture = Furniture();
    furniture.DrawHeader();
    for (ui::CUIStaticImage& bar : m_rowBars)
        bar.Draw();
    for (ui::CUIStaticImage& label : m_rowLabels)
        label.Draw();
    for (ui::CUIButton& button : m_choiceButtons)
        button.Draw();
    furniture.DrawPanelAndStrips();
}

CSelectionFurniture CUIStateOptions::Furniture()
{
    // The options screen has no page marker.
    return CSelectionFurniture(m_headerBar, m_title, m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow,
                               m_bottomPanel, m_panelIcon, m_panelLine1, m_panelLine2, nullptr);
}

void CUIStateOptions::LayoutChoices()
{
    for (int k = 0; k < NUM_CHOICES; ++k)
    {
        ui::CUIButton& button = m_choiceButtons[k];
        const TChoice& choice = Choices[k];
        const float y = RowY(choice.nRow);
        const int width = static_cast<int>(choice.fWidth);
        // Selected is the normal look, not selected the disabled one.
        CSelectionFurniture::LayoutChoice(button, choice.fWidth, CHOICE_HEIGHT, choice.fCentreX, y,
                                          choice.nSelectedX, choice.nSelectedY);
        SetLook(button, ui::GUI_STATE_DISABLED, choice.nUnselectedX, choice.nUnselectedY, width,
                static_cast<int>(CHOICE_HEIGHT));
    }
}

void CUIStateOptions::ShowCurrentOptions()
{
    for (int k = 0; k < NUM_CHOICES; ++k)
    {
        const TChoice& choice = Choices[k];
        // Only switches choices on, so the others must already be off when this runs. A stored
        // value that no choice of the row has, such as 3 for the difficulty, lights none.
        if (gGameOptions.*Rows[choice.nRow].pField == choice.nValue)
            m_choiceButtons[k].m_bEnabled = true;
    }
}

void CUIStateOptions::ApplyRow(int row)
{
    const TRow& rowInfo = Rows[row];
    for (int i = 0; i < rowInfo.nCount; ++i)
    {
        // The order in nChoices settles a tie: if both camera buttons are clicked in one frame, 11
        // is met first, its value 0 is stored and the return skips 10.
        const int clicked = rowInfo.nChoices[i];
        if (!m_choiceButtons[clicked].m_bClicked)
            continue;
        // Rewrites the flags of the whole row, so that one choice remains lit whatever was lit
        // before.
        for (int j = 0; j < rowInfo.nCount; ++j)
            m_choiceButtons[rowInfo.nChoices[j]].m_bEnabled = rowInfo.nChoices[j] == clicked;
        WriteOption(row, Choices[clicked].nValue);
        // For choice 10 this shows entries 20 and 21, by choice number and not by the stored value
        // 1.
        Furniture().ShowLines(MessageList[2 * clicked], MessageList[2 * clicked + 1]);
        PlaySound(GameSounds::SOUND_MENU_CLICK);
        return;
    }
}

void CUIStateOptions::RestoreOldOptions()
{
    // Writes all five, changed or not, through WriteOption so that the copies of control type and
    // camera type go back as well.
    WriteOption(ROW_DIFFICULTY, m_nOldDifficulty);
    WriteOption(ROW_CONTROL_TYPE, m_nOldControlType);
    WriteOption(ROW_BUTTON_SIDE, m_nOldButtonSide);
    WriteOption(ROW_TILT_RESPONSE, m_nOldTiltResponse);
    WriteOption(ROW_CAMERA, m_nOldCameraType);
}
