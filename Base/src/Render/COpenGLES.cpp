/*
 * Wraps the fixed-function OpenGL ES state machine in one shared renderer object that remembers
 * what it last told GL. Initialise creates the object, and Init then pushes a full set of starting
 * values, so it needs a current GL context and must run before the setters are used. The depth,
 * blend, alpha, cull and lighting setters compare against the remembered values and call GL only
 * on a difference. ClearScreen begins a frame by clearing, reloading the perspective projection
 * and applying the fog settings. The perspective and orthographic setups share the stored size and
 * m_nProjectionMode, which tells them whether the matrices must be loaded again.
 */
#include "Render/COpenGLES.h"

#include <GLES/gl.h>
#include <cstring>

#include "Core/FrameSize.h"
#include "Core/NoName.h"
#include "Render/OpenGLES/gluPerspective.h"

namespace renderer
{
    COpenGL* COpenGL::ms_Instance = 0;

    // The cached values are the ones Init sends, not GL's own defaults: GL starts with culling off
    // and blend factors ONE and ZERO, while the cache says culling on and the SRC_ALPHA pair.
    // Until Init has run, a setter may therefore skip a call that GL still needs.
    COpenGL::COpenGL()
        : m_bTexturing(true), m_bLighting(false), m_bDepthWrite(true), m_nDepthFunc(GL_LESS), m_bBlend(false),
          m_nBlendSrc(GL_SRC_ALPHA), m_nBlendDst(GL_ONE_MINUS_SRC_ALPHA), m_bAlphaTest(false),
          m_nAlphaFunc(GL_GREATER), m_fAlphaRef(0.0f), m_bCullFace(true), m_nCullFace(GL_BACK),
          m_nFrontFace(GL_CCW), m_nWidth(core::FRAME_WIDTH), m_nHeight(core::FRAME_HEIGHT), m_bRotated(false),
          m_clearColour(0, 0, 0, 1),
          m_nProjectionMode(0), m_fFov(60.0f), m_fAspect(1.0f), m_fNear(1.0f), m_fFar(1000.0f),
          m_vEye(0, 0, 0), m_vTarget(0, 0, 500), m_bFogEnabled(false), m_nFogMode(GL_LINEAR),
          m_fFogStart(500.0f), m_fFogEnd(1000.0f), m_fFogDensity(0.005f), m_fogColour(1, 1, 1, 1),
          m_ambientColour(1, 1, 1, 1), m_nTextureMagFilter(GL_LINEAR), m_nTextureMinFilter(GL_LINEAR),
          m_nMaxTextureSize(1), m_nMaxLights(0), m_nMaxClipPlanes(0), m_nMaxModelViewStackDepth(0),
          m_nMaxProjectionStackDepth(0), m_nMaxTextureStackDepth(0), m_nSubPixelBits(0), m_nMaxViewportDims{0, 0},
          m_nDepthBits(0), m_nMaxRenderBufferSize(0), m_nMaxTextureLodBias(0), m_fMaxAnisotropy(0.0f),
          m_bGLVersion10(false), m_bGLVersion11(false), m_bGLVersion20(false), m_bGLVersion21(false),
          m_fPointSizeMin(1.0f), m_fPointSizeMax(1.0f), m_nNumTextureUnits(1)
    {
        std::memset(m_projection, 0, sizeof(m_projection));
        std::memset(m_modelView, 0, sizeof(m_modelView));
        std::memset(m_clip, 0, sizeof(m_clip));
        std::memset(m_frustum, 0, sizeof(m_frustum));
    }

    // The renderer owns no GL objects, so going away issues no GL call.
    COpenGL::~COpenGL() {}

    void COpenGL::Initialise()
    {
        // A second Initialise without a Shutdown between them would overwrite the pointer and leak
        // the first renderer.
        DBG_ASSERT((ms_Instance == 0));
        ms_Instance = new COpenGL();
    }

    void COpenGL::Shutdown()
    {
        // Deleting a null pointer does nothing, so a repeated Shutdown is harmless; the reset to 0
        // lets Initialise run again.
        delete ms_Instance;
        ms_Instance = 0;
    }

