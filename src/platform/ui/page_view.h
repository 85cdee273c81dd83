#pragma once

#include "platform/ui/scroll_view.h"

namespace lumora {

/// Pages side by side, each as large as the view, turned by a swipe or the wheel.
class PageView : public ScrollView {
 public:
  explicit PageView(Size size) : ScrollView(size, Axis::horizontal) {}

  Node* addPage();
  int pageCount() const { return pageCount_; }

  /// The page that is shown or being turned to.
  int currentPage() const { return currentPage_; }
  void turnTo(int page);

  bool onWheel(Vec2 steps) override;

 protected:
  void release(float speed) override;

 private:
  int pageCount_ = 0;
  int currentPage_ = 0;
};

}  // namespace lumora
