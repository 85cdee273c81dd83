#pragma once

#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture.h"
#include "platform/scene/node.h"

namespace lumora {

/// A transparent sheet that keeps what is stamped on it. It is anchored at its centre.
class Canvas : public Node {
 public:
  struct Stamp {
    TexturePtr picture;
    float scale = 1;
    Color color = kWhite;
    Blend blend = Blend::over;
  };

  explicit Canvas(Size size);
  ~Canvas() override;

  /// Stamps once, centred on `point` of the canvas.
  void stamp(const Stamp& stamp, Vec2 point);
  void clear();

 protected:
  void draw(const Brush& brush) override;

 private:
  std::unique_ptr<RenderTarget> sheet_;  // Null while the canvas is blank.
  std::vector<TexturePtr> pictures_;     // Kept for the stamps that are still to be drawn.
};

}  // namespace lumora
