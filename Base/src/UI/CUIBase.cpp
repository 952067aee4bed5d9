/*
 * Holds the state shared by textured UI rectangles and the steps to draw one with the
 * fixed-function pipeline. Each look (normal, disabled, pressed) has its own four texture
 * coordinates in m_stateUV; the Select methods copy one set into m_currentUV, which DrawQuad
 * reads. Draw and Update are empty here. A draw needs BeginDraw before DrawQuad, with BindForDraw
 * and ApplyDrawModes setting the texture and modes, then EndDraw and RestoreDrawState to put the
 * shared GL state back.
 */
#include "UI/CUIBase.h"

#include <GLES/gl.h>

#include "Core/NoName.h"
#include "Render/COpenGLES.h"
#include "Render/Quad.h"

namespace ui
{
    // Texture coordinates go to GL straight from m_currentUV.
    static_assert(sizeof(math::CVector2D) == 2 * sizeof(float), "CVector2D must be two packed floats");

    namespace
    {
        using core::NO_NAME;

        TColour MakeColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        {
            TColour colour;
            colour.r = r;
            colour.g = g;
            colour.b = b;
            colour.a = a;
            return colour;
        }

        // Bottom left, bottom right, top left, top right: the triangle strip.
        void SetWholeTexture(math::CVector2D* corners)
        {
            corners[0] = math::CVector2D(0.0f, 0.0f);
            corners[1] = math::CVector2D(1.0f, 0.0f);
            corners[2] = math::CVector2D(0.0f, 1.0f);
            corners[3] = math::CVector2D(1.0f, 1.0f);
        }

        // The state serves as an index into m_stateUV and as a shift count, so both callers ignore
        // values outside this range.
        bool IsValidState(EGUIObjectState state)
        {
            return state >= GUI_STATE_NORMAL && state <= GUI_STATE_PRESSED;
        }
    }

    CUIBase::CUIBase()
        : m_bVisible(true),
          m_bEnabled(true),
          m_nStateFlags(1),
          m_position(0.0f, 0.0f),
          m_colourNormal(MakeColour(255, 255, 255, 255)),
          m_colourDisabled(MakeColour(0, 0, 0, 255)),
          m_colourHeld(MakeColour(255, 255, 255, 255)),
          m_size(1.0f, 1.0f),
          m_bTouched(false),
          m_bPressed(false),
          m_fHoldTime(0.0f),
          m_nBaseTexture(NO_NAME),
          m_bDepthWrite(true),
          m_nDepthFunc(GL_LESS),
          m_bBlend(false),
          m_nBlendSrc(GL_SRC_ALPHA),
          m_nBlendDst(GL_ONE_MINUS_SRC_ALPHA),
          m_bAlphaTest(false),
          m_nAlphaFunc(GL_GREATER),
          m_fAlphaRef(0.0f)
    {
        // Until SetTextureUVOffset is called for a state, that state shows the whole texture.
        SetWholeTexture(m_currentUV);
        for (int state = 0; state < NUM_STATES; ++state)
            SetWholeTexture(m_stateUV[state]);
    }

    CUIBase::~CUIBase() = default;

    void CUIBase::Draw()
    {
    }

    void CUIBase::Update(float)
    {
    }

    void CUIBase::SetBaseTexture(unsigned int texture)
    {
        m_nBaseTexture = texture;
    }

    // Records the state's rectangle in the atlas, marks the state as having one in m_nStateFlags
    // and shows it at once. After several calls the last state set is therefore the current one,
    // until a Select method or SetCurrentUVCoords picks another.
    void CUIBase::SetTextureUVOffset(EGUIObjectState state, int x, int y, int width, int height, int textureWidth,
                                     int textureHeight)
    {
        if (!IsValidState(state))
            return;
        renderer::SetAtlasQuadUV(m_stateUV[state], x, y, width, height, textureWidth, textureHeight);
        m_nStateFlags |= 1 << state;
        SetCurrentUVCoords(state);
    }

    void CUIBase::SetCurrentUVCoords(EGUIObjectState state)
    {
        if (!IsValidState(state))
            return;
        for (int corner = 0; corner < NUM_CORNERS; ++corner)
            m_currentUV[corner] = m_stateUV[state][corner];
    }

    void CUIBase::SetDepthMode(bool write, unsigned int func)
    {
        m_bDepthWrite = write;
        m_nDepthFunc = func;
    }

