/*
 * Each node owns its children in a list sorted by z, which gives the drawing order. Drawing goes
 * down the tree, multiplying in `toParent` at each step, while the search for the node under a
 * point goes through the children backwards and carries the point into each node's own
 * coordinates. Timed work lives in a `Timeline` made on first use. Once `retire` has ended a node,
 * it accepts no new actions or timers.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/actions/scheduler.h"
#include "platform/gfx/draw_list.h"
#include "platform/runtime.h"
#include "platform/scene/director.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

/// How far the parts of a list's item may jut out of it, as a badge or an icon does.
constexpr float kOverhang = 128;

}  // namespace

Node::Node(Size size) : size_(size) {}

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  if (placement.at) child->position_ = *placement.at;
  if (placement.anchor) child->anchor_ = *placement.anchor;
  if (placement.scale) child->setScale(*placement.scale);
  if (placement.opacity) child->opacity_ = *placement.opacity;
  if (placement.tint) child->tint_ = *placement.tint;
  if (!placement.visible) child->visible_ = false;
  if (!placement.name.empty()) child->name_ = placement.name;
  child->z_ = placement.z;
  child->parent_ = this;
  // A child added to a node that has already ended must not start anything either.
  if (lifetime_.ended()) child->retire();

  // The upper bound puts the child after siblings of equal z: adding z = 0 to 0, 0, 1 gives index
  // 2.
  const auto place = std::ranges::upper_bound(children_, placement.z, {},
                                              [](const auto& sibling) { return sibling->z_; });
  children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // Searched from the back, where `removeChildren` takes its nodes, so that each is found at once.
  const auto self = std::find_if(siblings.rbegin(), siblings.rend(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
  // The director takes ownership first, so `this` outlives the erasing of its emptied slot and the
  // lines after it.
  runtime().director().keepUntilFrameEnds(std::move(*self));
  siblings.erase(std::next(self).base());
  parent_ = nullptr;
  retire();
}

void Node::removeChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::child(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::retire() {
  lifetime_.end();
  if (timeline_) timeline_->stopEverything();
  for (const auto& child : children_) child->retire();
}

void Node::stretchTo(Size size) {
  // An empty size keeps its scale, as it would be divided by zero.
  if (!size_.empty()) scale_ = {size.width / size_.width, size.height / size_.height};
}

void Node::shrinkToWidth(float width) {
  setScale(size_.width > width ? width / size_.width : 1);
}

Transform Node::toParent() const {
  Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
  if (rotation_ != 0) {
    const float cos = std::cos(toRadians(rotation_));
    const float sin = std::sin(toRadians(rotation_));
    transform = Transform{{cos, -sin}, {sin, cos}, {}} * transform;
  }
  // Scale and rotation are applied about the anchor, which must land on `position_`. A node of 100
  // x 50 anchored at its centre with scale 2 gets its origin at position - (100, 50).
  transform.origin = position_ - transform(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
  return transform;
}

Transform Node::toScreen() const {
  return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

Timeline& Node::timeline() {
  if (!timeline_) timeline_ = std::make_unique<Timeline>(runtime().scheduler(), *this);
  return *timeline_;
}

void Node::start(Action action) {
  if (!lifetime_.ended()) timeline().run(std::move(action));
}

void Node::stopActions() {
  if (timeline_) timeline_->stopActions();
}

bool Node::isFarOutOfView() const {
  const Size view = runtime().view().visibleSize();
  const Rect near = Rect{{}, view}.grown(std::max(view.width, view.height));
  return !toScreen()(box()).intersects(near);
}

bool Node::isAnimating() const {
  return timeline_ && timeline_->hasActions();
}

void Node::schedule(std::string name, Seconds interval, std::function<void()> tick) {
  if (lifetime_.ended()) return;
  timeline().schedule(std::move(name), interval, [tick = std::move(tick)](Seconds) { tick(); });
}

void Node::everyFrame(std::string name, std::function<void(Seconds)> step) {
  if (!lifetime_.ended()) timeline().schedule(std::move(name), 0s, std::move(step));
}

void Node::unschedule(std::string_view name) {
  if (timeline_) timeline_->unschedule(name);
}

bool Node::responsive() const {
  // Scale 0 is ruled out also because `topmostAt` inverts the transform, and a flattened one has
  // no inverse.
  return visible_ && enabled_ && scale_.x != 0 && scale_.y != 0 && !lifetime_.ended();
}

bool Node::reachable() const {
  return responsive() && (parent_ == nullptr || parent_->reachable());
}

Node* Node::topmostAt(Vec2 point, const std::function<bool(Node&)>& wanted) {
  if (!responsive()) return nullptr;
  const Vec2 own = toParent().inverse()(point);
  const bool inside = box().contains(own);
  if (clipsChildren_ && !inside) return nullptr;

  // Last drawn, first asked. Children come before the node itself, even those behind it, and may
  // be hit outside its box unless it clips.
  for (auto index = children_.size(); index-- > 0;) {
    if (Node* found = children_[index]->topmostAt(own, wanted)) return found;
  }
  return inside && wanted(*this) ? this : nullptr;
}

void Node::render(const Brush& parent) {
  if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
  const Brush own{parent.list, parent.transform * toParent(), parent.opacity * opacity_ / kOpaque};
  // Children get the parent's opacity, without this node's own, unless `fadeChildrenToo` was
  // called.
  const Brush below{own.list, own.transform, fadesChildren_ ? own.opacity : parent.opacity};

  const Rect outerClip = own.list.clip();
  if (clipsChildren_) own.list.setClip(outerClip.intersection(own.transform(box())));
  if (!own.list.clip().size.empty()) {
    renderChildren(below, true);
    if (own.opacity > 0) draw(own);
    renderChildren(below, false);
  }
  // Restored for the siblings drawn next, which share the list.
  own.list.setClip(outerClip);
}

void Node::renderChildren(const Brush& brush, bool behind) {
  if (children_.empty() || brush.opacity <= 0) return;
  std::optional<Rect> inView;
  if (skipsChildrenOutOfView_) {
    // The clip is brought into this node's points, where the children's bounds are.
    inView = brush.transform.inverse()(brush.list.clip()).grown(kOverhang);
  }

  for (const auto& child : children_) {
    // Children are sorted by z, so the first one at 0 or above ends the pass behind the parent.
    if (behind && child->z_ >= 0) return;
    if (!behind && child->z_ < 0) continue;
    // A child of empty size is never skipped, as its bounds say nothing of where its own children
    // lie.
    if (inView && !child->size_.empty() && !child->bounds().intersects(*inView)) continue;
    child->render(brush);
  }
}

}  // namespace lumora
