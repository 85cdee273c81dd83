/*
 * Builds panels that grow over a darkened screen and manages their opening and closing. The
 * panel's enabled flag doubles as the dialog's state: open sets it, close clears it before the
 * shrinking starts, and a second answer during the closing is thereby dropped. The covered
 * controls come back only once the panel has shrunk. ConfirmDialog and ExitDialog just fill the
 * panel; their buttons run the given handlers alone, so a handler that should end the dialog has
 * to call close itself.
 */
#include "frame/dialog.h"

#include "frame/look.h"
#include "frame/motions.h"
#include "frame/my_helper.h"
#include "platform/runtime.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

/// Texts are a little smaller than they wrap, so that a full line keeps clear of the frame.
constexpr float kTextScale = 0.94F;

namespace confirm {
constexpr float kWidth = 714;
constexpr float kTitleDepth = 50;
constexpr float kAboveText = 110;
constexpr float kBelowText = 150;
// Measured from the panel's bottom, so the buttons stay in place when setTexts changes the height.
constexpr Vec2 kYes{200, 80};
constexpr Vec2 kNo{514, 80};
constexpr TextStyle kTitle{.font = kTitleFont, .size = 48};
// Wrapped at 704 and drawn at 0.94, a full line is about 662 wide, which leaves some 26 on each
// side of the panel.
constexpr TextStyle kText{
    .font = kTitleFont, .size = 36, .color = kBlack, .wrapWidth = 704, .align = Align::centre};
}  // namespace confirm

// From the panel's top left.
namespace leaving {
constexpr Vec2 kQuestion{313, 137};
constexpr Vec2 kLeft{162, 303};
constexpr Vec2 kRight{463, 303};
constexpr float kQuestionWidth = 600;
constexpr TextStyle kChoice{.font = kTitleFont, .size = 38, .outline = kButtonText.outline};
}  // namespace leaving

}  // namespace

Dialog::Dialog(std::string panelPicture, float raisedBy, Shade shade)
    : Node(runtime().view().visibleSize()),
      shading_(shade),
      shade_(add<ColorLayer>({.opacity = 0, .z = kOnShadeZ}, kBlack, size())),
      panel_(add<Sprite>({.at = size().centre() + Vec2{0, raisedBy}, .scale = 0},
                         std::move(panelPicture))) {
  // isOpen reads this flag, so a new dialog counts as closed.
  panel_->setEnabled(false);
}

void Dialog::open() {
  shade_->stopActions();
  shade_->run(fadeTo(shading_.fadeIn, shading_.opacity));
  // Reopening during the closing also cancels the callback queued behind the shrinking, so the
  // earlier `then` does not run and the covered controls stay disabled.
  panel_->stopActions();
  panel_->run(grow());
  panel_->setEnabled(true);
  enableCovered(false);
}

void Dialog::close(std::function<void()> then) {
  if (!isOpen()) return;
  shade_->stopActions();
  shade_->run(fadeOut(shading_.fadeOut));
  panel_->setEnabled(false);
  panel_->stopActions();
  panel_->run(shrink(), call([this, then = std::move(then)] {
                // Comes before `then`, so that `then` can open another dialog or disable controls
                // without being overruled.
                enableCovered(true);
                if (then) then();
              }));
}

void Dialog::enableCovered(bool enabled) {
  // The nodes are not owned and have to outlive their use here. All are set alike, whatever their
  // state was before the opening.
  for (Node* control : covered_) control->setEnabled(enabled);
}

ConfirmDialog::ConfirmDialog(float raisedBy, Shade shade, std::function<void()> yaClick,
                             std::function<void()> tidakClick)
    : Dialog("bermain/panel_hint.png", raisedBy, shade),
      title_(panel()->add<Label>({}, "<TITTLE>", confirm::kTitle)),
      text_(panel()->add<Label>({.anchor = anchor::kTop, .scale = kTextScale}, "<DESCRIPTION>",
                                confirm::kText)) {
  const ButtonLook look{"mainmenu/btn.png", "mainmenu/btn2.png"};
  yes_ = panel()->add<Button>({.at = confirm::kYes}, look, std::move(yaClick));
  yes_->setTitle("Ya", kButtonText);
  panel()
      ->add<Button>({.at = confirm::kNo}, look, std::move(tidakClick))
      ->setTitle("Tidak", kButtonText);
}

// Call this before the first opening, since the constructor leaves placeholder texts and unplaced
// labels.
void ConfirmDialog::setTexts(std::string title, std::string text) {
  using namespace confirm;
  title_->setText(std::move(title));
  text_->setText(std::move(text));
  // The text has to be set before its height is read. A height of 120 gives a panel of 380, with
  // the title at 330 and the top of the text at 270.
  const float height = kAboveText + text_->height() + kBelowText;
  panel()->sliceTo({kWidth, height});
  title_->setPosition({kWidth / 2, height - kTitleDepth});
  text_->setPosition({kWidth / 2, height - kAboveText});
}

ExitDialog::ExitDialog(float raisedBy, Shade shade, std::string question, float fontSize,
                       Choice left, Choice right)
    : Dialog("mainmenu/panel_exit.png", raisedBy, shade) {
  using namespace leaving;
  const auto inPanel = [&](Vec2 point) { return MyHelper::ToNormal(point, panel()->size()); };
  // Moves the text and the handler out of the choice, so each choice can be added once.
  const auto addChoice = [&](Vec2 point, Choice& choice) {
    panel()
        ->add<Button>({.at = inPanel(point)},
                      ButtonLook{"mainmenu/button.png", "mainmenu/button2.png"},
                      std::move(choice.click))
        ->setTitle(std::move(choice.text), kChoice);
  };

  const TextStyle style{
      .font = kTitleFont, .size = fontSize, .wrapWidth = kQuestionWidth, .align = Align::centre};
  panel()->add<Label>({.at = inPanel(kQuestion), .scale = kTextScale}, std::move(question), style);
  addChoice(kLeft, left);
  addChoice(kRight, right);
}

}  // namespace lumora
