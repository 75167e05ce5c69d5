/*
 * Builds shader programs from files and wraps the OpenGL calls for uniforms, vertex attributes and
 * sampling. A program is compiled and linked in its constructor, which throws with a message if a
 * step fails. The other calls act on whatever is current or bound, so the program, vertex array,
 * buffer or texture must be bound first.
 */
#include "engine/render/gl.h"

#include <fstream>
#include <numeric>
#include <stdexcept>

namespace brinkfall::gl {
namespace {

void attachShader(GLuint program, GLenum kind, const std::string& path) {
    std::ifstream file(path);
    std::string source;
    // Reads up to a null character, which shader text does not contain, and so the whole file. An
    // empty file fails like a missing one.
    if (!std::getline(file, source, '\0'))
        throw std::runtime_error("The shader " + path + " is missing.");

    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached, so its status can still be
    // read below, and goes with the program.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[1024] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw std::runtime_error("The shader " + path + " does not compile: " + reason);
    }
}

} // namespace

Program::Program(const std::string& vertexPath, const std::string& fragmentPath) : id_(glCreateProgram()) {
    attachShader(id_, GL_VERTEX_SHADER, vertexPath);
    attachShader(id_, GL_FRAGMENT_SHADER, fragmentPath);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The shaders " + vertexPath + " and " + fragmentPath + " do not link.");
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use() const {
    glUseProgram(id_);
}

// Here and in the other setters, a name that the linked program does not use gives location -1,
// which OpenGL ignores without an error.
void Program::set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(id_, uniform), value);
}

void Program::set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id_, uniform), value);
}

void Program::set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(id_, uniform), value.x, value.y, value.z);
}

void Program::set(const char* uniform, const Mat4& value) const {
    // Both glm and OpenGL store matrices by columns, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, &value[0][0]);
}

// Widths {2, 2, 4, 1} give a stride of 36 bytes and offsets 0, 8, 16 and 32. Each attribute
// remembers the buffer bound now, so another may be bound afterwards.
void describeAttributes(GLuint first, std::initializer_list<int> widths, bool perInstance) {
    size_t offset = 0;
    const auto stride = GLsizei(std::reduce(widths.begin(), widths.end()) * sizeof(float));
    for (GLuint location = first; const int width : widths) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, perInstance ? 1 : 0);
        offset += width * sizeof(float);
    }
}

void setSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    // Only minification can use mip levels, so magnification takes no choice.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace brinkfall::gl
