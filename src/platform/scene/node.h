#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/actions/action.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/lifetime.h"
#include "platform/scene/input.h"

namespace lumora {

class DrawList;
class Timeline;

/// How a node starts out in its parent. What is left unsaid keeps the node's own default.
struct Placement {
  std::optional<Vec2> at = {};
  std::optional<Vec2> anchor = {};
  std::optional<float> scale = {};
  std::optional<float> opacity = {};
  std::optional<Color> tint = {};
  /// Siblings are drawn from the lowest z up, then in the order added; below 0 is behind the
  /// parent.
  int z = 0;
  bool visible = true;
  std::string name = {};
};

/// What a node draws with: the list, its place on the screen and its opacity there.
struct Brush {
  DrawList& list;
  Transform transform;
  float opacity;
};

/// A member of the scene tree. On its own it draws nothing and serves to group others.
class Node {
 public:
  explicit Node(Size size = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- The tree. A parent owns its children; everybody else keeps plain pointers.

  template <class T, class... Arguments>
  T* add(const Placement& placement, Arguments&&... arguments) {
    auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T* added = child.get();
    adopt(std::move(child), placement);
    return added;
  }

  /// The node stops at once but lives to the end of the frame, so its own callback may remove it.
  void removeFromParent();
  void removeChildren();

  Node* parent() const { return parent_; }
  /// In drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// The first child of that name, or null.
  Node* child(std::string_view name) const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// For late work that touches this node: alive until it is removed or its screen is left.
  Owner owner() const { return lifetime_.owner(); }

  // --- Place and look.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  void setSize(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { opacity_ = opacity; }
  /// From now on the node's opacity also fades everything below it.
  void fadeChildrenToo() { fadesChildren_ = true; }
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }

  /// Scales each axis on its own, so that the node covers exactly `size`.
  void stretchTo(Size size);
  /// Scales the node down, never up, so that it is at most `width` wide.
  void shrinkToWidth(float width);

  /// The node's area in its own points.
  Rect box() const { return {{}, size_}; }
  /// The upright rectangle around it, in its parent's points.
  Rect bounds() const { return toParent()(box()); }
  Transform toParent() const;
  Transform toScreen() const;
  /// More than a screen away from what the screen shows: what a long list keeps no pixels for.
  bool isFarOutOfView() const;

  // --- Time.

  /// Runs the steps one after another, beside whatever the node already does.
  template <class... Rest>
  void run(Action first, Rest... rest) {
    if constexpr (sizeof...(rest) == 0) {
      start(std::move(first));
    } else {
      start(sequence({std::move(first), std::move(rest)...}));
    }
  }
  void stopActions();
  bool isAnimating() const;

  /// Calls `tick` once for every `interval` that passes. A timer of the same name is replaced.
  void schedule(std::string name, Seconds interval, std::function<void()> tick);
  /// Calls `step` every frame with the time since the last. It is a timer, and named like one.
  void everyFrame(std::string name, std::function<void(Seconds)> step);
  void unschedule(std::string_view name);

  // --- Input.

  /// A disabled node takes no touches, and nor does anything below it.
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }

  /// Whether it and all above it are shown, enabled and not flattened to scale 0.
  bool reachable() const;

  /// The topmost reachable node under `point` (in the parent's points) that `wanted` accepts.
  Node* topmostAt(Vec2 point, const std::function<bool(Node&)>& wanted);

  /// Whether a finger that lands inside the node becomes the node's, until it lifts.
  virtual bool takesTouches() const { return false; }
  virtual void onTouch(const Touch& /*touch*/) {}
  /// Asked about a finger that went to this node or one below: true takes it away for good.
  virtual bool takesOver(const Touch& /*touch*/) { return false; }
  /// True when the node has used the wheel, whose steps count up and to the right.
  virtual bool onWheel(Vec2 /*steps*/) { return false; }

  // --- Drawing.

  /// Records the node and all below it; `parent` is the brush of its parent.
  void render(const Brush& parent);

  /// For a list: a child that lies out of view is passed over with all that is below it.
  void skipChildrenOutOfView() { skipsChildrenOutOfView_ = true; }

 protected:
  virtual void draw(const Brush& /*brush*/) {}

  /// Nothing below the node is drawn or touched outside its area.
  void clipChildren() { clipsChildren_ = true; }

  /// Ends everything that the node and all below it have going on, for good.
  void retire();

 private:
  void adopt(std::unique_ptr<Node> child, const Placement& placement);
  void start(Action action);
  Timeline& timeline();
  bool responsive() const;
  void renderChildren(const Brush& brush, bool behind);

  // What is read of every child in every frame comes first, to lie in one cache line.
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  int z_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool fadesChildren_ = false;
  bool clipsChildren_ = false;
  bool skipsChildrenOutOfView_ = false;
  Color tint_ = kWhite;
  float opacity_ = kOpaque;

  Node* parent_ = nullptr;
  std::string name_;
  Lifetime lifetime_;
  std::unique_ptr<Timeline> timeline_;
  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace lumora
