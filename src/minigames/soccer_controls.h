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
  /// A kick-off stops the player, but not the pupil's finger: an arrow still held moves it again.
  void resumeHeldArrow();

  bool takesTouches() const override { return true; }
  void onTouch(const Touch& touch) override;

 private:
  Node* buttonAt(Vec2 point) const;
  void steer(Node* button);
  void order(Player::MovementType movement);

  Player& player_;
  /// The last movement that the buttons or keys asked for.
  Player::MovementType ordered_ = Player::MoveStop;
  Node* left_;
  Node* right_;
  Node* head_;
  Node* kick_;
};

}  // namespace lumora
