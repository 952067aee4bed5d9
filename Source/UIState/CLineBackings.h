#ifndef SOURCE_UISTATE_CLINEBACKINGS_H
#define SOURCE_UISTATE_CLINEBACKINGS_H

#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"

// Dark bands behind lines of text drawn straight over the sky, so that they
// read over the brightest cloud: one band behind each run of lines that are
// not blank and lie close enough for their bands to touch, as wide as the
// run's widest line. The bands are a flat picture of the UI atlas.
class CLineBackings
{
public:
    static const int MAX_BANDS = 9;

    CLineBackings();

    // Lays the bands out behind `lines`, given top to bottom, each placed by
    // its SetText. A line of spaces only gets no band.
    void Layout(const ui::CUIStaticText* lines, int count);
    void Draw();

    int m_nBands;
    ui::CUIStaticImage m_bands[MAX_BANDS];

private:
    struct TBox
    {
        float fLeft, fRight, fBottom, fTop;
    };

    static bool IsBlank(const ui::CUIStaticText& line);
    // The box of a line's glyphs and shadow, with a margin.
    static TBox LineBox(const ui::CUIStaticText& line);
    void AddBand(const TBox& box);
};

#endif
