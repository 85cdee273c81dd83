#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/application.h"
#include "platform/host/gl_window.h"

namespace lumora::desktop {

/// A window that stands in for a phone's screen. The app can only ask it to turn: the window
/// system, or the user, gives it whatever size they like, and the picture is fitted into that.
class PhoneWindow {
 public:
  virtual ~PhoneWindow() = default;

  /// Asks for the phone's size, lying or upright, unless it was asked for that already.
  void turn(bool landscape);
  /// Counts the times that `turn` asked for a shape.
  std::uint64_t turnsAsked() const { return turnsAsked_; }
  /// As `turn` asked last.
  bool isAskedToLie() const { return landscape_; }

  /// As the mouse counts; a dense display has more pixels than that.
  virtual Size size() const = 0;
  virtual Size pixels() const = 0;
  virtual void present() = 0;
  /// Asks the window system again what size it has given the window, where asking costs a round
  /// trip; in between, `size` and `pixels` answer from what it said last.
  virtual void recheckSize() {}

 protected:
  explicit PhoneWindow(bool landscape) : landscape_(landscape) {}

  /// Asks the window system for the phone's size, lying or upright.
  virtual void askFor(bool landscape) = 0;

 private:
  bool landscape_;
  std::uint64_t turnsAsked_ = 0;
};

/// Wider than high.
bool isWide(Size size);

/// The desktop's own window.
class Window : public Surface, public PhoneWindow {
 public:
  /// Throws NoGraphics.
  Window(const Application& application, Size phone);

  Size frameSize() const override { return phone_; }
  void makeCurrent() override {}

  Size size() const override;
  Size pixels() const override;
  void present() override { window_.present(); }
  void recheckSize() override;

 private:
  void askFor(bool landscape) override;
  /// Takes the phone's size, or as much of it as the display has room for.
  void fitToDisplay(bool landscape);

  Size phone_;
  GlWindow window_;
  /// As the X server had it when last asked; none elsewhere.
  std::optional<Size> granted_;
};

}  // namespace lumora::desktop
