#pragma once

#include "minigames/game_screen.h"

namespace lumora {

/// A footballer. It kicks forwards only, and the nearer the ball is to its foot, the steeper.
class Player {
 public:
  enum MovementType { MoveLeft, MoveRight, MoveStop };
  /// The pupil's faces left, as the pictures do, and the computer's right.
  enum Direction { FacingLeft, FacingRight };

  static constexpr int kKind = 8;
  /// How far from the foot a ball can be kicked.
  static constexpr float kReach = 125;

  Player(GameScreen& match, const char* picture, const char* bodyName);

  Node* GetSprite() const { return sprite_; }
  Body& body() const { return *body_; }
  Vec2 GetPosition() const { return sprite_->position(); }
  void SetPosition(Vec2 position) { sprite_->setPosition(position); }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  void SetBall(Body* ball) { ball_ = ball; }

  /// On the screen.
  Vec2 foot() const;
  float distanceToBall() const { return (ball_->node().position() - foot()).length(); }
  bool reachesBall() const;
  bool isBelowBall() const;

  MovementType movement() const { return movement_; }
  void SetCurrentMovement(MovementType movement);
  bool jumping() const { return jumping_; }
  void SetLanded(bool landed);
  void Jump();
  void Kick();
  void Update(float dt);

 private:
  void keepInArea();
  void run(float dt);
  void pointArrow();
  /// 1 with the ball at the foot, 0 at the end of the reach.
  float closeness() const { return 1 - distanceToBall() / kReach; }
  /// `degrees` above the ground, in the direction that it faces, as an angle from the x axis.
  float forwards(float degrees) const {
    return direction_ == FacingRight ? degrees : 180 - degrees;
  }
  void shoot(float degrees);

  Size field_;
  Node* arrow_;
  Node* sprite_;
  Node* flash_;
  Node* marker_ = nullptr;
  Body* body_;
  Body* ball_ = nullptr;

  Direction direction_ = FacingLeft;
  MovementType movement_ = MoveStop;
  bool moving_ = false;
  bool landed_ = true;
  bool jumping_ = false;
  float kickPower_;
  float kickLift_ = 0;
  Vec2 lastPosition_;
};

}  // namespace lumora
