/*
 * Fills the node's box with its tint, or with a vertical gradient once a bottom colour is set.
 */
#include "platform/scene/color_layer.h"

#include "platform/gfx/draw_list.h"

namespace lumora {

void ColorLayer::draw(const Brush& brush) {
  const Pixel top = inkOf(tint(), brush.opacity);
  if (!bottomColor_) {
    brush.list.addFill(brush.transform, box(), top);
    return;
  }
  const Pixel bottom = inkOf(*bottomColor_, brush.opacity);
  const auto corner = [&](float x, float y, Pixel ink) {
    return Vertex{brush.transform(Vec2{x, y}), {}, ink};
  };
  // y = 0 is the bottom edge, so the tint sits at height().
  brush.list.addQuad({}, {corner(0, 0, bottom), corner(width(), 0, bottom),
                          corner(width(), height(), top), corner(0, height(), top)});
}

}  // namespace lumora
