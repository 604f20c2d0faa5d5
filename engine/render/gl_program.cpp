/*
 * Builds GL objects for the render passes: shader stages compiled from lists of source pieces and
 * linked into a program, and textures allocated without contents. Failures come back as false with
 * GL's log in the error string, and the shader or program objects made on the way are deleted
 * first.
 */
#include "engine/render/gl_program.h"

namespace mc {
namespace {

bool compileShader(GLenum type, const std::vector<const char*>& sources, GLuint& out, std::string& error) {
    GLuint s = glCreateShader(type);
    // With no lengths given, each piece must be null-terminated. GL joins them in order, so a
    // #version line belongs in the first.
    glShaderSource(s, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        error = std::string("shader compile failed: ") + buf;
        glDeleteShader(s);
        return false;
    }
    out = s;
    return true;
}

}  // namespace

bool linkProgram(const char* name, const std::vector<const char*>& vertex, const std::vector<const char*>& fragment,
                 Program& out, std::string& error) {
    GLuint vs = 0, fs = 0;
    if (!compileShader(GL_VERTEX_SHADER, vertex, vs, error)) {
        // compileShader doesn't know the program, so its name is put in front here.
        error = std::string(name) + " " + error;
        return false;
    }
    if (!compileShader(GL_FRAGMENT_SHADER, fragment, fs, error)) {
        error = std::string(name) + " " + error;
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked for deletion and goes when the program does, so this is
    // right whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        error = std::string(name) + " shader link failed: " + buf;
        glDeleteProgram(p);
        return false;
    }
    // Written only on success; a failed link leaves the caller's program as it was.
    out.id = p;
    return true;
}

GLuint makeTexture(GLint internalFormat, int w, int h, GLenum format, GLenum type, GLint filter) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, type, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so without this the
    // texture would be incomplete. The new texture is left bound to the active unit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace mc
