#pragma once

#include "minigames/player.h"

namespace lumora {

/// The four buttons and the keys that steer the pupil's footballer. Fingers may slide from button
/// to button, and several may be down at once.
class SoccerControls : public Node {
 public:
  SoccerControls(Size size, Player& player);

  void onKeyPressed(Key key);
  void onKeyReleased(Key key);

  bool takesTouches() const override { return true; }
  void onTouch(const Touch& touch) override;

 private:
  Node* buttonAt(Vec2 point) const;
  void steer(Node* button);

  Player& player_;
  Node* left_;
  Node* right_;
  Node* head_;
  Node* kick_;
};

}  // namespace lumora
