#ifndef SOURCE_UISTATE_CUISTATERECORDS_H
#define SOURCE_UISTATE_CUISTATERECORDS_H

#include <cstddef>

#include "GameChoices.h"
#include "Loaders/GameFonts.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"

struct TRecordEntry;

// The atlas rectangles {x, y, width, height} of the small pilot and plane
// icons of every record table.
extern const int PlimmetIconsSmall[PILOT_COUNT][4];
extern const int AircraftIcons[PLANE_COUNT][4];

// The three rows of a top-three record table, first place first: the place
// labels, names, scores, pilot icons and plane icons, in the columns every
// table screen shares.
struct TRecordTableRows
{
    // Lays out the rows at the given heights: place labels "1st" to "3rd",
    // names and scores (texts are the caller's) and both icon columns
    // showing row 0 of their tables.
    void Layout(const float rowHeights[RECORD_PLACES]);
    // Row place (0..2) shows the stored entry: its name (at most three
    // characters of its four bytes; a blank for an empty one), its icons and
    // its score with "%d".
    void ShowEntry(int place, const TRecordEntry& entry);
    // All three rows from a table; nothing for a null table.
    void ShowTable(const TRecordEntry* table);
    void Update(float dt);
    // Labels, names, scores, pilot icons, plane icons.
    void Draw();

    // The icon of pilot (0..5) or plane (0..2) as the normal look; an index
    // out of range, from a damaged records file, gives the first row.
    static void ShowPilotIcon(ui::CUIStaticImage& icon, int pilot);
    static void ShowPlaneIcon(ui::CUIStaticImage& icon, int plane);
    // A number with "%d".
    static void ShowNumber(ui::CUIStaticText& text, int value);
    // A centred text: size, centre and font first, then the text (if any),
    // so the text is placed on its centre.
    static void LayoutText(ui::CUIStaticText& text, float width, float height, float centreX, float centreY,
                           GameFonts::EFonts font, const char* content);

    ui::CUIStaticText m_placeLabels[RECORD_PLACES];
    ui::CUIStaticText m_names[RECORD_PLACES];
    ui::CUIStaticText m_scores[RECORD_PLACES];
    ui::CUIStaticImage m_pilotIcons[RECORD_PLACES];
    ui::CUIStaticImage m_planeIcons[RECORD_PLACES];
};

// Update or draw every widget of an array, in order.
template <typename Widget, std::size_t N>
void UpdateWidgets(Widget (&widgets)[N], float dt)
{
    for (Widget& widget : widgets)
    {
        widget.Update(dt);
    }
}

// Every widget of a table of rows, row by row.
template <typename Widget, std::size_t N, std::size_t M>
void UpdateWidgets(Widget (&rows)[N][M], float dt)
{
    for (Widget(&row)[M] : rows)
    {
        UpdateWidgets(row, dt);
    }
}

template <typename Widget, std::size_t N>
void DrawWidgets(Widget (&widgets)[N])
{
    for (Widget& widget : widgets)
    {
        widget.Draw();
    }
}

// One top-three record table at the current difficulty, chosen by five
// location buttons and three table buttons (rings, balloons, coins). It only
// reads the in-memory records; its back strip returns to the main menu.
class CUIStateRecords : public CUIStateBase, public IState
{
public:
    static const int NUM_SEPARATORS = 4;

    explicit CUIStateRecords(CStateManager& manager);
    ~CUIStateRecords() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // The record table (three places) of a scored mode (1..3) at a
    // difficulty and location, or null when any of them is out of range.
    static TRecordEntry* FindRecordTable(int mode, int difficulty, int location);

    int m_nLocation;
    int m_nTable;

    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_titles[DIFFICULTY_COUNT];
    ui::CUIButton m_locationButtons[LOCATION_COUNT];
    ui::CUIButton m_tableButtons[SCORED_MODE_COUNT];
    ui::CUIStaticText m_locationName;
    // [table][line]: lines at 138, 94, 50 and 6.
    ui::CUIStaticImage m_separators[SCORED_MODE_COUNT][NUM_SEPARATORS];
    ui::CUIStaticImage m_rowBackgrounds[RECORD_PLACES];
    TRecordTableRows m_rows;
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIStaticImage m_rightStrip;

private:
    void FillRows();
    void SelectLocation(int location);
    void SelectTable(int table);
};

#endif
