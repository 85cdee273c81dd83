#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// A window onto larger content, dragged along one axis with inertia and bounce. Items go into
/// `content()`; those that lie out of view are not drawn.
class ScrollView : public Node {
 public:
  enum class Axis { vertical, horizontal };

  explicit ScrollView(Size size, Axis axis = Axis::vertical);

  Axis axis() const { return axis_; }
  Node* content() const { return content_; }

  /// The content is never smaller than the view. What is at the top or the left stays in place.
  void setContentSize(Size size);

  /// How far the content is scrolled from its top or its left edge.
  float offset() const { return offset_; }
  void jumpTo(float offset);
  bool isMoving() const { return moving_; }

  /// Unlike disabling the view, stopping its scrolling leaves the controls on it live.
  void setScrollable(bool scrollable) { scrollable_ = scrollable; }

  /// At rest the offset is a whole number of steps, such as lines of a text that fills the
  /// content, so that no line is cut at an edge. 0 lets it rest anywhere.
  void setRestingStep(float step) { restingStep_ = step; }

  /// How far a finger may wander before its tap becomes a drag.
  void setTapTolerance(float points) { tapTolerance_ = points; }

  /// For a parent that shares a drag out among several views: this one now follows the touches of
  /// `finger` that it is handed, unless it follows another finger already.
  void grab(std::int64_t finger);

  bool takesTouches() const override { return true; }
  bool takesOver(const Touch& touch) override;
  void onTouch(const Touch& touch) override;
  bool onWheel(Vec2 steps) override;

 protected:
  /// The finger has lifted while the offset changed by `speed` points a second.
  virtual void release(float speed);
  void glideTo(float offset);
  float farthest() const;

 private:
  /// The part of a finger's movement that increases the offset.
  float along(Vec2 movement) const;
  void place(float offset);
  void startMoving();
  void step(Seconds dt);
  void coast(float dt);
  float restingPlace() const;

  Axis axis_;
  Node* content_;
  float tapTolerance_ = 14;
  float restingStep_ = 0;
  float offset_ = 0;
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool scrollable_ = true;
  bool moving_ = false;
  std::optional<float> target_;
  std::optional<std::int64_t> finger_;
};

}  // namespace lumora
