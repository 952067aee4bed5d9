#include "UIState/CLineBackings.h"

#include <algorithm>
#include <cstring>

#include "UIState/CUIStateBase.h"

namespace
{
    // The flat backing picture in the UI atlas.
    const int BACKING_ATLAS_X = 680;
    const int BACKING_ATLAS_Y = 0;
    const int BACKING_ATLAS_SIZE = 16;

    // The band around the baseline, in character heights: descenders and
    // the shadow reach about a quarter below it, ascenders four fifths
    // above it, and the band a little farther.
    const float BELOW_BASELINE = 0.35f;
    const float ABOVE_BASELINE = 0.85f;
    const float SIDE_MARGIN = 6.0f;
}

CLineBackings::CLineBackings() : m_nBands(0)
{
}

bool CLineBackings::IsBlank(const ui::CUIStaticText& line)
{
    const std::size_t spaces = std::strspn(line.m_szText, " ");
    return line.m_nTextLength <= 0 || spaces >= static_cast<std::size_t>(line.m_nTextLength) ||
           line.m_halfExtents.x <= 0.0f;
}

CLineBackings::TBox CLineBackings::LineBox(const ui::CUIStaticText& line)
{
    const float height = 2.0f * line.m_halfExtents.y;
    const float baseline = line.m_drawPosition.y;
    return TBox{line.m_drawPosition.x - SIDE_MARGIN, line.m_drawPosition.x + 2.0f * line.m_halfExtents.x + SIDE_MARGIN,
                baseline - BELOW_BASELINE * height, baseline + ABOVE_BASELINE * height};
}

void CLineBackings::Layout(const ui::CUIStaticText* lines, int count)
{
    m_nBands = 0;
    bool open = false;
    TBox run{};
    for (int k = 0; k < count; ++k)
    {
        if (IsBlank(lines[k]))
            continue;
        const TBox box = LineBox(lines[k]);
        // Bands that would touch or overlap become one, so no strip of the
        // sky shows between them and no overlap is darker than the rest.
        if (open && box.fTop >= run.fBottom)
        {
            run = TBox{std::min(run.fLeft, box.fLeft), std::max(run.fRight, box.fRight),
                       std::min(run.fBottom, box.fBottom), std::max(run.fTop, box.fTop)};
            continue;
        }
        if (open)
            AddBand(run);
        run = box;
        open = true;
    }
    if (open)
        AddBand(run);
}

void CLineBackings::AddBand(const TBox& box)
{
    if (m_nBands >= MAX_BANDS)
        return;
    ui::CUIStaticImage& band = m_bands[m_nBands++];
    CUIStateBase::LayoutWidget(band, box.fRight - box.fLeft, box.fTop - box.fBottom, 0.5f * (box.fLeft + box.fRight),
                               0.5f * (box.fBottom + box.fTop), BACKING_ATLAS_X, BACKING_ATLAS_Y, BACKING_ATLAS_SIZE,
                               BACKING_ATLAS_SIZE);
    CUIStateBase::SetOverlayDrawState(band);
}

void CLineBackings::Draw()
{
    for (int b = 0; b < m_nBands; ++b)
        m_bands[b].Draw();
}
