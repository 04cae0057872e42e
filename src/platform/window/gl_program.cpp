/*
 * Compiles two shaders, links them and owns the resulting program until destruction. Each failing
 * step puts its log in error_ and deletes the objects that build had made so far.
 */
#include "platform/window/gl_program.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

// The compiler's or linker's log of a shader or program, by the query functions of its kind.
template <typename GetParameter, typename GetLog>
std::string info_log(GLuint id, GetParameter get_parameter, GetLog get_log) {
  GLint length = 0;
  get_parameter(id, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte keeps the text terminated even when the log is empty.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  get_log(id, length, nullptr, log.data());
  return log.data();
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

// Returns 0 on failure, which is never a valid shader name, so build can test for it.
unsigned GlProgram::compile(unsigned type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_FALSE) {
    error_ = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader: " + info_log(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool GlProgram::build(const char* vertex_source, const char* fragment_source) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source);
  if (vertex == 0) return false;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // A shader still attached is only marked here; OpenGL frees it along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_FALSE) {
    error_ = "link: " + info_log(id_, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

int GlProgram::uniform(const char* name) const {
  // glUniform calls silently ignore location -1, so setting a uniform the linker dropped does
  // nothing.
  return glGetUniformLocation(id_, name);
}

}  // namespace engine
