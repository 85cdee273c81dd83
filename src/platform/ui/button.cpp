/*
 * Follows one finger at a time and turns its touches into a pressed state, a picture and a click.
 * Changes of look, of enabling and of touch all end in showState(), which picks the picture;
 * drawing then darkens the tint if there is no pressed picture to show.
 */
#include "platform/ui/button.h"

namespace lumora {

std::vector<std::string> ButtonLook::pictures() const {
  std::vector<std::string> named;
  for (const std::string* picture : {&normal, &pressed, &disabled}) {
    if (!picture->empty()) named.push_back(*picture);
  }
  return named;
}

// Works in int before narrowing, so the product cannot overflow: 255 becomes 1785 / 8 = 223.
Color Button::darker(Color color) {
  const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 7 / 8); };
  return {dim(color.red), dim(color.green), dim(color.blue)};
}

// The base is built first, so `look.normal` is read before `look` is moved from.
Button::Button(ButtonLook look, std::function<void()> onClick)
    : Sprite(look.normal), look_(std::move(look)), onClick_(std::move(onClick)) {}

Button::Button(ButtonLook look, std::function<void()> onClick, std::shared_ptr<Texture> face)
    : Sprite(std::move(face), look.normal), look_(std::move(look)), onClick_(std::move(onClick)) {}

void Button::setLook(ButtonLook look) {
  look_ = std::move(look);
  showState();
}

Label* Button::setTitle(std::string text, const TextStyle& style) {
  if (title_ != nullptr) title_->removeFromParent();
  title_ = add<Label>({.at = size().centre()}, std::move(text), style);
  return title_;
}

void Button::setEnabled(bool enabled) {
  Sprite::setEnabled(enabled);
  showState();
}

void Button::onTouch(const Touch& touch) {
  // While no finger is followed, `finger_` is empty and differs from every finger, so a move or
  // lift without a start is dropped here.
  if (touch.phase == TouchPhase::began && !finger_) finger_ = touch.finger;
  if (finger_ != touch.finger) return;

  const bool inside = box().contains(toScreen().inverse()(touch.location));
  const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
  const bool clicked = touch.phase == TouchPhase::ended && inside;
  if (!down) finger_.reset();
  pressed_ = down && inside;
  showState();

  // The state is already updated when handlers run. A lift outside the button is reported as
  // cancelled.
  if (onPress_ && touch.phase != TouchPhase::moved) {
    onPress_(down || clicked ? touch.phase : TouchPhase::cancelled);
  }
  // A copy, since a handler may replace itself.
  if (clicked && onClick_) std::invoke(std::function(onClick_));
}

void Button::showState() {
  // Disabled wins over pressed.
  const std::string& wanted = !enabled() ? look_.disabled : pressed_ ? look_.pressed : look_.normal;
  showPicture(wanted.empty() ? look_.normal : wanted);
}

void Button::draw(const Brush& brush) {
  drawTinted(brush, pressed_ && look_.pressed.empty() ? darker(tint()) : tint());
}

}  // namespace lumora
