#pragma once

#include "minigames/player.h"

namespace lumora {

/// Steers the computer's footballer, which defends the left goal, by fixed rules. It belongs to its
/// match, and goes with it.
class GameAI {
 public:
  explicit GameAI(float fieldWidth) : fieldWidth_(fieldWidth) {}

  void SetAI(Player* player) { ai_ = player; }
  void SetUser(Player* player) { user_ = player; }
  void SetBall(Body* ball) { ball_ = ball; }

  /// Makes one decision.
  void Update();

 private:
  void defend();
  void attack();
  Player::MovementType chase() const;

  /// Any order but a kick allows the next kick.
  void order(Player::MovementType movement);
  void jump();
  void kickOnce();
  bool playersOverlap() const;
  Vec2 ball() const { return ball_->node().position(); }

  float fieldWidth_;
  Player* ai_ = nullptr;
  Player* user_ = nullptr;
  Body* ball_ = nullptr;
  bool kicked_ = false;
};

}  // namespace lumora
