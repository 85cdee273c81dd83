/*
 * Lays pages out along a horizontal scroll view and makes each swipe or wheel step end in a glide
 * to a page's left edge.
 */
#include "platform/ui/page_view.h"

namespace lumora {

Node* PageView::addPage() {
  const float left = width() * static_cast<float>(pageCount_++);
  setContentSize({left + width(), height()});
  return content()->add<Node>({.at = Vec2{left, 0}}, size());
}

void PageView::turnTo(int page) {
  // The inner max keeps the upper bound from falling below 0 while there are no pages.
  currentPage_ = std::clamp(page, 0, std::max(pageCount_ - 1, 0));
  glideTo(width() * static_cast<float>(currentPage_));
}

bool PageView::onWheel(Vec2 steps) {
  const float forwards = steps.x - steps.y;
  // Wheel steps during a glide are swallowed, so one spin does not skip pages.
  if (!isMoving() && forwards != 0) turnTo(currentPage_ + (forwards > 0 ? 1 : -1));
  return true;
}

void PageView::release(float speed) {
  // A flick counts as far as it would have carried in this time.
  constexpr float kCarry = 0.15F;
  constexpr float kEnoughOfAPage = 0.25F;
  // In pages from the current one: at width 400 on page 0, offset 40 and speed 600 give (40 + 90)
  // / 400 = 0.325, enough to turn. However fast the flick, it turns one page at most.
  const float turned = (offset() + speed * kCarry) / width() - static_cast<float>(currentPage_);
  const int step = std::abs(turned) < kEnoughOfAPage ? 0 : turned > 0 ? 1 : -1;
  turnTo(currentPage_ + step);
}

}  // namespace lumora
