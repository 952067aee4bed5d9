#include "UI/CUIStaticImage.h"

#include "Render/COpenGLES.h"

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
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        BeginDraw();
        BindForDraw();
        gl->DepthMode(m_bDepthWrite, m_nDepthFunc);
        gl->BlendMode(m_bBlend, m_nBlendSrc, m_nBlendDst);
        gl->AlphaMode(m_bAlphaTest, m_nAlphaFunc, m_fAlphaRef);
        DrawQuad(m_colourNormal);
        RestoreDrawState();
        EndDraw();
    }
}
