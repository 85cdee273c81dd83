/*
 * Turns the positions of the ball and both players into orders for the computer's player, one
 * decision per `Update`. It defends while the ball is in the left half and rolling left, and
 * attacks otherwise. Nothing is planned ahead: `kicked_` is all that one decision leaves to the
 * next. Both players and the ball have to be set before the first `Update`.
 */
#include "minigames/game_ai.h"

#include <utility>

#include "platform/core/log.h"

namespace lumora {
namespace {

constexpr float kOwnGoalLine = 145;
/// In the design. A ball beyond it is left to the pupil.
constexpr float kFarEnd = 1100;
constexpr float kFarthestRun = 0.67F;
constexpr float kNear = 200;
/// The room that a shot needs in front of the pupil's player.
constexpr float kClearShot = 300;

}  // namespace

void GameAI::Update() {
  if (ball().x < fieldWidth_ / 2 && ball_->velocity().x < 0) {
    defend();
  } else {
    attack();
  }
}

void GameAI::defend() {
  debugLog("ai defend");
  const float x = ai_->GetPosition().x;
  const bool near = ai_->distanceToBall() < kNear;
  const bool held = x <= kOwnGoalLine || playersOverlap();
  order(!held && (near || ball().x < x) ? Player::MoveLeft : Player::MoveStop);

  if (ai_->isBelowBall() && near && !ai_->jumping()) {
    jump();
  } else if (ai_->reachesBall()) {
    kickOnce();
  } else {
    order(Player::MoveStop);
  }
}

void GameAI::attack() {
  debugLog("ai attack");
  if (ball().x >= MyHelper::AddX + kFarEnd) return order(Player::MoveStop);

  if (ai_->distanceToBall() > Player::kReach) {
    order(chase());
  } else if (ai_->reachesBall() && user_->GetPosition().x - ball().x > kClearShot) {
    kickOnce();
    // Set directly, because `order` would clear `kicked_` and so allow another kick.
    ai_->SetCurrentMovement(Player::MoveStop);
  } else {
    order(Player::MoveStop);
  }
  if (ai_->isBelowBall() && !ai_->jumping()) jump();
  // Comes last so that it overrides a chase ordered above.
  if (playersOverlap()) order(Player::MoveStop);
}

Player::MovementType GameAI::chase() const {
  const float x = ai_->GetPosition().x;
  const float rolling = ball_->velocity().x;
  // On a field 1000 wide it follows a ball rolling away only while its own x is below 670. A ball
  // at rest ahead of it gives `MoveStop`.
  if (ball().x > x && rolling > 0 && x < kFarthestRun * fieldWidth_) return Player::MoveRight;
  const bool comesBack = ball().x > x && rolling < 0 && ai_->distanceToBall() < kNear;
  return comesBack || ball().x < x ? Player::MoveLeft : Player::MoveStop;
}

void GameAI::order(Player::MovementType movement) {
  debugLog("ai %s", movement == Player::MoveLeft    ? "kiri"
                    : movement == Player::MoveRight ? "kanan"
                                                    : "none");
  ai_->SetCurrentMovement(movement);
  kicked_ = false;
}

void GameAI::jump() {
  debugLog("ai jump");
  ai_->Jump();
  kicked_ = false;
}

void GameAI::kickOnce() {
  debugLog("ai kick");
  if (!std::exchange(kicked_, true)) ai_->Kick();
}

bool GameAI::playersOverlap() const {
  return ai_->GetSprite()->bounds().intersects(user_->GetSprite()->bounds());
}

}  // namespace lumora
