#pragma once

#include "frame/screen.h"

namespace lumora {

/// The score and the stars of a game of basketball.
class Result : public Screen {
 public:
  static ScenePtr createScene(int score, int stars, int bgVariant);
  Result(int score_result, int bintang_result, int bg_result);
  /// What it shows, for the screen before it to decode ahead.
  static std::vector<std::string> pictures(int bgVariant);

  void onKeyReleased(Key key) override;

 private:
  void levelClick();
  void reloadClick();
  void leaveWithPanel(SceneFactory next);
  Vec2 aboveScreen() const;

  Node* panel_;
};

}  // namespace lumora