    void CUIBase::SetBlendMode(bool enable, unsigned int src, unsigned int dst)
    {
        m_bBlend = enable;
        m_nBlendSrc = src;
        m_nBlendDst = dst;
    }

    // Changes the look only if the wanted state has its flag set; otherwise the current
    // coordinates stay as they are.
    void CUIBase::SelectEnabledLook()
    {
        if (m_bEnabled && (m_nStateFlags & (1 << GUI_STATE_NORMAL)) != 0)
            SetCurrentUVCoords(GUI_STATE_NORMAL);
        else if (!m_bEnabled && (m_nStateFlags & (1 << GUI_STATE_DISABLED)) != 0)
            SetCurrentUVCoords(GUI_STATE_DISABLED);
    }

    void CUIBase::SelectStaticLook(bool highlight)
    {
        if ((m_nStateFlags & (1 << GUI_STATE_NORMAL)) == 0)
            return;
        // Unlike SelectEnabledLook, this takes the disabled state without testing its flag; if it
        // was never set, the constructor's whole-texture coordinates are used.
        SetCurrentUVCoords(m_bEnabled ? GUI_STATE_NORMAL : GUI_STATE_DISABLED);
        // Runs last so that the pressed look replaces the one just chosen.
        if (highlight && (m_nStateFlags & (1 << GUI_STATE_PRESSED)) != 0)
            SetCurrentUVCoords(GUI_STATE_PRESSED);
    }

    void CUIBase::BeginDraw()
    {
        // Client arrays, not whatever buffer object a mesh left bound; the
        // tint comes from glColor, so no colour array may be left on.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // The texture coordinate array belongs to the active client unit, so unit 0 is picked
        // before that array is enabled and before DrawQuad sets its pointer.
        glClientActiveTexture(GL_TEXTURE0);
        glDisableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    void CUIBase::EndDraw()
    {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    // With a texture, GL_MODULATE multiplies it by the colour given to DrawQuad; without one, unit
    // 0 is turned off and the quad is drawn in that plain colour.
    void CUIBase::BindForDraw() const
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        if (m_nBaseTexture != NO_NAME)
        {
            gl->BindTexture(m_nBaseTexture);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        }
        else
        {
            gl->DisableUnitTexture(0);
        }
    }

    // Depth settings come from the arguments, not from m_bDepthWrite and m_nDepthFunc, so a caller
    // can override them for one draw; blending and alpha test come from the members.
    void CUIBase::ApplyDrawModes(bool depthWrite, unsigned int depthFunc) const
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        gl->DepthMode(depthWrite, depthFunc);
        gl->BlendMode(m_bBlend, m_nBlendSrc, m_nBlendDst);
        gl->AlphaMode(m_bAlphaTest, m_nAlphaFunc, m_fAlphaRef);
    }

    // m_position is the centre of the quad: a size of 100 x 40 at (200, 50) covers x from 150 to
    // 250 and y from 30 to 70.
    void CUIBase::DrawQuad(const TColour& colour) const
    {
        const float halfWidth = m_size.x * 0.5f;
        const float halfHeight = m_size.y * 0.5f;
        // Same corner order as SetWholeTexture, so each vertex meets its own texture coordinate.
        const GLfloat corners[NUM_CORNERS * 2] = {
            -halfWidth, -halfHeight, halfWidth, -halfHeight, -halfWidth, halfHeight, halfWidth, halfHeight,
        };
        glColor4ub(colour.r, colour.g, colour.b, colour.a);
        glPushMatrix();
        glTranslatef(m_position.x, m_position.y, 1.0f);
        // The pointer is to a local array, which works because glDrawArrays reads it before this
        // method returns. It needs buffer 0 bound, as BeginDraw does; otherwise GL would take the
        // address as an offset into the bound buffer.
        glVertexPointer(2, GL_FLOAT, 0, corners);
        glTexCoordPointer(2, GL_FLOAT, 0, &m_currentUV[0].x);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, NUM_CORNERS);
        glPopMatrix();
    }

    // These are the same values the constructor gives the members, so code drawing afterwards
    // finds depth writes on and blending and alpha test off.
    void CUIBase::RestoreDrawState()
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        gl->DepthMode(true, GL_LESS);
        gl->BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl->AlphaMode(false, GL_GREATER, 0.0f);
    }
}
