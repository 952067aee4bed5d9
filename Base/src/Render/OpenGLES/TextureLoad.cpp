// Upload of a decoded image as a GL texture.
#include <GLES/gl.h>

#include "Core/NoName.h"
#include "Render/COpenGLES.h"
#include "Render/CTexture.h"

namespace renderer
{
    // Load reports success as 0; on any other result no GL call is made here and the caller gets
    // NO_NAME.
    unsigned TextureLoad(const char* path, CTexture& texture, ETextureFormat format, file::TFileHandle* handle,
                         unsigned magFilter, unsigned minFilter)
    {
        if (texture.Load(path, format, handle) != 0)
            return core::NO_NAME;
        return TextureUpload(texture, magFilter, minFilter);
    }

    // Frees the decoded pixels on both ways out, so the caller cannot upload the same image twice
    // without loading it again.
    unsigned TextureUpload(CTexture& texture, unsigned magFilter, unsigned minFilter)
    {
        GLuint name = 0;
        glGenTextures(1, &name);
        COpenGL::GetInstance()->BindUnitTexture(0, GL_TEXTURE_2D, name, false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

        // Both sides must be powers of two: 256 x 128 goes on, while 300 x 128 gives its new name
        // back and returns NO_NAME.
        if (!IsPowerOfTwo(texture.m_nWidth) || !IsPowerOfTwo(texture.m_nHeight))
        {
            glDeleteTextures(1, &name);
            texture.Free();
            return core::NO_NAME;
        }

        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLfloat>(magFilter));
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLfloat>(minFilter));
        // Mipmaps even for filters that do not use them.
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        // Has to follow GL_GENERATE_MIPMAP, since GL builds the smaller levels when level 0 is
        // specified. GL copies the pixels during the call, which lets Free come right after.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texture.m_nInternalFormat), texture.m_nWidth,
                     texture.m_nHeight, 0, texture.m_nFormat, texture.m_nType, texture.m_pData);
        texture.m_nTextureName = name;
        texture.Free();
        return name;
    }
}
