/*
 * Keeps a queue of joints that age every frame, and draws a quad between each two neighbours.
 */
#include "platform/scene/motion_trail.h"

#include "platform/gfx/draw_list.h"
#include "platform/gfx/texture_cache.h"
#include "platform/runtime.h"

namespace lumora {

MotionTrail::MotionTrail(const std::string& picture, Seconds fade, float shortestSegment,
                         float width)
    : texture_(runtime().textures().builtIn(picture)),
      fade_(fade),
      shortestSegment_(shortestSegment),
      width_(width) {
  everyFrame("fade", [this](Seconds dt) {
    // Joints are added at the back with age zero, so the expired ones are all at the front.
    for (Joint& joint : joints_) joint.age += dt;
    while (!joints_.empty() && joints_.front().age >= fade_) joints_.pop_front();
  });
}

void MotionTrail::extendTo(Vec2 point) {
  const Vec2 stride = joints_.empty() ? Vec2{} : point - joints_.back().point;
  if (joints_.empty()) {
    joints_.push_back({point, {}});
  } else if (stride.length() >= shortestSegment_) {
    // The stride turned by 90 degrees and cut to half the width: stride (0, 10) with width 8 gives
    // (-4, 0). The first joint has no stride, so the ribbon starts as a point.
    joints_.push_back({point, Vec2{-stride.y, stride.x} * (width_ / 2 / stride.length())});
  }
}

void MotionTrail::draw(const Brush& brush) {
  // The picture lies across the ribbon from left to right, and along it from top to bottom.
  const auto edge = [&](const Joint& joint, float side) {
    // Falls from 1 to 0 with age, and serves as both texture coordinate and opacity.
    const float freshness = 1 - joint.age / fade_;
    return Vertex{brush.transform(joint.point + joint.halfWidth * side),
                  {(1 + side) / 2, freshness},
                  inkOf(tint(), brush.opacity * freshness)};
  };
  for (std::size_t next = 1; next < joints_.size(); ++next) {
    const Joint& from = joints_[next - 1];
    const Joint& to = joints_[next];
    brush.list.addQuad({.texture = texture_.get()},
                       {edge(from, -1), edge(from, 1), edge(to, 1), edge(to, -1)});
  }
}

}  // namespace lumora
