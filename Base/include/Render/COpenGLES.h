#ifndef BASE_RENDER_COPENGLES_H
#define BASE_RENDER_COPENGLES_H

#include <GLES/gl.h>

#include "Core/DebugAssert.h"
#include "Core/NoName.h"
#include "Math/CVector.h"
#include "Render/GLExtensions.h"
#include "Render/Primitives.h"
#include "Render/TextureSize.h"

namespace collision
{
    // A forward declaration is enough because the class is only taken by reference here; code that
    // defines or calls AABBInFrustum with a real box needs the full type.
    class CAABB;
}

namespace renderer
{
    // The GL texture names a unit had bound last (-1: none yet, 0: cleared).
    struct TTextureUnit
    {
        unsigned nTexture2D = core::NO_NAME;
    };

    // The one OpenGL ES 1.1 renderer. All drawing code changes fixed-function
    // state through it, so that redundant GL calls are skipped; it also owns
    // the perspective and 2D views with their landscape turn, the clear colour,
    // fog and ambient light, and the look-at camera with its frustum tests.
    class COpenGL
    {
    public:
        // Fixes the array size at compile time; how many units are accepted at run time is
        // m_nNumTextureUnits.
        static const int MAX_TEXTURE_UNITS = 16;

        COpenGL();
        ~COpenGL();
        // A copy would carry a second cache for the same GL context, and each would go stale when
        // the other changed state.
        COpenGL(const COpenGL&) = delete;
        COpenGL& operator=(const COpenGL&) = delete;

        static void Initialise();
        static void Shutdown();
        static COpenGL* GetInstance()
        {
            // Catches a null instance before it is handed out. Code that reads the public
            // ms_Instance directly gets no such check.
            DBG_ASSERT((ms_Instance != 0));
            return ms_Instance;
        }

        // Reads limits and extensions from GL, so a context must be current by then.
        void Init();

        // Cached state.
        void DepthMode(bool write, unsigned func);
        // A direct glBlendFunc or glEnable call elsewhere does not update the cached values, so a
        // later request that matches the stale cache could be skipped.
        void BlendMode(bool enable, unsigned src, unsigned dst);
        void AlphaMode(bool enable, unsigned func, float ref);
        void SetCullState(bool enable, unsigned face);
        void EnableLighting();
        void DisableLighting();
        void EnableTexturing();

        // Texture units (only unit 0 is managed).
        void BindUnitTexture(int unit, unsigned target, unsigned name, bool flag);
        void BindTexture(unsigned name);
        void ClearUnitTexture(int unit);
        void DisableUnitTexture(int unit);

        // Views and frame.
        void SetupPerspectiveView(int width, int height);
        void SetupOrthographicView(int width, int height);
        // The 2D view's projection and model-view for the current size,
        // loaded without touching the viewport or the cached view mode.
        void LoadOrthographicMatrices() const;
        void SetPerspective(float fov, float aspect, float nearClip, float farClip);
        void SetNearFarClip(float nearClip, float farClip);
        void ClearColour(float r, float g, float b, float a);
        void ClearScreen();
        void GetWidthHeight(int* width, int* height) const;

        // Fog and light.
        void SetFogType(unsigned mode);
        void SetFogNearFarClip(float start, float end);
        void SetFogDensity(float density);
        void SetFogColour(float r, float g, float b, float a);
        void DrawFog();
        void SetAmbientColour(float r, float g, float b, float a);
        void EnableSeparateSpecular();

        // Look-at camera and frustum tests.
        void SetLookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ);
        void ExtractFrustum();
        // Both tests are const and cannot refresh m_frustum, so the planes must already match the
        // current camera and projection.
        bool SphereInFrustum(float x, float y, float z, float radius) const;
        bool AABBInFrustum(const collision::CAABB& box) const;

        // Queries.
        void GetActiveTextureFilter(unsigned* mag, unsigned* min) const;
        void GetPointSizeRanges(float* min, float* max) const;
        void GetGLProperties();

