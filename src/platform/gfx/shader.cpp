/*
 * Builds a GL program from two sources on its first use, then makes it current and hands it the
 * projection. A failed link is remembered, so later uses return false without another try.
 */
#include "platform/gfx/shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "platform/core/log.h"

namespace lumora {
namespace {

void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // While attached it is only marked for deletion, and goes with the program.
  glDeleteShader(shader);
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Shader::~Shader() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool Shader::use(const float* projection) {
  if (program_ == 0) link();
  if (!usable_) return false;
  glUseProgram(program_);
  glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
  return true;
}

void Shader::link() {
  program_ = glCreateProgram();
  attach(program_, GL_VERTEX_SHADER, vertexSource_);
  attach(program_, GL_FRAGMENT_SHADER, fragmentSource_);
  // Takes effect at the next link, so it must precede it. Fixed slots let vertex pointers serve
  // every program.
  glBindAttribLocation(program_, kPosition, "a_position");
  glBindAttribLocation(program_, kColor, "a_color");
  glBindAttribLocation(program_, kTextureCoordinate, "a_texCoord");
  glLinkProgram(program_);
  // The app has two programs in all, and a driver's compiler holds megabytes.
  glReleaseShaderCompiler();

  // A stage that fails to compile makes the link fail too, so one check covers both.
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  usable_ = linked == GL_TRUE;
  if (usable_) {
    projectionLocation_ = glGetUniformLocation(program_, "u_projection");
  } else {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program_, reason.size(), nullptr, reason.data());
    debugLog("shader does not link: %s", reason.data());
  }
}

}  // namespace lumora
