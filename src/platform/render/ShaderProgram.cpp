/*
 * Builds a GLSL program from two source strings and owns the resulting GL object. Build compiles
 * each stage through Compile, links them, and turns the first failure into one error text prefixed
 * with the program's name.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace quorb::platform {
namespace {

// Returns 0 on failure, which GL never uses as a shader name, and only then writes `log`.
GLuint Compile(GLenum stage, const std::string& source, std::string* log) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The reported length counts the terminating zero and is 0 when there is no log; the one
    // zeroed byte then reads as an empty string.
    std::vector<char> buf(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, buf.data());
    *log = buf.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program) glDeleteProgram(program);
}

bool ShaderProgram::Build(const char* name, const std::string& vs, const std::string& fs, std::string* error) {
  std::string log;
  GLuint v = Compile(GL_VERTEX_SHADER, vs, &log);
  if (!v) {
    if (error) *error = std::string(name) + " vertex shader: " + log;
    return false;
  }
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, &log);
  if (!f) {
    glDeleteShader(v);
    if (error) *error = std::string(name) + " fragment shader: " + log;
    return false;
  }
  program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // Shaders attached to a program are only flagged here; GL frees them once the program itself is
  // deleted.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> buf(static_cast<size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(program, len, nullptr, buf.data());
    if (error) *error = std::string(name) + " link: " + buf.data();
    glDeleteProgram(program);
    // Back to 0, so the destructor does not delete the same name again.
    program = 0;
    return false;
  }
  return true;
}

}  // namespace quorb::platform
