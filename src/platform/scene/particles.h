#pragma once

#include "platform/gfx/texture.h"
#include "platform/scene/node.h"

namespace lumora {

/// A fountain of small pictures, described by a property list. It removes itself once it has
/// stopped and its last particle has died.
class Particles : public Node {
 public:
  explicit Particles(const std::string& description);

 protected:
  void draw(const Brush& brush) override;

 private:
  /// A value that differs from particle to particle.
  struct Range {
    float mean = 0;
    float variance = 0;

    float pick() const;
  };

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float startSize;
    float spin;
    float life;
    float age = 0;
  };

  void step(float dt);
  void emit();

  TexturePtr texture_;
  std::size_t count_ = 0;
  float timeLeft_ = 0;
  Range life_, angle_, speed_, x_, y_, startSize_, spin_;
  Vec2 gravity_;
  float endSize_ = 0;
  Pixel startColor_, endColor_;

  float due_ = 0;  // Particles owed, with the fraction that is carried to the next frame.
  std::vector<Particle> particles_;
};

}  // namespace lumora
