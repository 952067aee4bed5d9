#ifndef BASE_UI_CUIBASE_H
#define BASE_UI_CUIBASE_H

#include <cstdint>

#include "Math/CVector.h"

namespace ui
{
    // The three looks whose texture coordinates a widget keeps.
    enum EGUIObjectState
    {
        GUI_STATE_NORMAL = 0,
        GUI_STATE_DISABLED = 1,
        GUI_STATE_PRESSED = 2
    };

    // A widget tint: red, green, blue, alpha, one byte each.
    struct TColour
    {
        std::uint8_t r;
        std::uint8_t g;
        std::uint8_t b;
        std::uint8_t a;
    };

    // A textured quad of the 480x320 UI space placed by its centre, with the
    // texture coordinates of three looks, tints and the GL state it draws
    // with. Owners lay widgets out by writing the public members; only the
    // texture, the atlas rectangles and the depth and blend state go through
    // setters.
    class CUIBase
    {
    public:
        static const int NUM_STATES = 3;
        static const int NUM_CORNERS = 4;

        CUIBase();
        virtual ~CUIBase();

        // The base versions do nothing.
        virtual void Draw();
        virtual void Update(float dt);

        // The GL texture drawn (an atlas from the texture registry).
        void SetBaseTexture(unsigned int texture);
        // Defines a look from a pixel rectangle of the atlas (y counted from
        // the image's bottom edge) and makes that look current at once.
        void SetTextureUVOffset(EGUIObjectState state, int x, int y, int width, int height, int textureWidth,
                                int textureHeight);
        // Copies the look's coordinates into m_currentUV; any other value
        // does nothing.
        void SetCurrentUVCoords(EGUIObjectState state);
        void SetDepthMode(bool write, unsigned int func);
        void SetBlendMode(bool enable, unsigned int src, unsigned int dst);

        bool m_bVisible;
        bool m_bEnabled;
        int m_nStateFlags;
        math::CVector2D m_position;
        TColour m_colourNormal;
        TColour m_colourDisabled;
        TColour m_colourHeld;
        math::CVector2D m_size;
        math::CVector2D m_currentUV[NUM_CORNERS];
        math::CVector2D m_stateUV[NUM_STATES][NUM_CORNERS];
        bool m_bTouched;
        bool m_bPressed;
        float m_fHoldTime;
        unsigned int m_nBaseTexture;
        bool m_bDepthWrite;
        unsigned int m_nDepthFunc;
        bool m_bBlend;
        unsigned int m_nBlendSrc;
        unsigned int m_nBlendDst;
        bool m_bAlphaTest;
        unsigned int m_nAlphaFunc;
        float m_fAlphaRef;

    protected:
        // Enables the vertex and texture-coordinate arrays of unit 0.
        static void BeginDraw();
        // Disables the two arrays again.
        static void EndDraw();
        // Picks the normal or disabled look by m_bEnabled, as far as defined.
        void SelectEnabledLook();
        // The looks of images and texts: normal or disabled by m_bEnabled
        // (the whole texture unless the disabled look is defined), then the
        // pressed one when highlighted and defined.
        void SelectStaticLook(bool highlight);
        // Binds the base texture on unit 0 (texture environment MODULATE),
        // or switches texturing of unit 0 off when there is none.
        void BindForDraw() const;
        // Depth writes and function as given; blending and alpha test from
        // the members.
        void ApplyDrawModes(bool depthWrite, unsigned int depthFunc) const;
        // Draws the quad at m_position with m_size and m_currentUV in colour.
        void DrawQuad(const TColour& colour) const;
        // Depth writes on with GL_LESS, blending and alpha test off.
        static void RestoreDrawState();
    };
}

#endif
