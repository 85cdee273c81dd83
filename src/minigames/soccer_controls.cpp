/*
 * Turns keys and touches into calls on the player. Arrows go through order(), which remembers the
 * movement and passes it on, so that resumeHeldArrow() can repeat it. The head and kick buttons
 * act once, when a finger lands. Each touch event looks up its button afresh by position, so no
 * record of fingers is kept.
 */
#include "minigames/soccer_controls.h"

#include "platform/core/log.h"
#include "platform/scene/sprite.h"

namespace lumora {
namespace {

constexpr float kRow = 612;
constexpr Vec2 kSquashed{1.1F, 0.9F};

Node* addButton(Node& parent, float x, const char* picture) {
  return parent.add<Sprite>({.at = MyHelper::ToNormal(x, kRow)}, picture);
}

void squash(Node* button) {
  if (!button->isAnimating()) button->run(scaleTo(0.2s, kSquashed, Ease::backOut));
}

void release(Node* button) {
  // Stopped first, or a squash still under way would go on changing the scale against the return
  // to 1.
  button->stopActions();
  button->run(scaleTo(0.2s, 1, Ease::backOut));
}

}  // namespace

SoccerControls::SoccerControls(Size size, Player& player)
    : Node(size),
      player_(player),
      left_(addButton(*this, 87, "soccer/b_kiri.png")),
      right_(addButton(*this, 211, "soccer/b_kanan.png")),
      head_(addButton(*this, 1068, "soccer/b_sundul.png")),
      kick_(addButton(*this, 1192, "soccer/b_tendang.png")) {}

void SoccerControls::onKeyPressed(Key key) {
  if (key == Key::left) order(Player::MoveLeft);
  if (key == Key::right) order(Player::MoveRight);
  if (key == Key::up) player_.Jump();
  if (key == Key::space) player_.Kick();
}

void SoccerControls::onKeyReleased(Key key) {
  if (key == Key::left || key == Key::right) order(Player::MoveStop);
}

void SoccerControls::resumeHeldArrow() {
  // Letting go of an arrow orders MoveStop, so any other value means that the last order still
  // stands.
  if (ordered_ != Player::MoveStop) player_.SetCurrentMovement(ordered_);
}

void SoccerControls::onTouch(const Touch& touch) {
  Node* button = buttonAt(touch.location);
  const bool onArrow = button == left_ || button == right_;

  if (touch.phase == TouchPhase::began) {
    if (onArrow) steer(button);
    if (button == head_) player_.Jump();
    if (button == kick_) player_.Kick();
    if (button != nullptr) squash(button);
    debugLog("on touch began");
  } else if (touch.phase == TouchPhase::moved) {
    // Called off the arrows too: a null button, or the head or kick one, matches neither arrow and
    // orders MoveStop. Sliding off an arrow thus stops the player.
    steer(button);
    if (onArrow && button->scale() != kSquashed) squash(button);
    for (const auto& other : children()) {
      if (other.get() != button && other->scale() == kSquashed) release(other.get());
    }
    debugLog("on touch moved");
  } else {
    // Lifting a finger elsewhere orders nothing, so letting go of the kick button does not halt a
    // run.
    if (onArrow) order(Player::MoveStop);
    if (button != nullptr) release(button);
    debugLog("on touch ended");
  }
}

Node* SoccerControls::buttonAt(Vec2 point) const {
  for (const auto& button : children()) {
    if (button->bounds().contains(point)) return button.get();
  }
  return nullptr;
}

void SoccerControls::steer(Node* button) {
  order(button == left_    ? Player::MoveLeft
        : button == right_ ? Player::MoveRight
                           : Player::MoveStop);
}

void SoccerControls::order(Player::MovementType movement) {
  ordered_ = movement;
  player_.SetCurrentMovement(movement);
}

}  // namespace lumora
