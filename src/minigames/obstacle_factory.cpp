/*
 * Hangs columns of spikes on the left or right wall and keeps their bodies in one list, through
 * which later calls recolour, remove or switch off the spikes made so far. A new spike takes the
 * colour that was given last.
 */
#include "minigames/obstacle_factory.h"

#include "platform/scene/sprite.h"

namespace lumora {
namespace {

constexpr float kPitch = 80;
constexpr float kWakeDistance = 300;

}  // namespace

float ObstacleFactory::GenerateObstacle(Node& layer, Side side, int count, float y) {
  for (int index = 0; index < count; ++index) {
    auto* spike = layer.add<Sprite>({.tint = color_}, "birdclimb/duri.png");
    const float inset = spike->width() / 2;
    spike->setPosition({side == Side::left ? inset : game_.width() - inset,
                        y + kPitch * static_cast<float>(index)});
    spike->setRotation(side == Side::left ? 0 : 180);
    spikes_.emplace_back(game_.addOutlinedBody(*spike, kSpikeKind, "duri"))->setDynamic(false);
  }
  // Three spikes from 100 stand at 100, 180 and 260, so 260 is returned.
  return y + kPitch * static_cast<float>(count - 1);
}

void ObstacleFactory::ChangeColor(Color color) {
  color_ = color;
  for (Body* spike : spikes_) spike->node().setTint(color);
}

void ObstacleFactory::Clear() {
  for (Body* spike : spikes_) spike->node().removeFromParent();
  spikes_.clear();
}

void ObstacleFactory::wakeAround(float y) {
  for (Body* spike : spikes_) {
    spike->setEnabled(std::abs(spike->node().position().y - y) < kWakeDistance);
  }
}

}  // namespace lumora