    void COpenGL::Init()
    {
        GetGLProperties();
        RequestExtensions(EXT_REQUEST_PVRTC | EXT_REQUEST_ANISOTROPIC | EXT_REQUEST_FRAMEBUFFER_OBJECT |
                          EXT_REQUEST_TEXTURE_LOD_BIAS);

        glClearColor(m_clearColour.x, m_clearColour.y, m_clearColour.z, m_clearColour.w);
        glShadeModel(GL_SMOOTH);
        // Texture rows are packed without padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

        m_bRotated = false;

        // Called directly because the cached flag is already true after construction: SetCullState
        // alone would see no difference and leave culling off in GL.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        SetCullState(true, GL_BACK);
        glFrontFace(GL_CCW);

        // On for the whole run (the menu's backdrop aside, which puts it back):
        // DepthMode changes only the mask and function.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_FOG);

        EnableTexturing();
        // EnableTexturing leaves the last unit it visited active, so unit 0 is selected again
        // before the bind.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);

        // These are only stored; the projection matrix picks them up at the next
        // LoadPerspectiveProjection, for instance from ClearScreen.
        m_fNear = 1.0f;
        m_fFar = 10000.0f;
        m_fFov = 60.0f;

        // GL is set directly and the cache told the same values, so the
        // setters below issue nothing and both agree from here on.
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        DepthMode(true, GL_LESS);

        glDisable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // If Init runs again while the cache says blending is on, this call repeats the glDisable
        // and brings the flag back to false.
        BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

        glDisable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
        AlphaMode(false, GL_GREATER, 0.0f);

        SetAmbientColour(1.0f, 1.0f, 1.0f, 1.0f);

        // Fog stays off, but its parameters are still sent so that GL and the members start out
        // equal.
        m_bFogEnabled = false;
        SetFogColour(1.0f, 1.0f, 1.0f, 1.0f);
        m_nFogMode = GL_LINEAR;
        glFogf(GL_FOG_MODE, static_cast<float>(GL_LINEAR));
        m_fFogStart = 500.0f;
        m_fFogEnd = 1000.0f;
        // With linear fog from 500 to 1000, a fragment at distance 750 keeps (1000 - 750) / (1000
        // - 500) = half of its own colour.
        glFogf(GL_FOG_START, m_fFogStart);
        glFogf(GL_FOG_END, m_fFogEnd);
        // Density counts only in the exponential fog modes; the linear mode set above ignores it.
        m_fFogDensity = 0.5f;
        glFogf(GL_FOG_DENSITY, m_fFogDensity);

        InitialisePrimitives();
    }

