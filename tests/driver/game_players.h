#pragma once

#include "driver/pupil.h"
#include "platform/core/random.h"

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

/// Runs up to the ball and lobs it, by the keys. The match has no chance in it, so a player without
/// whims would repeat one rally, goal or no goal, for two minutes.
class SoccerPlayer {
 public:
  explicit SoccerPlayer(Pupil& pupil) : pupil_(pupil) {}
  void move();

 private:
  void hold(std::optional<Key> arrow);

  Pupil& pupil_;
  std::optional<Key> held_;
  Random whims_{1};
  Seconds untilNextWhim_{};
  Seconds backingOff_{};
  float kickDistance_ = 0;
  bool kicksNext_ = false;
};

}  // namespace lumora::test
