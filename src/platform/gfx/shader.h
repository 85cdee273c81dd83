#pragma once

#include <string>

namespace lumora {

/// A GL program, compiled when it is first drawn with. It reads the attributes a_position, a_color
/// and a_texCoord, the matrix u_projection and one sampler.
class Shader {
 public:
  enum Attribute : unsigned { kPosition, kColor, kTextureCoordinate };

  Shader(std::string vertexSource, std::string fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Makes it the program in use. False when it does not compile.
  bool use(const float* projection);

 private:
  void link();

  std::string vertexSource_;
  std::string fragmentSource_;
  unsigned program_ = 0;
  int projectionLocation_ = -1;
  bool usable_ = false;
};

}  // namespace lumora
