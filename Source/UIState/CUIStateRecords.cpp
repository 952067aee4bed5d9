/*
 * Shows the saved records for one location and one scored mode at the current difficulty, and
 * supplies the table rows as a class of their own, TRecordTableRows. A tap on a location or table
 * button changes the selection, and FillRows then looks up the matching table in gSaveData and
 * hands it to the rows. Saved values are checked before they are used as an index or shown as
 * text. SelectLocation and SelectTable only change the selection, so FillRows must follow them.
 */
#include "UIState/CUIStateRecords.h"

#include <cstdio>

#include "Loaders/GameTextures.h"
#include "SaveData.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/SelectionFurniture.h"

// Each row is an atlas rectangle, given as x, y, width and height, and the row index is the pilot
// number.
const int PlimmetIconsSmall[PILOT_COUNT][4] = {
    {48, 944, 48, 32},  {96, 944, 48, 32},  {144, 944, 48, 32},
    {192, 944, 48, 32}, {240, 944, 48, 32}, {288, 944, 48, 32},
};

// Indexed by plane number. The third picture lies below the second, at y 944 + 32 = 976, so the
// positions cannot be worked out from the index alone.
const int AircraftIcons[PLANE_COUNT][4] = {
    {336, 944, 48, 32},
    {384, 944, 48, 32},
    {384, 976, 48, 32},
};

namespace
{
    // Counted from the tables themselves, so the range checks follow when a row is added.
    const int NUM_PILOT_ICONS = sizeof(PlimmetIconsSmall) / sizeof(PlimmetIconsSmall[0]);
    const int NUM_PLANE_ICONS = sizeof(AircraftIcons) / sizeof(AircraftIcons[0]);

    const char* const LocationNames[LOCATION_COUNT] = {
        "AFK Airport", "Golden Fence City", "Big Shellfish", "Guillemot Rock", "The Ingary Isles",
    };

    const char* const PlaceLabels[RECORD_PLACES] = {"1st", "2nd", "3rd"};

    // Record table columns shared by every screen that shows a table.
    const float PLACE_X = 96.0f;
    // The columns are centres and meet without gaps, given the widths in Layout: place 72 to 120,
    // name 120 to 200, pilot 200 to 248, plane 248 to 296, score 296 to 408. Widening one means
    // moving its neighbours.
    const float NAME_X = 160.0f;
    const float PILOT_X = 224.0f;
    const float PLANE_X = 272.0f;
    const float SCORE_X = 352.0f;

    // Row centres are 44 apart: a background of 40 and a separator of 4. Row 116 covers 96 to 136,
    // and the separator at 138 covers 136 to 140. Change both lists together.
    const float ROW_HEIGHTS[RECORD_PLACES] = {116.0f, 72.0f, 28.0f};
    const float SEPARATOR_HEIGHTS[CUIStateRecords::NUM_SEPARATORS] = {138.0f, 94.0f, 50.0f, 6.0f};

    // Taking a reference to an array of exactly four ints makes the compiler reject a rectangle of
    // another length.
    void ShowIcon(ui::CUIStaticImage& icon, const int (&rect)[4])
    {
        CUIStateBase::SetLook(icon, ui::GUI_STATE_NORMAL, rect[0], rect[1], rect[2], rect[3]);
    }

    // The upper end is excluded: with a count of 3, the values 0, 1 and 2 pass.
    bool InRange(int value, int count)
    {
        return value >= 0 && value < count;
    }
}

// A pilot number outside the table shows the first icon, so a bad saved value never reads past the
// end.
void TRecordTableRows::ShowPilotIcon(ui::CUIStaticImage& icon, int pilot)
{
    ShowIcon(icon, PlimmetIconsSmall[InRange(pilot, NUM_PILOT_ICONS) ? pilot : 0]);
}

void TRecordTableRows::ShowPlaneIcon(ui::CUIStaticImage& icon, int plane)
{
    ShowIcon(icon, AircraftIcons[InRange(plane, NUM_PLANE_ICONS) ? plane : 0]);
}

