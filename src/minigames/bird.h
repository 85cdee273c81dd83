#pragma once

#include "minigames/game_screen.h"

namespace lumora {

class Sprite;

/// The bee or the squirrel: it jumps at a tap and falls by a gravity of its own. Its body is there
/// so that the game hears what it touches.
class Bird {
 public:
  enum class Type { bee, squirrel };
  static constexpr int kKind = 1;

  /// It starts in the middle of the screen.
  Bird(GameScreen& game, Node& layer, Type type);

  Vec2 GetPosition() const;
  void SetPosition(Vec2 position);
  Sprite* getSprite() const { return sprite_; }
  /// Points a second.
  Vec2 speed() const { return speed_; }

  void Fly();
  void Fall(float dt);
  void Flip();

  /// The bee hovers until `StopAnimate`.
  void Animate();
  void StopAnimate();
  void StopFlying() { StopAnimate(); }

  bool crashed = false;
  /// The squirrel is running along the bottom.
  bool grounded = false;

 private:
  void beatWings();
  void poseBee(float dt);
  void poseSquirrel();
  void faceForward();
  void leaveTrail(float dt);

  Type type_;
  Node& layer_;
  Sprite* sprite_;
  Body* body_;
  Vec2 speed_;
  float trailLeft_ = 0;
  float untilTrailPiece_ = 0;
};

}  // namespace lumora
