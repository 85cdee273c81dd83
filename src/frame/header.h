#pragma once

#include "platform/ui/button.h"

namespace lumora {

/// The band across the top of a screen, with the home button. It places itself.
class Header : public TiledSprite {
 public:
  explicit Header(std::function<void()> homeClick);

  /// Centred on the band, and scaled down if it would run under the buttons at its ends.
  Label* addTitle(std::string text, Outline outline = {});

  Button* home() const { return home_; }

  /// Starts above the screen and comes down.
  void dropIn(Seconds duration = 0.25s);
  /// After the main menu the band drops in with its title; else it stands, and the title fades in.
  void enter();

  /// Moves up, out of the screen.
  Action rise(Seconds duration) const;
  /// Rises in the middle of the three quarters of a second in which a list shrinks away.
  Action leave() const;

 private:
  Vec2 place_;
  Button* home_;
  Label* title_ = nullptr;
};

}  // namespace lumora