void TRecordTableRows::ShowNumber(ui::CUIStaticText& text, int value)
{
    // The longest int, -2147483648, needs 11 characters and a zero byte, so 16 bytes are enough.
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", value);
    text.SetText(buffer);
}

// Null content leaves the widget's text alone, for texts that are filled in later.
void TRecordTableRows::LayoutText(ui::CUIStaticText& text, float width, float height, float centreX, float centreY,
                                  GameFonts::EFonts font, const char* content)
{
    text.m_size = math::CVector2D(width, height);
    text.m_position = math::CVector2D(centreX, centreY);
    text.m_pFont = GameFonts::GetGameFont(font);
    text.m_bHasFont = (text.m_pFont != nullptr);
    if (content != nullptr)
    {
        text.SetText(content);
    }
}

// Places the rows at the given centres. Names and scores get no text yet and both icons start with
// the first picture; ShowEntry supplies the real content.
void TRecordTableRows::Layout(const float rowHeights[RECORD_PLACES])
{
    using GameFonts::FONT_WHITE_18;
    for (int p = 0; p < RECORD_PLACES; ++p)
    {
        LayoutText(m_placeLabels[p], 48.0f, 32.0f, PLACE_X, rowHeights[p], FONT_WHITE_18, PlaceLabels[p]);
        LayoutText(m_names[p], 80.0f, 32.0f, NAME_X, rowHeights[p], FONT_WHITE_18, nullptr);
        LayoutText(m_scores[p], 112.0f, 32.0f, SCORE_X, rowHeights[p], FONT_WHITE_18, nullptr);
        CUIStateBase::LayoutWidget(m_pilotIcons[p], 48.0f, 32.0f, PILOT_X, rowHeights[p], PlimmetIconsSmall[0][0],
                                   PlimmetIconsSmall[0][1]);
        CUIStateBase::EnableBlending(m_pilotIcons[p]);
        CUIStateBase::LayoutWidget(m_planeIcons[p], 48.0f, 32.0f, PLANE_X, rowHeights[p], AircraftIcons[0][0],
                                   AircraftIcons[0][1]);
        CUIStateBase::EnableBlending(m_planeIcons[p]);
    }
}

