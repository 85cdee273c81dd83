/*
 * Darkens the screen and sends up a panel of text lines with one button, which springs from below
 * the bottom edge to rest 55 above the centre. The constructor builds the panel and starts that
 * move. slideAway fades the shade and drives the panel out over the top edge, then passes control
 * to the action it was given.
 */
#include "tryout/start_panel.h"

#include "frame/look.h"
#include "frame/my_helper.h"
#include "frame/screen.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"
#include "platform/ui/button.h"

namespace lumora {
namespace {

constexpr Size kPanel{600, 600};
constexpr float kRaisedBy = 55;
constexpr float kLineWidth = 540;
constexpr float kButtonDepth = 480;

constexpr TextStyle kTitle{.font = kTitleFont, .size = 48};
constexpr TextStyle kCaption{.font = kTitleFont, .size = 36, .color = kBlack};
constexpr TextStyle kValue{.font = kTitleFont, .size = 48, .color = kSchoolRed};

Vec2 centredAt(float depth) {
  return MyHelper::ToNormal(kPanel.width / 2, depth, kPanel);
}

}  // namespace

StartPanel::StartPanel(const std::string& title, const std::string& subject, Seconds time,
                       std::function<void()> mulaiClick)
    : Node(runtime().view().visibleSize()),
      shade_(addShade(*this)),
      panel_(
          add<NineSlice>({.at = Vec2{width() / 2, -kPanel.height / 2}}, "hint/kotak.png", kPanel)) {
  const auto line = [this](float depth, std::string text, const TextStyle& style) {
    panel_->add<Label>({.at = centredAt(depth)}, std::move(text), style)->shrinkToWidth(kLineWidth);
  };
  line(44, title, kTitle);
  line(150, "MATA PELAJARAN :", kCaption);
  line(200, subject, kValue);
  line(300, "WAKTU PENGERJAAN :", kCaption);
  // Dividing one duration by another leaves a plain number, so an hour is shown as 60.
  line(350, MyHelper::ToString(time / 1min) + " Menit", kValue);
  panel_->add<Button>({.at = centredAt(kButtonDepth), .scale = 0.8F},
                      ButtonLook{"mainmenu/btn_mulai.png", "mainmenu/btn_mulai2.png"},
                      std::move(mulaiClick));

  panel_->run(moveTo(0.5s, size().centre() + Vec2{0, kRaisedBy}, Ease::backOut));
}

void StartPanel::slideAway(Action then) {
  setEnabled(false);
  // The slide-in may still be running; left alone, it would go on setting the panel's position
  // against the move below.
  MyHelper::StopAllChildAction(*this);
  shade_->run(fadeOut(0.5s));
  // The action hangs on the panel's move, which takes the same half second as the shade's fade.
  panel_->run(moveTo(0.5s, {width() / 2, height() + kPanel.height}, Ease::backIn), std::move(then));
}

}  // namespace lumora
