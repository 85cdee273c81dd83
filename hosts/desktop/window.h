#pragma once

#include "platform/host/application.h"
#include "platform/host/gl_window.h"

namespace lumora::desktop {

/// Stands in for a phone's screen of 768 x 1280. At any other size the picture is letterboxed.
class Window : public Surface {
 public:
  /// Throws NoGraphics.
  explicit Window(const Application& application);

  Size frameSize() const override;
  void makeCurrent() override {}

  /// Takes the phone's size, lying or upright, or as much of it as the display has room for.
  void turn(bool landscape);

  /// As the mouse counts; a dense display has more pixels than that.
  Size size() const;
  Size pixels() const;

  void present() const { window_.present(); }

 private:
  void fitToDisplay();

  GlWindow window_;
  bool landscape_ = false;
};

}  // namespace lumora::desktop
