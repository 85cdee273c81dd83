#include "minigames/pipe.h"

#include <cstdlib>
#include <utility>

#include "platform/scene/sprite.h"

namespace lumora {
namespace {

constexpr float kGap = 320;
// Where the gap's upper edge may lie, as shares of the sky's height.
constexpr float kLowestGap = 0.5F;
constexpr float kHighestGap = 0.9F;

}  // namespace

void Pipe::SpawnPipe(Node& batch, GameScreen& game) {
  if (!std::exchange(armed_, true)) return;

  // Never seeded, so the first game after every start has the same course.
  const float share =
      std::clamp(static_cast<float>(std::rand()) / 0x1p31F, kLowestGap, kHighestGap);
  const float gapTop = std::lerp(kGroundHeight, game.height(), share);

  Node* pair = pairs_.emplace_back(batch.add<Node>({.name = "gap"}));
  game.addBody(*pair, kGapKind, BodyShape::box(*pair, {1, kGap}));
  for (const float side : {1.0F, -1.0F}) {
    auto* pipe = pair->add<Sprite>({}, "flappy/obstacle.png");
    pipe->setPosition({0, side * (kGap + pipe->height()) / 2});
    pipe->setRotation(side > 0 ? 180 : 0);
    game.addBoxBody(*pipe, kObstacleKind);
    pipeWidth_ = pipe->width();
  }
  pair->setPosition({game.width() + pipeWidth_, gapTop - kGap / 2});
}

void Pipe::update(float dt) {
  for (Node* pair : pairs_) pair->setPosition(pair->position() - Vec2{kSpeed * dt, 0});
  while (!pairs_.empty() && pairs_.front()->position().x < -pipeWidth_) {
    pairs_.front()->removeFromParent();
    pairs_.pop_front();
  }
}

}  // namespace lumora
