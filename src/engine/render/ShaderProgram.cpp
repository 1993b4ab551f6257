/*
 * Compiles two shaders and links them into a program with fixed attribute slots, logging a failed
 * link.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {

namespace {

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource)
    : m_id(glCreateProgram()) {
    attach(m_id, GL_VERTEX_SHADER, vertexSource);
    attach(m_id, GL_FRAGMENT_SHADER, fragmentSource);
    // Bound locations take effect at the next link, so this comes before it. Naming an attribute
    // the program lacks is no error.
    glBindAttribLocation(m_id, Position, "a_position");
    glBindAttribLocation(m_id, Uv, "a_uv");
    glBindAttribLocation(m_id, VertexColor, "a_color");
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    // A shader that did not compile fails the link too, so this catches both.
    if (!linked) {
        std::array<char, 512> message{};
        glGetProgramInfoLog(m_id, message.size(), nullptr, message.data());
        log::error("shader program {}: {}", name, message.data());
    }
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(m_id, name);
}

} // namespace engine
