#include "UI/CUIStaticImage.h"

namespace ui
{
    CUIStaticImage::CUIStaticImage() : m_bHighlight(false)
    {
    }

    CUIStaticImage::~CUIStaticImage() = default;

    void CUIStaticImage::Update(float)
    {
        SelectStaticLook(m_bHighlight);
    }

    void CUIStaticImage::Draw()
    {
        // Drawn whether visible or not: the owner decides what it shows.
        BeginDraw();
        BindForDraw();
        ApplyDrawModes(m_bDepthWrite, m_nDepthFunc);
        DrawQuad(m_colourNormal);
        RestoreDrawState();
        EndDraw();
    }
}
