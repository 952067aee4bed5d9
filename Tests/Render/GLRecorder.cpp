/*
 * Keeps one process-wide list of GL call texts and supplies the link-time wrappers that fill it. A
 * wrapped call enters its __wrap_ function, is turned into text by Call, goes through Record,
 * which drops it unless recording is on, and reaches the real GL function either way. Start must
 * therefore run before the code under test, while Calls and CountOf can be read during recording
 * or after Stop. The list and the flag have no lock, so recording and reading belong on one
 * thread.
 */
#include "GLRecorder.h"

#include <GLES/gl.h>
#include <cstring>

namespace glrecorder
{
    namespace
    {
        bool bRecording = false;
        std::vector<std::string>& Log()
        {
            // Built on first use, so a GL call made while another file's statics are being
            // initialised still finds a constructed vector.
            static std::vector<std::string> calls;
            return calls;
        }
    }

    void Start()
    {
        // Emptied here and not in Stop, so each recording begins clean and the last one stays
        // readable after it ends.
        Log().clear();
        bRecording = true;
    }

    void Stop()
    {
        bRecording = false;
    }

    const std::vector<std::string>& Calls()
    {
        // This is the live list, not a snapshot: a reference kept by a caller sees later calls
        // appended and is emptied by the next Start.
        return Log();
    }

    void Record(const std::string& call)
    {
        if (bRecording)
            Log().push_back(call);
    }

    int CountOf(const char* name)
    {
        const std::size_t length = std::strlen(name);
        int count = 0;
        for (const std::string& call : Log())
        {
            // The bracket test makes the match exact: "glFogf" is a prefix of "glFogfv(...)", but
            // the character after it there is 'v', so that call isn't counted. The size check
            // comes before call[length] is read.
            if (call.compare(0, length, name) == 0 && call.size() > length && call[length] == '(')
                ++count;
        }
        return count;
    }
}

using glrecorder::Call;
using glrecorder::Record;

// One wrapper per recorded function: record, then call the real one.
#define GL_WRAP(name, params, ...)                  \
    extern "C" void __real_##name params;           \
    extern "C" void __wrap_##name params            \
    {                                               \
        Record(Call(#name, __VA_ARGS__));           \
        __real_##name(__VA_ARGS__);                 \
    }

GL_WRAP(glEnable, (GLenum cap), cap)
GL_WRAP(glDisable, (GLenum cap), cap)
GL_WRAP(glDepthMask, (GLboolean flag), flag)
GL_WRAP(glDepthFunc, (GLenum func), func)
GL_WRAP(glBlendFunc, (GLenum src, GLenum dst), src, dst)
GL_WRAP(glAlphaFunc, (GLenum func, GLfloat ref), func, ref)
GL_WRAP(glCullFace, (GLenum mode), mode)
GL_WRAP(glFrontFace, (GLenum mode), mode)
GL_WRAP(glShadeModel, (GLenum mode), mode)
GL_WRAP(glBindTexture, (GLenum target, GLuint name), target, name)
GL_WRAP(glActiveTexture, (GLenum unit), unit)
GL_WRAP(glViewport, (GLint x, GLint y, GLsizei w, GLsizei h), x, y, w, h)
GL_WRAP(glMatrixMode, (GLenum mode), mode)
GL_WRAP(glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), a, x, y, z)
GL_WRAP(glTranslatef, (GLfloat x, GLfloat y, GLfloat z), x, y, z)
GL_WRAP(glOrthof, (GLfloat l, GLfloat r, GLfloat b, GLfloat t, GLfloat n, GLfloat f), l, r, b, t, n, f)
GL_WRAP(glClear, (GLbitfield mask), mask)
GL_WRAP(glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), r, g, b, a)
GL_WRAP(glFogf, (GLenum name, GLfloat value), name, value)
GL_WRAP(glPixelStorei, (GLenum name, GLint value), name, value)
GL_WRAP(glTexParameterf, (GLenum target, GLenum name, GLfloat value), target, name, value)
GL_WRAP(glTexParameteri, (GLenum target, GLenum name, GLint value), target, name, value)
GL_WRAP(glColor4ub, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), r, g, b, a)

// Array arguments are recorded by their first four values.
#define GL_WRAP_VECTOR(name, params, first, array)                                          \
    extern "C" void __real_##name params;                                                   \
    extern "C" void __wrap_##name params                                                    \
    {                                                                                       \
        Record(Call(#name, first, array[0], array[1], array[2], array[3]));                 \
        __real_##name(first, array);                                                        \
    }

GL_WRAP_VECTOR(glFogfv, (GLenum name, const GLfloat* values), name, values)
GL_WRAP_VECTOR(glLightModelfv, (GLenum name, const GLfloat* values), name, values)

extern "C" void __real_glLoadIdentity();
extern "C" void __wrap_glLoadIdentity()
{
    // The same text that Call("glLoadIdentity") would build, with nothing between the brackets.
    Record("glLoadIdentity()");
    __real_glLoadIdentity();
}

extern "C" void __real_glMultMatrixf(const GLfloat* m);
extern "C" void __wrap_glMultMatrixf(const GLfloat* m)
{
    // The matrix values are left out, so an expectation can check that a matrix was multiplied in
    // and at which point, but not which matrix.
    Record("glMultMatrixf()");
    __real_glMultMatrixf(m);
}

extern "C" void __real_glGenTextures(GLsizei n, GLuint* names);
extern "C" void __wrap_glGenTextures(GLsizei n, GLuint* names)
{
    // The real call goes first here, unlike in the other wrappers, because names[0] holds no
    // result until GL has written it.
    __real_glGenTextures(n, names);
    Record(Call("glGenTextures", n, names[0]));
}

extern "C" void __real_glDeleteTextures(GLsizei n, const GLuint* names);
extern "C" void __wrap_glDeleteTextures(GLsizei n, const GLuint* names)
{
    // Only the count and the first name are logged: deleting names 4, 5 and 6 gives
    // "glDeleteTextures(3,4)".
    Record(Call("glDeleteTextures", n, names[0]));
    __real_glDeleteTextures(n, names);
}

extern "C" void __real_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                                    GLint border, GLenum format, GLenum type, const void* pixels);
extern "C" void __wrap_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                                    GLint border, GLenum format, GLenum type, const void* pixels)
{
    // The pixels pointer is left out of the text, since an address can differ from run to run and
    // no expected string could match it.
    Record(Call("glTexImage2D", target, level, internalFormat, width, height, border, format, type));
    __real_glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