// The place must be from 0 to RECORD_PLACES - 1; it is not checked.
void TRecordTableRows::ShowEntry(int place, const TRecordEntry& entry)
{
    // The name is three letters and a zero byte; a damaged file may hold
    // anything, so at most three bytes are read and only printable ones
    // shown. An empty name shows a blank rather than keeping the text of
    // whatever table was shown before.
    const int maxLetters = static_cast<int>(sizeof(entry.szName)) - 1;
    // Zeroed in full, and the loop stops one short of the end, so the text is terminated even when
    // the saved name has no zero byte.
    char text[sizeof(entry.szName)] = {};
    int length = 0;
    while (length < maxLetters && entry.szName[length] != '\0')
    {
        // As an unsigned value, byte 0xE9 is 233 and becomes '?', while 0x41 is kept as 'A'.
        const unsigned char c = static_cast<unsigned char>(entry.szName[length]);
        text[length] = (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
        ++length;
    }
    m_names[place].SetText(length > 0 ? text : " ");

    ShowPilotIcon(m_pilotIcons[place], entry.nPilot);
    ShowPlaneIcon(m_planeIcons[place], entry.nPlane);
    ShowNumber(m_scores[place], entry.nScore);
}

// Expects RECORD_PLACES entries in a row, best place first as the labels have it. Null leaves the
// rows showing what they had.
void TRecordTableRows::ShowTable(const TRecordEntry* table)
{
    if (table == nullptr)
    {
        return;
    }
    for (int p = 0; p < RECORD_PLACES; ++p)
    {
        ShowEntry(p, table[p]);
    }
}

void TRecordTableRows::Update(float dt)
{
    UpdateWidgets(m_placeLabels, dt);
    UpdateWidgets(m_names, dt);
    UpdateWidgets(m_scores, dt);
    UpdateWidgets(m_pilotIcons, dt);
    UpdateWidgets(m_planeIcons, dt);
}

void TRecordTableRows::Draw()
{
    DrawWidgets(m_placeLabels);
    DrawWidgets(m_names);
    DrawWidgets(m_scores);
    DrawWidgets(m_pilotIcons);
    DrawWidgets(m_planeIcons);
}

// Free flight keeps no records, so the first index counts from the rings mode, which is 0 there.
// The result points into gSaveData itself: the caller must not free it, and writing through it
// changes the saved data in memory. Any index out of range gives null.
TRecordEntry* CUIStateRecords::FindRecordTable(int mode, int difficulty, int location)
{
    if (!InRange(mode - GAME_MODE_RINGS, SCORED_MODE_COUNT) || !InRange(difficulty, DIFFICULTY_COUNT) ||
        !InRange(location, LOCATION_COUNT))
    {
        return nullptr;
    }
    return gSaveData.records[mode - GAME_MODE_RINGS][difficulty][location];
}

CUIStateRecords::CUIStateRecords(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_nLocation(0), m_nTable(0)
{
}

CUIStateRecords::~CUIStateRecords() = default;

void CUIStateRecords::Enter()
{
    ClearTouchState();
    // Each visit starts again at the first location and the first table.
    m_nLocation = 0;
    m_nTable = 0;

    SetupHeaderBar(m_headerBar);
    // All titles share one place on the screen, and Draw shows the one for the current difficulty.
    // Their atlas rows are 386, 358 and 330.
    for (int d = 0; d < DIFFICULTY_COUNT; ++d)
    {
        // Easy, medium and hard lie one above the other in the atlas.
        LayoutWidget(m_titles[d], 160.0f, 28.0f, 240.0f, 302.0f, 0, 386 - 28 * d, 160, 28);
        EnableBlending(m_titles[d]);
    }
    for (int k = 0; k < LOCATION_COUNT; ++k)
    {
        // Centres run 82, 161, 240, 319, 398, which puts the third button at the middle, 240.
        // Buttons 76 wide leave a gap of 3.
        const float x = 82.0f + 79.0f * static_cast<float>(k);
        CSelectionFurniture::LayoutChoice(m_locationButtons[k], 76.0f, 76.0f, x, 246.0f, 76 * k, 114);
    }
    for (int j = 0; j < SCORED_MODE_COUNT; ++j)
    {
        ui::CUIButton& button = m_tableButtons[j];
        // The step equals the width, so neighbouring buttons touch: the first is centred at 128
        // and the second at 240.
        const float x = 128.0f + 112.0f * static_cast<float>(j);
        LayoutWidget(button, 112.0f, 32.0f, x, 156.0f, 112 * j, 82, 112, 32);
        // The disabled look has its own atlas row at y 50, directly next to the row at 82, since
        // the pictures are 32 high.
        SetLook(button, ui::GUI_STATE_DISABLED, 112 * j, 50, 112, 32);
        SetHitArea(button, 112.0f, 32.0f, x, 156.0f);
        button.m_bImmediate = false;
    }
    // No text yet; SelectLocation sets it at the end of Enter.
    TRecordTableRows::LayoutText(m_locationName, 0.0f, 0.0f, 240.0f, 190.0f, GameFonts::FONT_WHITE_20, nullptr);
    // Each table has its own set of separators at the same heights, with a different atlas strip:
    // y 1020 for the first, 1016 for the second.
    for (int j = 0; j < SCORED_MODE_COUNT; ++j)
    {
        for (int s = 0; s < NUM_SEPARATORS; ++s)
        {
            LayoutWidget(m_separators[j][s], 392.0f, 4.0f, 240.0f, SEPARATOR_HEIGHTS[s], 336, 1020 - 4 * j, 392, 4);
            EnableBlending(m_separators[j][s]);
        }
    }
    for (int p = 0; p < RECORD_PLACES; ++p)
    {
        LayoutWidget(m_rowBackgrounds[p], 392.0f, 40.0f, 240.0f, ROW_HEIGHTS[p], 0, 10, 392, 40);
        SetOverlayDrawState(m_rowBackgrounds[p]);
    }
    m_rows.Layout(ROW_HEIGHTS);
    SetupBackStrip(m_backStrip);
    SetupBackArrow(m_backArrow);
    // Only a picture: it gets no hit area, and Update looks for no tap on it.
    LayoutWidget(m_rightStrip, 40.0f, 320.0f, 460.0f, 160.0f, 560, 294, 40, 320);
    EnableBlending(m_rightStrip);

    // These come after the layout because they change widgets set up above, and FillRows comes
    // last because it reads both selections.
    SelectLocation(0);
    SelectTable(0);
    FillRows();
}

void CUIStateRecords::Exit()
{
}

bool CUIStateRecords::TransitionIn()
{
    return false;
}

bool CUIStateRecords::TransitionOut()
{
    return false;
}

// The location must be a valid index into LocationNames. The rows keep the old table until
// FillRows runs.
void CUIStateRecords::SelectLocation(int location)
{
    CSelectionFurniture::SelectOnly(m_locationButtons, LOCATION_COUNT, location);
    m_locationName.SetText(LocationNames[location]);
    m_nLocation = location;
}

// Takes an index among the scored modes, not a game mode value. Draw also uses it to choose the
// separators.
void CUIStateRecords::SelectTable(int table)
{
    CSelectionFurniture::SelectOnly(m_tableButtons, SCORED_MODE_COUNT, table);
    m_nTable = table;
}

// Turns the table index back into a game mode, so table 0 is the rings mode. If the difficulty is
// out of range the lookup gives null and the rows stay unchanged.
void CUIStateRecords::FillRows()
{
    m_rows.ShowTable(FindRecordTable(m_nTable + GAME_MODE_RINGS, gGameOptions.nDifficulty, m_nLocation));
}

void CUIStateRecords::Update(float dt)
{
    m_headerBar.Update(dt);
    UpdateWidgets(m_titles, dt);
    UpdateWidgets(m_locationButtons, dt);
    UpdateWidgets(m_tableButtons, dt);
    m_locationName.Update(dt);
    UpdateWidgets(m_separators, dt);
    UpdateWidgets(m_rowBackgrounds, dt);
    m_rows.Update(dt);
    m_backStrip.Update(dt);
    m_backArrow.Update(dt);
    m_rightStrip.Update(dt);

    // Collects both kinds of tap, so a location and a table chosen in the same frame lead to one
    // refill, with both selections already in place.
    bool updateTables = false;
    const int location = CSelectionFurniture::FirstClicked(m_locationButtons, LOCATION_COUNT);
    if (location != -1)
    {
        SelectLocation(location);
        updateTables = true;
        PlaySound(GameSounds::SOUND_MENU_CLICK);
    }
    const int table = CSelectionFurniture::FirstClicked(m_tableButtons, SCORED_MODE_COUNT);
    if (table != -1)
    {
        SelectTable(table);
        updateTables = true;
        PlaySound(GameSounds::SOUND_MENU_CLICK);
    }
    if (updateTables)
    {
        FillRows();
    }

    // Set after the arrow's own Update, so the highlight is in place when the frame is drawn.
    if (m_backStrip.m_bArmed)
    {
        m_backArrow.m_bHighlight = true;
    }
    if (m_backStrip.m_bClicked && m_pManager != nullptr)
    {
        PlaySound(GameSounds::SOUND_MENU_BACK);
        // A local reference, so the call does not depend on a member of the screen it is about to
        // delete.
        CStateManager& manager = *m_pManager;
        manager.ChangeState(new CUIStateMainMenu(manager)); // deletes this screen
        return;
    }
}

void CUIStateRecords::Draw()
{
    m_headerBar.Draw();
    // A difficulty out of range shows no title instead of reading past the array.
    if (InRange(gGameOptions.nDifficulty, DIFFICULTY_COUNT))
    {
        m_titles[gGameOptions.nDifficulty].Draw();
    }
    DrawWidgets(m_locationButtons);
    DrawWidgets(m_tableButtons);
    m_locationName.Draw();
    // Only the set of the selected table is drawn, as all sets lie in the same place.
    DrawWidgets(m_separators[m_nTable]);
    DrawWidgets(m_rowBackgrounds);
    // Drawn after the backgrounds so that texts and icons lie on top of them.
    m_rows.Draw();
    m_backStrip.Draw();
    m_backArrow.Draw();
    m_rightStrip.Draw();
}
