/*
 * Lays a tiled pattern over a plain colour and moves it a little in each frame. The offset lives
 * in MyHelper, not in the object, so a new backdrop continues where the last one stood.
 */
#include "frame/backdrop.h"

#include "frame/my_helper.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

constexpr float kPointsPerSecond = 16;
constexpr float kPeriod = 512;
constexpr const char* kDrift = "drift";

}  // namespace

Backdrop::Backdrop(Color underlay, Color patternTint)
    : ColorLayer(underlay, runtime().view().visibleSize()),
      pattern_(add<TiledSprite>({.at = size().centre(), .tint = patternTint},
                                "mainmenu/texture.png", size())) {
  pattern_->setOffset({MyHelper::tx, MyHelper::ty});
  pattern_->moveByWholePixels();
  everyFrame(kDrift, [this](Seconds dt) { drift(dt); });
}

void Backdrop::standStill() {
  unschedule(kDrift);
}

void Backdrop::drift(Seconds dt) {
  MyHelper::tx += kPointsPerSecond * dt.count();
  MyHelper::ty -= kPointsPerSecond * dt.count();
  // Past 512 the offset wraps, 513 to 1 and -1 to 511, which keeps it bounded.
  if (MyHelper::tx > kPeriod) MyHelper::tx -= kPeriod;
  if (MyHelper::ty < 0) MyHelper::ty += kPeriod;
  pattern_->setOffset({MyHelper::tx, MyHelper::ty});
}

}  // namespace lumora
