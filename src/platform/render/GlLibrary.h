#pragma once
// OpenGL and EGL through libepoxy, loaded when the first window or offscreen target is made. A
// run that draws nothing (headless runs, most tests) never maps epoxy, whose seven thousand
// relocations were a tenth of such a run's start. Include this instead of <epoxy/gl.h> and
// <epoxy/egl.h>: their types and constants stay, and each function the game calls reaches
// epoxy's own entry point (which resolves itself on first use, as a linked epoxy would).
//
//   if (!GlLibrary::Load(&error)) return fail(error);   // once, before the first GL or EGL call
//   glClear(GL_COLOR_BUFFER_BIT);
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <string>

// Every GL and EGL function the game calls; a new one is added here (the build fails on a call
// to one that is missing, as it names epoxy's symbol, which nothing links).
#define QUORB_GL_FUNCTIONS(X) \
  X(glActiveTexture) \
  X(glAttachShader) \
  X(glBindBuffer) \
  X(glBindFramebuffer) \
  X(glBindRenderbuffer) \
  X(glBindTexture) \
  X(glBindVertexArray) \
  X(glBlendFuncSeparate) \
  X(glBufferData) \
  X(glBufferSubData) \
  X(glCheckFramebufferStatus) \
  X(glClear) \
  X(glClearColor) \
  X(glCompileShader) \
  X(glCreateProgram) \
  X(glCreateShader) \
  X(glCullFace) \
  X(glDeleteBuffers) \
  X(glDeleteFramebuffers) \
  X(glDeleteProgram) \
  X(glDeleteRenderbuffers) \
  X(glDeleteShader) \
  X(glDeleteTextures) \
  X(glDeleteVertexArrays) \
  X(glDepthFunc) \
  X(glDepthMask) \
  X(glDisable) \
  X(glDrawElements) \
  X(glDrawElementsInstanced) \
  X(glEnable) \
  X(glEnableVertexAttribArray) \
  X(glFinish) \
  X(glFramebufferRenderbuffer) \
  X(glFrontFace) \
  X(glGenBuffers) \
  X(glGenFramebuffers) \
  X(glGenRenderbuffers) \
  X(glGenTextures) \
  X(glGenVertexArrays) \
  X(glGenerateMipmap) \
  X(glGetError) \
  X(glGetProgramInfoLog) \
  X(glGetProgramiv) \
  X(glGetShaderInfoLog) \
  X(glGetShaderiv) \
  X(glGetString) \
  X(glGetUniformLocation) \
  X(glLinkProgram) \
  X(glPixelStorei) \
  X(glReadPixels) \
  X(glRenderbufferStorage) \
  X(glScissor) \
  X(glShaderSource) \
  X(glTexImage2D) \
  X(glTexParameteri) \
  X(glTexParameteriv) \
  X(glUniform1i) \
  X(glUniform3f) \
  X(glUniform4fv) \
  X(glUniformMatrix4fv) \
  X(glUseProgram) \
  X(glVertexAttribDivisor) \
  X(glVertexAttribPointer) \
  X(glViewport)

#define QUORB_EGL_FUNCTIONS(X) \
  X(eglBindAPI) \
  X(eglChooseConfig) \
  X(eglCreateContext) \
  X(eglDestroyContext) \
  X(eglGetCurrentContext) \
  X(eglGetError) \
  X(eglGetPlatformDisplayEXT) \
  X(eglInitialize) \
  X(eglMakeCurrent) \
  X(eglQueryString) \
  X(eglReleaseThread) \
  X(eglTerminate)

namespace quorb::platform {

class GlLibrary {
 public:
  // Loads epoxy and finds every entry point, once (later calls give the same answer); false
  // with one line in `error` when it cannot. No GL or EGL function may be called before.
  static bool Load(std::string* error = nullptr);

  // Where epoxy keeps each function's pointer; a call goes through it.
#define QUORB_GL_ENTRY(name) static inline decltype(&::epoxy_##name) name##_at = nullptr;
  QUORB_GL_FUNCTIONS(QUORB_GL_ENTRY)
  QUORB_EGL_FUNCTIONS(QUORB_GL_ENTRY)
#undef QUORB_GL_ENTRY
  static inline decltype(&::epoxy_gl_version) gl_version = nullptr;
};

}  // namespace quorb::platform

