#pragma once

#include "platform/host/application.h"
#include "platform/host/gl_window.h"

namespace lumora::desktop {

/// Stands in for a phone's screen. Given another size, it scales and letterboxes the picture.
class Window : public Surface {
 public:
  /// Throws NoGraphics.
  Window(const Application& application, Size phone);

  Size frameSize() const override { return phone_; }
  void makeCurrent() override {}

  /// Takes the phone's size, lying or upright, or as much of it as the display has room for.
  void turn(bool landscape);

  /// As the mouse counts; a dense display has more pixels than that.
  Size size() const;
  Size pixels() const;

  void present() const { window_.present(); }

 private:
  void fitToDisplay();

  Size phone_;
  GlWindow window_;
  bool landscape_ = false;
};

}  // namespace lumora::desktop
