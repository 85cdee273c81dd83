/*
 * Keeps a queue of notices whose front one is on screen. Showing adds to the back and builds the
 * box if the queue was empty; closing drops the front, clears the children and builds the box for
 * the next. The children are made anew for each notice, so a new look applies from the next one.
 */
#include "platform/ui/message_box.h"

#include "platform/runtime.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"

namespace lumora {
namespace {

constexpr float kPanelWidth = 660;
constexpr float kMargin = 32;
constexpr float kButtonRow = 130;
constexpr float kShadeOpacity = 150;
/// Covers the screen whichever way the device is held.
constexpr Size kShadeSize{8000, 8000};

}  // namespace

void MessageBox::show(std::string text, std::string title) {
  Message message{std::move(text), std::move(title)};
  // Equal means the same text and the same title.
  if (std::ranges::find(messages_, message) != messages_.end()) return;
  messages_.push_back(std::move(message));
  // With others ahead of it the notice waits, and close() presents it in its turn.
  if (messages_.size() == 1) present();
}

void MessageBox::close() {
  if (!isOpen()) return;
  messages_.pop_front();
  removeChildren();
  if (isOpen()) present();
}

void MessageBox::present() {
  runtime().director().cancelTouches();
  add<ColorLayer>({.anchor = anchor::kCentre, .opacity = kShadeOpacity}, kBlack, kShadeSize);

  TextStyle style = look_.text;
  style.wrapWidth = kPanelWidth - 2 * kMargin;
  style.align = Align::centre;
  const float textHeight = Label::measure(current().text, style).height;
  // From the top: band, margin, text, margin, button row. A band of 80 and a text of 100 give 80 +
  // 64 + 100 + 130 = 374. The text's bottom is then at 162 and the button at 81.
  const float height = look_.bandHeight + 2 * kMargin + textHeight + kButtonRow;
  const float middle = kPanelWidth / 2;

  auto* panel = add<NineSlice>({.scale = 0.8F}, look_.panel, Size{kPanelWidth, height});
  panel->run(scaleTo(0.2s, 1, Ease::backOut));
  panel->add<Label>({.at = Vec2{middle, height - look_.bandHeight / 2}}, current().title,
                    look_.title);
  panel->add<Label>({.at = Vec2{middle, kButtonRow + kMargin}, .anchor = anchor::kBottom},
                    current().text, style);
  panel
      ->add<Button>({.at = Vec2{middle, (kButtonRow + kMargin) / 2}}, look_.button,
                    [this] { close(); })
      ->setTitle("OK", look_.buttonText);
}

}  // namespace lumora
