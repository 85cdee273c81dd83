/*
 * Turns a finger's place along the bar into a whole percentage, moves the thumb there and reports
 * the change.
 */
#include "platform/ui/slider.h"

namespace lumora {

Slider::Slider(std::string bar, std::string thumb, int percent, std::function<void(int)> onChange)
    : bar_(add<Sprite>({}, std::move(bar))),
      thumb_(add<Sprite>({}, std::move(thumb))),
      percent_(percent),
      onChange_(std::move(onChange)) {
  // Large enough that the whole thumb can be grabbed at either end.
  setSize({bar_->width() + thumb_->width(), std::max(bar_->height(), thumb_->height())});
  setAnchor(anchor::kCentre);
  bar_->setPosition(size().centre());
  placeThumb();
}

void Slider::onTouch(const Touch& touch) {
  // A cancelled touch leaves the value where the drag had brought it.
  if (touch.phase == TouchPhase::cancelled) return;
  // Measured in the bar's own space: 100 along a bar of 400 is 25. Beyond either end the share is
  // clamped.
  const float share = bar_->toScreen().inverse()(touch.location).x / bar_->width();
  const auto percent = static_cast<int>(std::lround(std::clamp(share, 0.0F, 1.0F) * 100));
  // Movement within the same whole percent is not reported.
  if (percent == percent_) return;
  percent_ = percent;
  placeThumb();
  onChange_(percent);
}

void Slider::placeThumb() {
  const float along = bar_->width() * static_cast<float>(percent_) / 100;
  // Counted from the bar's left edge, which lies inside the slider.
  thumb_->setPosition({bar_->bounds().left() + along, height() / 2});
}

}  // namespace lumora
