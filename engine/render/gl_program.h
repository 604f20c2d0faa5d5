#pragma once
// A linked GL program from pieces of GLSL, and the small GL helpers the passes share.
#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace mc {

struct Program {
    GLuint id = 0;
    GLint uniform(const char* name) const { return glGetUniformLocation(id, name); }
};

// Each stage from its pieces in order; the error names the program and the stage's log.
bool linkProgram(const char* name, const std::vector<const char*>& vertex, const std::vector<const char*>& fragment,
                 Program& out, std::string& error);

// A 2D texture of that size without contents, clamped at its edges.
GLuint makeTexture(GLint internalFormat, int w, int h, GLenum format, GLenum type, GLint filter);

}  // namespace mc