    void COpenGL::GetGLProperties()
    {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_nMaxTextureSize);
        glGetIntegerv(GL_MAX_LIGHTS, &m_nMaxLights);
        glGetIntegerv(GL_MAX_CLIP_PLANES, &m_nMaxClipPlanes);
        glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &m_nMaxModelViewStackDepth);
        glGetIntegerv(GL_MAX_PROJECTION_STACK_DEPTH, &m_nMaxProjectionStackDepth);
        glGetIntegerv(GL_MAX_TEXTURE_STACK_DEPTH, &m_nMaxTextureStackDepth);
        glGetIntegerv(GL_SUBPIXEL_BITS, &m_nSubPixelBits);
        // GL writes two integers here, width and height, so the member must stay an array of at
        // least two.
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, m_nMaxViewportDims);
        glGetIntegerv(GL_DEPTH_BITS, &m_nDepthBits);
        m_bGLVersion10 = SupportsGLVersion(1, 0);
        m_bGLVersion11 = SupportsGLVersion(1, 1);
        m_bGLVersion20 = SupportsGLVersion(2, 0);
        m_bGLVersion21 = SupportsGLVersion(2, 1);
    }

    // ---- cached state ----

    namespace
    {
        // Enables or disables cap only when the cached flag differs.
        void SwitchCapability(GLenum cap, bool enable, bool& cached)
        {
            // The cache has to be the only route to these capabilities. If other code called
            // glDisable(GL_BLEND) while m_bBlend is true, BlendMode(true, ...) would return here
            // and blending would stay off.
            if (enable == cached)
                return;
            if (enable)
                glEnable(cap);
            else
                glDisable(cap);
            cached = enable;
        }
    }

    // Mask and function are compared separately, so changing one costs one GL call. The depth test
    // itself stays enabled; GL_ALWAYS with write off makes a draw ignore depth and leave it
    // unchanged.
    void COpenGL::DepthMode(bool write, unsigned func)
    {
        if (write != m_bDepthWrite)
        {
            glDepthMask(write ? GL_TRUE : GL_FALSE);
            m_bDepthWrite = write;
        }
        if (func != m_nDepthFunc)
        {
            glDepthFunc(func);
            m_nDepthFunc = func;
        }
    }

    void COpenGL::BlendMode(bool enable, unsigned src, unsigned dst)
    {
        SwitchCapability(GL_BLEND, enable, m_bBlend);
        // The factors are sent even when blending is being switched off. After BlendMode(false,
        // GL_ONE, GL_ONE), a call with true and the same factors needs only the glEnable.
        if (src != m_nBlendSrc || dst != m_nBlendDst)
        {
            glBlendFunc(src, dst);
            m_nBlendSrc = src;
            m_nBlendDst = dst;
        }
    }

    void COpenGL::AlphaMode(bool enable, unsigned func, float ref)
    {
        SwitchCapability(GL_ALPHA_TEST, enable, m_bAlphaTest);
        // The reference is compared exactly; a tiny difference merely costs one more GL call. With
        // GL_GREATER and 0, fragments whose alpha is 0 are dropped.
        if (func != m_nAlphaFunc || ref != m_fAlphaRef)
        {
            glAlphaFunc(func, ref);
            m_nAlphaFunc = func;
            m_fAlphaRef = ref;
        }
    }

    void COpenGL::SetCullState(bool enable, unsigned face)
    {
        SwitchCapability(GL_CULL_FACE, enable, m_bCullFace);
        if (face != m_nCullFace)
        {
            glCullFace(face);
            m_nCullFace = face;
        }
    }

    // Init makes no lighting call, because the cached false already matches GL's initial state.
    void COpenGL::EnableLighting()
    {
        SwitchCapability(GL_LIGHTING, true, m_bLighting);
    }

    void COpenGL::DisableLighting()
    {
        SwitchCapability(GL_LIGHTING, false, m_bLighting);
    }

    // Replays the recorded texture names into GL, one unit after another. It changes the active
    // unit, so callers that depend on a particular one must select it afterwards.
    void COpenGL::EnableTexturing()
    {
        m_bTexturing = true;
        for (int unit = 0; unit < m_nNumTextureUnits; ++unit)
        {
            glActiveTexture(GL_TEXTURE0 + unit);
            const unsigned name = m_textureUnits[unit].nTexture2D;
            // Neither 0 nor NO_NAME stands for a texture to draw with, so such a unit is switched
            // off rather than bound.
            if (name == 0 || name == core::NO_NAME)
            {
                glDisable(GL_TEXTURE_2D);
            }
            else
            {
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, name);
            }
        }
    }

    // ---- texture units ----

    void COpenGL::BindUnitTexture(int unit, unsigned target, unsigned name, bool flag)
    {
        // A rejected call leaves both GL and the recorded name as they were.
        if (name == core::NO_NAME || !IsValidUnit(unit) || target != GL_TEXTURE_2D)
            return;
        // The unit stays active after the call, so later texture calls that act on the active unit
        // go to this one.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, name);
        // Recorded even while texturing is off, which lets EnableTexturing bind and enable it
        // later.
        m_textureUnits[unit].nTexture2D = name;
        if (m_bTexturing)
            glEnable(GL_TEXTURE_2D);
    }

    void COpenGL::BindTexture(unsigned name)
    {
        if (name != core::NO_NAME)
            BindUnitTexture(0, GL_TEXTURE_2D, name, false);
    }

    void COpenGL::ClearUnitTexture(int unit)
    {
        if (!IsValidUnit(unit))
            return;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        // With 0 recorded, the next EnableTexturing switches this unit off.
        m_textureUnits[unit].nTexture2D = 0;
    }

    void COpenGL::DisableUnitTexture(int unit)
    {
        if (!IsValidUnit(unit))
            return;
        glActiveTexture(GL_TEXTURE0 + unit);
        // The recorded name is kept, unlike in ClearUnitTexture, so EnableTexturing brings the
        // same texture back.
        glDisable(GL_TEXTURE_2D);
    }

    unsigned COpenGL::GetUnitTexture(int unit) const
    {
        // An out-of-range unit yields NO_NAME, which callers can tell from the 0 of a cleared
        // unit.
        if (unit < 0 || unit >= MAX_TEXTURE_UNITS)
            return core::NO_NAME;
        return m_textureUnits[unit].nTexture2D;
    }

    // ---- views ----

    void COpenGL::ApplyLandscapeTurn() const
    {
        // Multiplies onto the current matrix, so the caller must have GL_PROJECTION selected. The
        // turn takes (1, 0) to (0, -1).
        if (m_bRotated)
            glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
    }

    // Projection := perspective from the stored values (plus the turn),
    // model-view := identity; the viewport is left alone.
    void COpenGL::LoadPerspectiveProjection()
    {
        glMatrixMode(GL_PROJECTION);
        // Without the reset, the landscape turn would pile up on the one from the previous load.
        glLoadIdentity();
        gluPerspective(m_fFov, m_fAspect, m_fNear, m_fFar);
        ApplyLandscapeTurn();
        // Leaves the model-view matrix selected and empty, so any camera transform has to be
        // applied after this, not before.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // 0 marks perspective and 1 orthographic; the early returns in the view setups depend on
        // it.
        m_nProjectionMode = 0;
    }

    void COpenGL::SetupPerspectiveView(int width, int height)
    {
        // Zero sizes become 1 before the comparison and are stored that way: 0 x 480 is kept as 1
        // x 480. The aspect ratio does not follow the size; SetPerspective supplies it.
        if (width == 0)
            width = 1;
        if (height == 0)
            height = 1;
        // On this return the model-view matrix keeps its contents, whereas a real change resets it
        // to identity.
        if (width == m_nWidth && height == m_nHeight && m_nProjectionMode == 0)
            return;
        m_nWidth = width;
        m_nHeight = height;
        glViewport(0, 0, width, height);
        LoadPerspectiveProjection();
    }

    void COpenGL::SetupOrthographicView(int width, int height)
    {
        if (width == 0)
            width = 1;
        if (height == 0)
            height = 1;
        // The mode matters as much as the size: ClearScreen returns to perspective, so the first
        // orthographic setup after it must reload even at an unchanged size.
        if (width == m_nWidth && height == m_nHeight && m_nProjectionMode == 1)
            return;
        // Stored before the load because LoadOrthographicMatrices reads the size from the members.
        m_nWidth = width;
        m_nHeight = height;
        m_nProjectionMode = 1;
        glViewport(0, 0, width, height);
        LoadOrthographicMatrices();
    }

    void COpenGL::LoadOrthographicMatrices() const
    {
        const float width = static_cast<float>(m_nWidth);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, with the origin at the bottom left and y pointing up.
        glOrthof(0.0f, width, 0.0f, static_cast<float>(m_nHeight), -1.0f, 1.0f);
        ApplyLandscapeTurn();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The 3/8-pixel shift puts texel centres on pixel centres.
        glTranslatef(0.375f, 0.375f, 0.0f);
        // Moves the turned picture back into view. In a 320 x 480 viewport the offset is -480, and
        // apart from the 3/8 shift a point (x, y) lands at (y, 480 - x). The factor 1.5 fits a
        // height of one and a half widths.
        if (m_bRotated)
            glTranslatef(-1.5f * width, 0.0f, 0.0f);
    }

    void COpenGL::SetPerspective(float fov, float aspect, float nearClip, float farClip)
    {
        // The mode test is needed because the same four values must still be loaded after an
        // orthographic view.
        if (fov == m_fFov && aspect == m_fAspect && nearClip == m_fNear && farClip == m_fFar &&
            m_nProjectionMode == 0)
            return;
        m_fFov = fov;
        m_fAspect = aspect;
        m_fNear = nearClip;
        m_fFar = farClip;
        LoadPerspectiveProjection();
    }

    void COpenGL::SetNearFarClip(float nearClip, float farClip)
    {
        // No matrix is touched, so the new planes show only once the perspective projection is
        // loaded again.
        m_fNear = nearClip;
        m_fFar = farClip;
    }

    void COpenGL::ClearColour(float r, float g, float b, float a)
    {
        // GL receives the colour in ClearScreen, not here.
        m_clearColour = math::CVector4D(r, g, b, a);
    }

    void COpenGL::ClearScreen()
    {
        glClearColor(m_clearColour.x, m_clearColour.y, m_clearColour.z, m_clearColour.w);
        // glClear honours the depth mask: a frame whose last draw left depth
        // writes off would keep the old depth and hide the next frame.
        DepthMode(true, m_nDepthFunc);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glViewport(0, 0, m_nWidth, m_nHeight);
        // Loaded without comparing anything, so each frame starts in perspective with an identity
        // model-view matrix and the latest clip planes.
        LoadPerspectiveProjection();
        DrawFog();
    }

    void COpenGL::GetWidthHeight(int* width, int* height) const
    {
        if (width)
            *width = m_nWidth;
        if (height)
            *height = m_nHeight;
    }

    // ---- fog and light ----

    void COpenGL::SetFogType(unsigned mode)
    {
        m_nFogMode = mode;
        glFogf(GL_FOG_MODE, static_cast<float>(mode));
    }

    void COpenGL::SetFogNearFarClip(float start, float end)
    {
        m_fFogStart = start;
        m_fFogEnd = end;
        glFogf(GL_FOG_START, start);
        glFogf(GL_FOG_END, end);
    }

    void COpenGL::SetFogDensity(float density)
    {
        m_fFogDensity = density;
        glFogf(GL_FOG_DENSITY, density);
    }

    void COpenGL::SetFogColour(float r, float g, float b, float a)
    {
        m_fogColour = math::CVector4D(r, g, b, a);
        const float colour[4] = {r, g, b, a};
        glFogfv(GL_FOG_COLOR, colour);
    }

    void COpenGL::DrawFog()
    {
        // A change of m_bFogEnabled reaches GL here, which ClearScreen makes happen once per call.
        if (!m_bFogEnabled)
        {
            glDisable(GL_FOG);
            return;
        }
        const float colour[4] = {m_fogColour.x, m_fogColour.y, m_fogColour.z, m_fogColour.w};
        glFogf(GL_FOG_MODE, static_cast<float>(m_nFogMode));
        glFogfv(GL_FOG_COLOR, colour);
        glFogf(GL_FOG_START, m_fFogStart);
        glFogf(GL_FOG_END, m_fFogEnd);
        glFogf(GL_FOG_DENSITY, m_fFogDensity);
        glEnable(GL_FOG);
    }

    void COpenGL::SetAmbientColour(float r, float g, float b, float a)
    {
        m_ambientColour = math::CVector4D(r, g, b, a);
        const float colour[4] = {r, g, b, a};
        // This light has an effect only while GL_LIGHTING is enabled.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, colour);
    }

    // OpenGL ES 1.x has no separate specular colour control, so there is nothing to set.
    void COpenGL::EnableSeparateSpecular() {}

    // ---- queries ----

    void COpenGL::GetActiveTextureFilter(unsigned* mag, unsigned* min) const
    {
        // Reports the stored filters without asking GL; a null pointer skips that value.
        if (mag)
            *mag = m_nTextureMagFilter;
        if (min)
            *min = m_nTextureMinFilter;
    }

    void COpenGL::GetPointSizeRanges(float* min, float* max) const
    {
        if (min)
            *min = m_fPointSizeMin;
        if (max)
            *max = m_fPointSizeMax;
    }
}
