#pragma once

#include <algorithm>
#include <optional>

#include "platform/host/gl_window.h"

namespace lumora {

/// A screen of any shape that needs no display. Its GL context is real, and is opened only once
/// something is drawn.
class HeadlessSurface : public Surface {
 public:
  HeadlessSurface(Size frame, const SurfaceAttributes& attributes)
      : frame_(frame), attributes_(attributes) {}

  Size frameSize() const override { return frame_; }

  /// Its pixels are square, so that the screen can turn.
  void makeCurrent() override {
    const float side = std::max(frame_.width, frame_.height);
    if (!window_) window_.emplace(GlWindow::Display::none, "", Size{side, side}, attributes_);
  }

  void present() const {
    if (window_) window_->present();
  }

 private:
  Size frame_;
  SurfaceAttributes attributes_;
  std::optional<GlWindow> window_;
};

}  // namespace lumora
