#pragma once

#include <string>

#include "platform/render/GlLibrary.h"

namespace quorb::platform {

// One linked GLSL program. Needs a current GL context for every call.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; on failure `error` has the stage and the driver's log.
  bool Build(const char* name, const std::string& vertexSource, const std::string& fragmentSource, std::string* error);
  void Use() const { glUseProgram(program); }
  GLint Uniform(const char* uniformName) const { return glGetUniformLocation(program, uniformName); }
  GLuint id() const { return program; }

 private:
  GLuint program = 0;
};

}  // namespace quorb::platform
