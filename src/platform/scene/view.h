#pragma once

#include <utility>

#include "platform/core/geometry.h"

namespace lumora {

/// How much of the design the device's screen shows.
class View {
 public:
  explicit View(Size frame) : frame_(frame), visible_(frame) {}

  /// Turns the frame to lie like `design`, unless it already does, and shows all of the design:
  /// fitted by height on a wider frame, by width on a taller one.
  void setDesignSize(Size design) {
    const auto landscape = [](Size size) { return size.width > size.height; };
    if (landscape(design) != landscape(frame_)) std::swap(frame_.width, frame_.height);

    if (frame_.height / design.height < frame_.width / design.width) {
      visible_ = {frame_.width * design.height / frame_.height, design.height};
    } else {
      visible_ = {design.width, frame_.height * design.width / frame_.width};
    }
  }

  /// In points.
  Size visibleSize() const { return visible_; }
  /// Of the device's screen.
  float pixelsPerPoint() const { return frame_.height / visible_.height; }

 private:
  Size frame_;
  Size visible_;
};

}  // namespace lumora
