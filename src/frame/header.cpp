/*
 * Builds the band with its home button and provides its movements, all measured from the resting
 * position in place_. dropIn runs its movement itself, while rise and leave only return an action
 * for the caller to run.
 */
#include "frame/header.h"

#include "frame/look.h"
#include "frame/motions.h"
#include "frame/my_helper.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {

Header::Header(std::function<void()> homeClick)
    : TiledSprite("stage/header.png", {runtime().view().visibleSize().width, kHeaderHeight}),
      place_{0, runtime().view().visibleSize().height},
      home_(
          add<Button>({.at = Vec2{10, kHeaderHeight / 2}, .anchor = anchor::kLeft, .name = "home"},
                      ButtonLook{"stage/b_home.png", "stage/b_home2.png"}, std::move(homeClick))) {
  setAnchor(anchor::kTopLeft);
  setPosition(place_);
}

Label* Header::addTitle(std::string text, Outline outline) {
  title_ = add<Label>({.at = size().centre()}, std::move(text),
                      TextStyle{.font = kTitleFont, .size = 48, .outline = outline});
  // Keeps a square of the band's height free at each end: a band 800 wide and 100 high leaves 600
  // for the title.
  title_->shrinkToWidth(width() - 2 * kHeaderHeight);
  return title_;
}

void Header::dropIn(Seconds duration) {
  setPosition(place_ + Vec2{0, kHeaderHeight});
  run(moveTo(duration, place_));
}

void Header::enter() {
  if (MyHelper::prevScene == kFromMainMenu) {
    dropIn();
  } else if (title_ != nullptr) {
    appear(title_);
  }
}

Action Header::rise(Seconds duration) const {
  return moveTo(duration, place_ + Vec2{0, kHeaderHeight});
}

Action Header::leave() const {
  // The last wait holds back whatever the caller runs next until the 0.75 seconds are over.
  return sequence({wait(0.25s), rise(0.25s), wait(0.25s)});
}

}  // namespace lumora
