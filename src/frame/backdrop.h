#pragma once

#include "platform/scene/color_layer.h"
#include "platform/scene/sprite.h"

namespace lumora {

/// A plain colour under the drifting pattern that the screens share.
class Backdrop : public ColorLayer {
 public:
  explicit Backdrop(Color underlay = kWhite, Color patternTint = kWhite);

  Node* pattern() const { return pattern_; }
  void standStill();

 private:
  void drift(Seconds dt);

  TiledSprite* pattern_;
};

}  // namespace lumora
