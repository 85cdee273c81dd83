#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// A rectangle of plain colour, anchored at its corner. It takes no touches.
class ColorLayer : public Node {
 public:
  ColorLayer(Color color, Size size) : Node(size) { setTint(color); }

  /// Lets the colour run into `color` towards the bottom edge.
  void setBottomColor(Color color) { bottomColor_ = color; }

 protected:
  void draw(const Brush& brush) override;

 private:
  std::optional<Color> bottomColor_;
};

}  // namespace lumora
