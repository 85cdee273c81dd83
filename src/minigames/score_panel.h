#pragma once

#include "platform/ui/button.h"

namespace lumora {

/// The panel at the end of basketball and soccer: a score under three stars.
class ScorePanel : public Sprite {
 public:
  explicit ScorePanel(int score);
  /// What it shows, for the screen before it to decode ahead.
  static std::vector<std::string> pictures();

  /// Fills that many stars, one a second. Their chime is heard at `pan`.
  void awardStars(int count, float pan);

  /// A button in the bottom row, `x` from the left.
  Button* addButton(float x, ButtonLook look, std::function<void()> click);
};

}  // namespace lumora
