#pragma once

#include "driver/pupil.h"

// Scripted players of the mini-games. Each looks at the screen and makes at most one move, with
// fingers and keys alone; call it once a frame.
namespace lumora::test {

/// Throws the ball in a high arc whenever it has come to rest in the air.
class BasketballPlayer {
 public:
  explicit BasketballPlayer(Pupil& pupil) : pupil_(pupil) {}
  void move();

 private:
  Pupil& pupil_;
  Vec2 ballWas_;
  int framesAtRest_ = 0;
};

/// The players of the two games in which a tap is a jump. They think the coming jumps through.
class Jumper {
 public:
  explicit Jumper(Pupil& pupil) : pupil_(pupil) {}

 protected:
  /// How fast the character rises; nothing while the finger needs a rest.
  std::optional<float> riseIfReady();
  void tap();

  Pupil& pupil_;

 private:
  std::optional<float> heightWas_;
  Seconds sinceTap_{};
};

class BeePlayer : public Jumper {
 public:
  using Jumper::Jumper;
  void move();
};

class SquirrelPlayer : public Jumper {
 public:
  using Jumper::Jumper;
  void move();
};

/// Gets behind the ball and kicks it.
class SoccerPlayer {
 public:
  explicit SoccerPlayer(Pupil& pupil) : pupil_(pupil) {}
  void move();

 private:
  void hold(std::optional<Key> arrow);

  Pupil& pupil_;
  std::optional<Key> held_;
  float wedgedAt_ = 0;
  Seconds wedgedFor_{};
};

}  // namespace lumora::test
