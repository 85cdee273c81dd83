/*
 * Converts points between the design, the screen and nodes, and holds small tools for geometry,
 * nodes and the store link. The conversions to the screen share the margins that
 * `SetDesignResolutionSize` stores, so it has to run before a screen places anything; points
 * converted earlier keep the old margins.
 */
#include "frame/my_helper.h"

#include "platform/core/log.h"
#include "platform/gfx/shader.h"
#include "platform/host/host.h"
#include "platform/runtime.h"
#include "platform/scene/sprite.h"
#include "platform/scene/view.h"
#include "platform/storage/files.h"

namespace lumora {
namespace {

Vec2 lowerLeftCorner(const Node& node) {
  return node.position() - Vec2{node.anchor().x * node.width(), node.anchor().y * node.height()};
}

}  // namespace

void MyHelper::SetDesignResolutionSize(Size design) {
  SetDesignResolutionSize(design, runtime().view().visibleSize());
}

void MyHelper::SetDesignResolutionSize(Size design, Size visible) {
  DesignResolutionSize = design;
  // A design of 768 x 1280 on a visible area of 800 x 1380 gives margins of 16 and 50. They turn
  // negative when the visible area is the smaller one.
  AddX = (visible.width - design.width) / 2;
  AddY = (visible.height - design.height) / 2;
  debugLog("DESIGN RESOLUTION. X: %f, Y: %f", AddX, AddY);
}

Vec2 MyHelper::ToNormal(float x, float y) {
  return ToNormalLandscape(x, y, runtime().view().visibleSize());
}

Vec2 MyHelper::ToNormalLandscape(float x, float y, Size size) {
  // Flips y, as layouts count downwards and the screen upwards: with those margins, (384, 191)
  // becomes (400, 1139).
  return {x + AddX, size.height - y - AddY};
}

Vec2 MyHelper::ToNormalLandscape(Vec2 point, Size size) {
  return ToNormalLandscape(point.x, point.y, size);
}

// Takes off the corner of this one node only, so `point` must be given in the coordinates of the
// node's parent.
Vec2 MyHelper::ToNodeSpace(const Node& node, Vec2 point) {
  return point - lowerLeftCorner(node);
}

Vec2 MyHelper::ToWorldSpace(const Node& node, Vec2 point) {
  return point + lowerLeftCorner(node);
}

Vec2 MyHelper::Rotate(Vec2 point, float angle, Vec2 centre) {
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  return Transform{{cos, sin}, {-sin, cos}, centre}(point - centre);
}

bool MyHelper::get_line_intersection(float x0, float y0, float x1, float y1, float x2, float y2,
                                     float x3, float y3) {
  // Maps how far along each segment a pair of points lies to the gap between them.
  const Transform gap{{x1 - x0, y1 - y0}, {x2 - x3, y2 - y3}, {x0 - x2, y0 - y2}};
  // Parallel segments and those without length have a determinant of 0 and count as not meeting.
  // That test must come first, since such a transform has no inverse. Otherwise the inverse gives
  // the position along each segment, and both must lie between 0 and 1.
  return gap.determinant() != 0 && Rect{{0, 0}, {1, 1}}.contains(gap.inverse()(Vec2{}));
}

void MyHelper::StopAllChildAction(const Node& node) {
  for (const auto& child : node.children()) {
    child->stopActions();
    StopAllChildAction(*child);
  }
}

void MyHelper::SpriteToGray(Sprite* sprite) {
  if (sprite == nullptr) return;
  // Shared by the sprites that are grey, and gone with the last of them.
  static std::weak_ptr<Shader> shared;
  std::shared_ptr<Shader> gray = shared.lock();
  if (!gray) {
    const auto source = [](const char* file) { return runtime().files().read(file).value_or(""); };
    // `shared` is weak and keeps nothing alive, so `gray` has to hold the new shader until the
    // sprite takes it.
    shared = gray = std::make_shared<Shader>(source("gray.vsh"), source("gray.fsh"));
  }
  sprite->setShader(std::move(gray));
}

void MyHelper::Rate(const std::string& package) {
  runtime().host().openUrl("market://details?id=" + package);
}

}  // namespace lumora
