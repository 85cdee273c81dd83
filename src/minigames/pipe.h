#pragma once

#include <deque>

#include "minigames/game_screen.h"

namespace lumora {

/// The bee's obstacles: pairs of pipes, with a sensor in the gap between them.
class Pipe {
 public:
  static constexpr int kObstacleKind = 2;
  static constexpr int kGapKind = 3;
  static constexpr float kGroundHeight = 233;
  /// Points a second, to the left.
  static constexpr float kSpeed = 300;

  /// The first call only arms it; every later one sends a pair in from the right. All pipes have
  /// one picture, so those in `batch` are drawn in one call.
  void SpawnPipe(Node& batch, GameScreen& game);
  void update(float dt);

 private:
  bool armed_ = false;
  float pipeWidth_ = 0;
  std::deque<Node*> pairs_;  // The oldest first; each stands in the middle of its gap.
};

}  // namespace lumora
