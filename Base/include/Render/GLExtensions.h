#ifndef BASE_RENDER_GLEXTENSIONS_H
#define BASE_RENDER_GLEXTENSIONS_H

namespace renderer
{
    // Which GL extensions Init found; recorded for diagnostics only.
    extern bool bExtTextureLodBias;
    extern bool bExtFrameBufferObject;
    extern bool bExtAnisotropicFiltering;
    extern bool bExtTextureCompressionPVRtc;
    extern bool bExtTextureCompression;

    // Bits of RequestExtensions' mask.
    enum EExtensionRequest
    {
        EXT_REQUEST_PVRTC = 1,
        EXT_REQUEST_ANISOTROPIC = 2,
        EXT_REQUEST_FRAMEBUFFER_OBJECT = 4,
        EXT_REQUEST_TEXTURE_LOD_BIAS = 8
    };

    // True when name is one whole entry of GL_EXTENSIONS.
    bool isExtensionSupported(const char* name);
    // True when the whole-word entry name occurs in the space-separated list.
    bool IsExtensionInList(const char* list, const char* name);
    void RequestExtensions(unsigned mask);
    bool SupportsGLVersion(int major, int minor);
}

#endif
