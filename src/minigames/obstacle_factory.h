#pragma once

#include "minigames/game_screen.h"

namespace lumora {

/// Makes the spikes on the squirrel's walls, and keeps track of them.
class ObstacleFactory {
 public:
  enum class Side { left, right };
  static constexpr int kSpikeKind = 2;

  ObstacleFactory(GameScreen& game, Color color) : game_(game), color_(color) {}

  /// Adds a column whose lowest spike is at `y`, and gives the height of its topmost.
  float GenerateObstacle(Node& layer, Side side, int count, float y);
  void ChangeColor(Color color);
  void Clear();

  /// Leaves the spikes far from `y` out of the physics, so that a high floor costs no more than
  /// the first. They stay, because the squirrel may fall all the way back.
  void wakeAround(float y);

 private:
  GameScreen& game_;
  Color color_;
  std::vector<Body*> spikes_;
};

}  // namespace lumora
