#pragma once

#include "platform/scene/sprite.h"

namespace lumora {

/// A picture of which only a share is shown. It starts at 0 %.
class Progress : public Sprite {
 public:
  using Sprite::Sprite;

  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0F) : 0; }

 protected:
  float share() const { return percent_ / 100; }

 private:
  float percent_ = 0;
};

/// Fills from the left.
class ProgressBar : public Progress {
 public:
  using Progress::Progress;

 protected:
  void draw(const Brush& brush) override;
};

/// Fills clockwise from the top.
class ProgressRing : public Progress {
 public:
  using Progress::Progress;

 protected:
  void draw(const Brush& brush) override;
};

}  // namespace lumora
