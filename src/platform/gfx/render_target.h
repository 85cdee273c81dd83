#pragma once

#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture.h"

namespace lumora {

/// A texture to draw into. It starts transparent, and takes up GL memory only once it is used.
class RenderTarget {
 public:
  RenderTarget(Size area, float pixelsPerPoint);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  Texture& texture() { return texture_; }

  /// What is still to be drawn into it.
  DrawList& pending() { return pending_; }

  /// Makes it the place that GL draws into.
  void bind();

 private:
  Texture texture_;
  DrawList pending_;
  unsigned framebuffer_ = 0;
};

}  // namespace lumora