        // Read-only views of the cache, for diagnostics and tests.
        bool IsLightingEnabled() const { return m_bLighting; }
        bool IsBlendEnabled() const { return m_bBlend; }
        bool IsAlphaTestEnabled() const { return m_bAlphaTest; }
        bool IsDepthWriteEnabled() const { return m_bDepthWrite; }
        unsigned GetDepthFunc() const { return m_nDepthFunc; }
        int GetProjectionMode() const { return m_nProjectionMode; }
        unsigned GetUnitTexture(int unit) const;
        float GetNearClip() const { return m_fNear; }
        float GetFarClip() const { return m_fFar; }
        float GetFov() const { return m_fFov; }
        float GetAspect() const { return m_fAspect; }
        // Returns a reference to the live member; copy it to keep the old eye position across a
        // camera change.
        const math::CVector3D& GetEye() const { return m_vEye; }
        const math::CVector3D& GetTarget() const { return m_vTarget; }
        // Points at the four floats of one plane. The index must be 0 to 5, as it is not checked,
        // and later changes to the planes show through the pointer.
        const float* GetFrustumPlane(int index) const { return m_frustum[index]; }

        static COpenGL* ms_Instance;

    private:
        // With a count of 2, units 0 and 1 pass while -1 and 2 fail; with a count of 0 no unit
        // passes. The array size is not tested, so the count has to stay within MAX_TEXTURE_UNITS.
        bool IsValidUnit(int unit) const { return unit >= 0 && unit < m_nNumTextureUnits; }
        void LoadPerspectiveProjection();
        void ApplyLandscapeTurn() const;

        bool m_bTexturing;
        bool m_bLighting;
        TTextureUnit m_textureUnits[MAX_TEXTURE_UNITS];
        bool m_bDepthWrite;
        unsigned m_nDepthFunc;
        bool m_bBlend;
        unsigned m_nBlendSrc;
        unsigned m_nBlendDst;
        bool m_bAlphaTest;
        unsigned m_nAlphaFunc;
        float m_fAlphaRef;
        bool m_bCullFace;
        unsigned m_nCullFace;
        unsigned m_nFrontFace;
        int m_nWidth;
        int m_nHeight;

    public:
        // Public with no setter: assigning it changes the flag alone and makes no GL call.
        bool m_bRotated;

    private:
        float m_projection[16];
        float m_modelView[16];
        float m_clip[16];
        math::CVector4D m_clearColour;
        int m_nProjectionMode;
        float m_fFov;
        float m_fAspect;
        float m_fNear;
        float m_fFar;
        float m_frustum[6][4];
        math::CVector3D m_vEye;
        math::CVector3D m_vTarget;

    public:
        // Also a plain flag; writing it does not itself switch fog on or off in GL.
        bool m_bFogEnabled;

    private:
        unsigned m_nFogMode;
        float m_fFogStart;
        float m_fFogEnd;
        float m_fFogDensity;
        math::CVector4D m_fogColour;
        math::CVector4D m_ambientColour;
        unsigned m_nTextureMagFilter;
        unsigned m_nTextureMinFilter;

    public:
        int m_nMaxTextureSize;

    private:
        // Implementation limits read at Init; nothing depends on them.
        int m_nMaxLights;
        int m_nMaxClipPlanes;
        int m_nMaxModelViewStackDepth;
        int m_nMaxProjectionStackDepth;
        int m_nMaxTextureStackDepth;
        int m_nSubPixelBits;
        int m_nMaxViewportDims[2];
        int m_nDepthBits;
        int m_nMaxRenderBufferSize;
        int m_nMaxTextureLodBias;
        float m_fMaxAnisotropy;
        bool m_bGLVersion10;
        bool m_bGLVersion11;
        bool m_bGLVersion20;
        bool m_bGLVersion21;
        float m_fPointSizeMin;
        float m_fPointSizeMax;
        // Unlike the limits above, this one has an effect: IsValidUnit uses it as the exclusive
        // upper bound for unit numbers.
        int m_nNumTextureUnits;

        // Names the free function from GLExtensions.h in this namespace, giving it access to the
        // private members without public setters.
        friend void RequestExtensions(unsigned mask);
    };
}

#endif
