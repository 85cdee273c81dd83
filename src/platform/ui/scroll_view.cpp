/*
 * Moves a content node inside a clipped view by a single offset. Touches and the wheel set the
 * offset, a target or a speed, and a per-frame step carries the motion on: it follows the finger,
 * glides to a target, coasts, returns from beyond an end, settles on a resting step, and then
 * unschedules itself. A finger takes precedence over a target, and a target over coasting, so
 * whatever starts a motion clears the state of the one before.
 */
#include "platform/ui/scroll_view.h"

#include <utility>

namespace lumora {
namespace {

// Rates are per second, of exponential decay; speeds are points per second.
constexpr float kFriction = 2.5F;
constexpr float kBrakingBeyondEnd = 30;
constexpr float kGlideRate = 12;
constexpr float kSpeedSmoothing = 25;
constexpr float kRestingSpeed = 20;
constexpr float kCatchingSpeed = 200;
constexpr float kTopSpeed = 6000;
constexpr float kDragBeyondEnd = 0.4F;
constexpr float kWheelStep = 120;
/// Nearer than this to a resting place, the content is there.
constexpr float kRestingMiss = 0.01F;
constexpr const char* kMotion = "scroll";

}  // namespace

ScrollView::ScrollView(Size size, Axis axis)
    : Node(size), axis_(axis), content_(add<Node>({}, size)) {
  clipChildren();
  content_->skipChildrenOutOfView();
}

// Placing again is needed even at the same offset, since the content's position depends on its
// height. It also ends a glide or coasting.
void ScrollView::setContentSize(Size size) {
  content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
  jumpTo(offset_);
}

void ScrollView::jumpTo(float offset) {
  speed_ = 0;
  target_.reset();
  place(std::clamp(offset, 0.0F, farthest()));
}

void ScrollView::glideTo(float offset) {
  speed_ = 0;
  target_ = std::clamp(offset, 0.0F, farthest());
  startMoving();
}

float ScrollView::farthest() const {
  return axis_ == Axis::vertical ? content_->height() - height() : content_->width() - width();
}

// Content follows the finger: moving it up, or to the left, brings later content into view.
float ScrollView::along(Vec2 movement) const {
  return axis_ == Axis::vertical ? movement.y : -movement.x;
}

void ScrollView::place(float offset) {
  offset_ = offset;
  // Offset 0 lines up the top edges. A view of 400 on content of 1000 puts the content at -600,
  // and the farthest offset, 600, puts it at 0.
  const float top = height() - content_->height();
  content_->setPosition(axis_ == Axis::vertical ? Vec2{0, top + offset} : Vec2{-offset, top});
}

bool ScrollView::takesOver(const Touch& touch) {
  if (finger_ || !scrollable_) return false;
  const Vec2 travel = touch.location - touch.start;
  // The drag must run mainly along this view's axis; a drag across it is left alone.
  const bool steep = std::abs(travel.y) > std::abs(travel.x);
  const bool drags = travel.length() >= tapTolerance_ && steep == (axis_ == Axis::vertical);
  // A finger that stops a rushing list is not meant for the button that happens to be under it.
  const bool catches = touch.phase == TouchPhase::began && std::abs(speed_) > kCatchingSpeed;
  if (!drags && !catches) return false;

  grab(touch.finger);
  return true;
}

void ScrollView::grab(std::int64_t finger) {
  if (finger_) return;
  finger_ = finger;
  speed_ = 0;
  target_.reset();
  startMoving();
}

void ScrollView::onTouch(const Touch& touch) {
  if (finger_ != touch.finger) return;
  if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
    finger_.reset();
    // A cancelled touch gets no momentum.
    release(touch.phase == TouchPhase::ended ? std::clamp(speed_, -kTopSpeed, kTopSpeed) : 0);
    return;
  }
  const bool beyondEnd = offset_ < 0 || offset_ > farthest();
  const float change = along(touch.location - touch.previous) * (beyondEnd ? kDragBeyondEnd : 1);
  // Summed, as several touches may arrive between two frames; step() turns the sum into a speed.
  draggedThisFrame_ += change;
  place(offset_ + change);
}

bool ScrollView::onWheel(Vec2 steps) {
  const float change = -along(steps) * kWheelStep;
  if (change == 0 || finger_ || !scrollable_) return false;
  // Adds to the target rather than the offset, so quick wheel steps build on each other.
  glideTo(target_.value_or(offset_) + change);
  return true;
}

void ScrollView::release(float speed) {
  speed_ = speed;
}

void ScrollView::startMoving() {
  // Already scheduled, so a second start has nothing to do.
  if (std::exchange(moving_, true)) return;
  everyFrame(kMotion, [this](Seconds dt) { step(dt); });
}

void ScrollView::step(Seconds dt) {
  const float seconds = dt.count();
  if (seconds <= 0) return;
  const float dragged = std::exchange(draggedThisFrame_, 0);

  if (finger_) {
    // The older speed keeps a share that depends on the time passed, so smoothing is the same at
    // any frame rate. After 0.04 s that share is exp(-1), about 37 %.
    speed_ = std::lerp(dragged / seconds, speed_, std::exp(-kSpeedSmoothing * seconds));
  } else if (target_) {
    place(std::lerp(*target_, offset_, std::exp(-kGlideRate * seconds)));
    // An exponential glide never quite arrives, so the last point is jumped. This clears the
    // target and lets the next frame check for rest.
    if (std::abs(offset_ - *target_) < 1) jumpTo(*target_);
  } else if (std::abs(speed_) > kRestingSpeed) {
    coast(seconds);
  } else if (offset_ < 0 || offset_ > farthest()) {
    // glideTo() clamps, so the target becomes the nearer end.
    glideTo(offset_);
  } else if (const float rest = restingPlace(); std::abs(rest - offset_) > kRestingMiss) {
    glideTo(rest);
  } else {
    speed_ = 0;
    // Without this reset startMoving() would not schedule the step again.
    moving_ = false;
    unschedule(kMotion);
  }
}

float ScrollView::restingPlace() const {
  if (restingStep_ <= 0) return offset_;
  // With steps of 30, an offset of 100 rests at 90. If the farthest offset is 110, then 110 rounds
  // to 120 and is held at 110.
  return std::min(std::round(offset_ / restingStep_) * restingStep_, farthest());
}

void ScrollView::coast(float dt) {
  const float rate = offset_ < 0 || offset_ > farthest() ? kBrakingBeyondEnd : kFriction;
  const float slower = speed_ * std::exp(-rate * dt);
  // The exact distance covered under exponential decay, so it does not depend on the frame rate. A
  // speed of 1000 at a rate of 2.5 would carry 400 points in all.
  place(offset_ + (speed_ - slower) / rate);
  speed_ = slower;
}

}  // namespace lumora
