#pragma once

#include <deque>

#include "platform/gfx/texture.h"
#include "platform/scene/node.h"

namespace lumora {

/// A ribbon behind something that moves, which fades from its tail. Add it at its parent's origin.
class MotionTrail : public Node {
 public:
  MotionTrail(const std::string& picture, Seconds fade, float shortestSegment, float width);

  void extendTo(Vec2 point);
  void clear() { joints_.clear(); }

 protected:
  void draw(const Brush& brush) override;

 private:
  struct Joint {
    Vec2 point;
    Vec2 halfWidth;
    Seconds age{};
  };

  TexturePtr texture_;
  Seconds fade_;
  float shortestSegment_;
  float width_;
  std::deque<Joint> joints_;  // The oldest first.
};

}  // namespace lumora
