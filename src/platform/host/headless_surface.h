#pragma once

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

  void makeCurrent() override {
    if (!window_) window_.emplace(GlWindow::Display::none, "", frame_, attributes_);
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