// The names epoxy's headers map each function to, now through the table above.
#define epoxy_glActiveTexture (*::quorb::platform::GlLibrary::glActiveTexture_at)
#define epoxy_glAttachShader (*::quorb::platform::GlLibrary::glAttachShader_at)
#define epoxy_glBindBuffer (*::quorb::platform::GlLibrary::glBindBuffer_at)
#define epoxy_glBindFramebuffer (*::quorb::platform::GlLibrary::glBindFramebuffer_at)
#define epoxy_glBindRenderbuffer (*::quorb::platform::GlLibrary::glBindRenderbuffer_at)
#define epoxy_glBindTexture (*::quorb::platform::GlLibrary::glBindTexture_at)
#define epoxy_glBindVertexArray (*::quorb::platform::GlLibrary::glBindVertexArray_at)
#define epoxy_glBlendFuncSeparate (*::quorb::platform::GlLibrary::glBlendFuncSeparate_at)
#define epoxy_glBufferData (*::quorb::platform::GlLibrary::glBufferData_at)
#define epoxy_glBufferSubData (*::quorb::platform::GlLibrary::glBufferSubData_at)
#define epoxy_glCheckFramebufferStatus (*::quorb::platform::GlLibrary::glCheckFramebufferStatus_at)
#define epoxy_glClear (*::quorb::platform::GlLibrary::glClear_at)
#define epoxy_glClearColor (*::quorb::platform::GlLibrary::glClearColor_at)
#define epoxy_glCompileShader (*::quorb::platform::GlLibrary::glCompileShader_at)
#define epoxy_glCreateProgram (*::quorb::platform::GlLibrary::glCreateProgram_at)
#define epoxy_glCreateShader (*::quorb::platform::GlLibrary::glCreateShader_at)
#define epoxy_glCullFace (*::quorb::platform::GlLibrary::glCullFace_at)
#define epoxy_glDeleteBuffers (*::quorb::platform::GlLibrary::glDeleteBuffers_at)
#define epoxy_glDeleteFramebuffers (*::quorb::platform::GlLibrary::glDeleteFramebuffers_at)
#define epoxy_glDeleteProgram (*::quorb::platform::GlLibrary::glDeleteProgram_at)
#define epoxy_glDeleteRenderbuffers (*::quorb::platform::GlLibrary::glDeleteRenderbuffers_at)
#define epoxy_glDeleteShader (*::quorb::platform::GlLibrary::glDeleteShader_at)
#define epoxy_glDeleteTextures (*::quorb::platform::GlLibrary::glDeleteTextures_at)
#define epoxy_glDeleteVertexArrays (*::quorb::platform::GlLibrary::glDeleteVertexArrays_at)
#define epoxy_glDepthFunc (*::quorb::platform::GlLibrary::glDepthFunc_at)
#define epoxy_glDepthMask (*::quorb::platform::GlLibrary::glDepthMask_at)
#define epoxy_glDisable (*::quorb::platform::GlLibrary::glDisable_at)
#define epoxy_glDrawElements (*::quorb::platform::GlLibrary::glDrawElements_at)
#define epoxy_glDrawElementsInstanced (*::quorb::platform::GlLibrary::glDrawElementsInstanced_at)
#define epoxy_glEnable (*::quorb::platform::GlLibrary::glEnable_at)
#define epoxy_glEnableVertexAttribArray (*::quorb::platform::GlLibrary::glEnableVertexAttribArray_at)
#define epoxy_glFinish (*::quorb::platform::GlLibrary::glFinish_at)
#define epoxy_glFramebufferRenderbuffer (*::quorb::platform::GlLibrary::glFramebufferRenderbuffer_at)
#define epoxy_glFrontFace (*::quorb::platform::GlLibrary::glFrontFace_at)
#define epoxy_glGenBuffers (*::quorb::platform::GlLibrary::glGenBuffers_at)
#define epoxy_glGenFramebuffers (*::quorb::platform::GlLibrary::glGenFramebuffers_at)
#define epoxy_glGenRenderbuffers (*::quorb::platform::GlLibrary::glGenRenderbuffers_at)
#define epoxy_glGenTextures (*::quorb::platform::GlLibrary::glGenTextures_at)
#define epoxy_glGenVertexArrays (*::quorb::platform::GlLibrary::glGenVertexArrays_at)
#define epoxy_glGenerateMipmap (*::quorb::platform::GlLibrary::glGenerateMipmap_at)
#define epoxy_glGetError (*::quorb::platform::GlLibrary::glGetError_at)
#define epoxy_glGetProgramInfoLog (*::quorb::platform::GlLibrary::glGetProgramInfoLog_at)
#define epoxy_glGetProgramiv (*::quorb::platform::GlLibrary::glGetProgramiv_at)
#define epoxy_glGetShaderInfoLog (*::quorb::platform::GlLibrary::glGetShaderInfoLog_at)
#define epoxy_glGetShaderiv (*::quorb::platform::GlLibrary::glGetShaderiv_at)
#define epoxy_glGetString (*::quorb::platform::GlLibrary::glGetString_at)
#define epoxy_glGetUniformLocation (*::quorb::platform::GlLibrary::glGetUniformLocation_at)
#define epoxy_glLinkProgram (*::quorb::platform::GlLibrary::glLinkProgram_at)
#define epoxy_glPixelStorei (*::quorb::platform::GlLibrary::glPixelStorei_at)
#define epoxy_glReadPixels (*::quorb::platform::GlLibrary::glReadPixels_at)
#define epoxy_glRenderbufferStorage (*::quorb::platform::GlLibrary::glRenderbufferStorage_at)
#define epoxy_glScissor (*::quorb::platform::GlLibrary::glScissor_at)
#define epoxy_glShaderSource (*::quorb::platform::GlLibrary::glShaderSource_at)
#define epoxy_glTexImage2D (*::quorb::platform::GlLibrary::glTexImage2D_at)
#define epoxy_glTexParameteri (*::quorb::platform::GlLibrary::glTexParameteri_at)
#define epoxy_glTexParameteriv (*::quorb::platform::GlLibrary::glTexParameteriv_at)
#define epoxy_glUniform1i (*::quorb::platform::GlLibrary::glUniform1i_at)
#define epoxy_glUniform3f (*::quorb::platform::GlLibrary::glUniform3f_at)
#define epoxy_glUniform4fv (*::quorb::platform::GlLibrary::glUniform4fv_at)
#define epoxy_glUniformMatrix4fv (*::quorb::platform::GlLibrary::glUniformMatrix4fv_at)
#define epoxy_glUseProgram (*::quorb::platform::GlLibrary::glUseProgram_at)
#define epoxy_glVertexAttribDivisor (*::quorb::platform::GlLibrary::glVertexAttribDivisor_at)
#define epoxy_glVertexAttribPointer (*::quorb::platform::GlLibrary::glVertexAttribPointer_at)
#define epoxy_glViewport (*::quorb::platform::GlLibrary::glViewport_at)
#define epoxy_eglBindAPI (*::quorb::platform::GlLibrary::eglBindAPI_at)
#define epoxy_eglChooseConfig (*::quorb::platform::GlLibrary::eglChooseConfig_at)
#define epoxy_eglCreateContext (*::quorb::platform::GlLibrary::eglCreateContext_at)
#define epoxy_eglDestroyContext (*::quorb::platform::GlLibrary::eglDestroyContext_at)
#define epoxy_eglGetCurrentContext (*::quorb::platform::GlLibrary::eglGetCurrentContext_at)
#define epoxy_eglGetError (*::quorb::platform::GlLibrary::eglGetError_at)
#define epoxy_eglGetPlatformDisplayEXT (*::quorb::platform::GlLibrary::eglGetPlatformDisplayEXT_at)
#define epoxy_eglInitialize (*::quorb::platform::GlLibrary::eglInitialize_at)
#define epoxy_eglMakeCurrent (*::quorb::platform::GlLibrary::eglMakeCurrent_at)
#define epoxy_eglQueryString (*::quorb::platform::GlLibrary::eglQueryString_at)
#define epoxy_eglReleaseThread (*::quorb::platform::GlLibrary::eglReleaseThread_at)
#define epoxy_eglTerminate (*::quorb::platform::GlLibrary::eglTerminate_at)
#define epoxy_gl_version (*::quorb::platform::GlLibrary::gl_version)
