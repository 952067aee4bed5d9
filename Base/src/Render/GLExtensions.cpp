/*
 * Finds out which optional GL features the driver lists and keeps the answers in global flags.
 * RequestExtensions looks only at the groups chosen in its mask; for anisotropy, framebuffer
 * objects and LOD bias it also stores the driver's limit in the COpenGL singleton. The extension
 * list is fetched at the first usable query and kept, so a GL context must be current by then.
 */
#include "Render/GLExtensions.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <cstring>
#include <string>

#include "Render/COpenGLES.h"

namespace renderer
{
    bool bExtTextureLodBias = false;
    bool bExtFrameBufferObject = false;
    bool bExtAnisotropicFiltering = false;
    bool bExtTextureCompressionPVRtc = false;
    bool bExtTextureCompression = false;

    namespace
    {
        bool IsUsableName(const char* name)
        {
            // The search in IsExtensionInList relies on this: an empty name would match without
            // moving forward and could loop for ever, and a name with a space could match across
            // two entries.
            return name != nullptr && name[0] != '\0' && std::strchr(name, ' ') == nullptr;
        }

        std::string FetchExtensions()
        {
            const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
            return list != nullptr ? std::string(list) : std::string();
        }
    }

    bool IsExtensionInList(const char* list, const char* name)
    {
        if (list == nullptr || !IsUsableName(name))
            return false;
        const std::size_t length = std::strlen(name);
        const char* search = list;
        while (const char* found = std::strstr(search, name))
        {
            // Only whole entries count. Searching for GL_A in "GL_AB GL_A", the first hit is
            // followed by B and passed over; the second follows a space and ends the list.
            // found[-1] is read only when found is past the start.
            const bool startsEntry = found == list || found[-1] == ' ';
            const char after = found[length];
            if (startsEntry && (after == ' ' || after == '\0'))
                return true;
            // No entry can start inside the hit, as name has no space, so its whole length is
            // skipped.
            search = found + length;
        }
        return false;
    }

    bool isExtensionSupported(const char* name)
    {
        if (!IsUsableName(name))
            return false;
        // The list never changes for a context, so it is fetched once; it is
        // copied because GL's own string lives only as long as its context.
        static const std::string extensions = FetchExtensions();
        return IsExtensionInList(extensions.c_str(), name);
    }

    void RequestExtensions(unsigned mask)
    {
        if (mask & EXT_REQUEST_PVRTC)
        {
            bExtTextureCompressionPVRtc = isExtensionSupported("GL_IMG_texture_compression_pvrtc");
            bExtTextureCompression = bExtTextureCompressionPVRtc;
        }
        if (mask & EXT_REQUEST_ANISOTROPIC)
        {
            bExtAnisotropicFiltering = isExtensionSupported("GL_EXT_texture_filter_anisotropic");
            if (bExtAnisotropicFiltering)
                glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &COpenGL::GetInstance()->m_fMaxAnisotropy);
        }
        if (mask & EXT_REQUEST_FRAMEBUFFER_OBJECT)
        {
            bExtFrameBufferObject = isExtensionSupported("GL_OES_framebuffer_object");
            if (bExtFrameBufferObject)
                glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_OES, &COpenGL::GetInstance()->m_nMaxRenderBufferSize);
        }
        if (mask & EXT_REQUEST_TEXTURE_LOD_BIAS)
        {
            bExtTextureLodBias = isExtensionSupported("GL_EXT_texture_lod_bias");
            if (bExtTextureLodBias)
                glGetIntegerv(GL_MAX_TEXTURE_LOD_BIAS_EXT, &COpenGL::GetInstance()->m_nMaxTextureLodBias);
        }
    }

    bool SupportsGLVersion(int major, int minor)
    {
        return false;
    }
}
