/*
 * Moves a footballer and lets it kick the ball. Orders only set state: the movement that was asked
 * for is carried out by the next Update, which also sets the power and lift that a later Kick
 * reads. Landing is reported from outside, and until then no new jump starts. The ball must be set
 * before the first Update or Kick, since both read its position without a check.
 */
#include "minigames/player.h"

#include "platform/core/log.h"
#include "platform/scene/sprite.h"

namespace lumora {
namespace {

// From the picture's top left.
constexpr Vec2 kFoot{40, 140};
constexpr Vec2 kFlash{1, 130};
constexpr Vec2 kMarker{46, -10};

constexpr PhysicsMaterial kMaterial{0.1F, 0, 0.5F};
/// How far beyond the screen the physics may push a player before it is put back.
constexpr float kAreaMargin = 1000;

// Points a second.
constexpr float kRunningSpeed = 300;
constexpr float kJumpSpeed = 500;
constexpr float kPlainKick = 800;
constexpr float kHardestKick = 1400;
constexpr float kKickGainPerSecond = 1400;

// Degrees above the ground.
constexpr float kSteepestKick = 85;
constexpr float kSteepestStandingKick = 90;
constexpr float kFlattestLob = 25;
constexpr float kLiftWhenBackingOff = 60;
constexpr float kJumpKickSpin = 90;

}  // namespace

// Members are built in the order of their declaration, and the flash and the body both need the
// sprite, so it must stay declared before them.
Player::Player(GameScreen& match, const char* picture, const char* bodyName)
    : field_(match.size()),
      arrow_(match.add<Sprite>({.anchor = anchor::kLeft, .visible = false}, "soccer/panah.png")),
      sprite_(match.add<Sprite>({}, picture)),
      flash_(sprite_->add<Sprite>({.at = MyHelper::ToNormal(kFlash, sprite_->size()), .opacity = 0},
                                  "soccer/kick.png")),
      body_(match.addOutlinedBody(*sprite_, kKind, bodyName, kMaterial)),
      kickPower_(kPlainKick) {
  body_->lockRotation();
}

// The picture faces left, so facing right mirrors it. The marker goes to a player that faces left,
// and only once, however often this is called.
void Player::SetDirection(Direction direction) {
  direction_ = direction;
  sprite_->setScale({direction == FacingRight ? -1.0F : 1.0F, 1});
  if (direction == FacingRight || marker_ != nullptr) return;
  marker_ = sprite_->add<Sprite>(
      {.at = MyHelper::ToNormal(kMarker, sprite_->size()), .anchor = anchor::kBottom},
      "soccer/player.png");
}

Vec2 Player::foot() const {
  return sprite_->toScreen()(MyHelper::ToNormal(kFoot, sprite_->size()));
}

// A ball exactly above or below the foot is neither ahead nor behind, and counts as out of reach.
bool Player::reachesBall() const {
  const float ahead = ball_->node().position().x - foot().x;
  return distanceToBall() <= kReach && (direction_ == FacingRight ? ahead > 0 : ahead < 0);
}

bool Player::isBelowBall() const {
  return ball_->node().position().y > sprite_->bounds().top();
}

void Player::SetCurrentMovement(MovementType movement) {
  movement_ = movement;
  // Stays set until run() has carried out a stop, so that the sideways speed is zeroed once and
  // then left to the physics.
  moving_ = true;
}

void Player::SetLanded(bool landed) {
  landed_ = landed;
  if (landed) jumping_ = false;
}

void Player::Jump() {
  if (!landed_) return;
  body_->setVelocity({body_->velocity().x, kJumpSpeed});
  jumping_ = true;
  landed_ = false;
}

void Player::Kick() {
  flash_->run(fadeIn(0.05s), wait(0.1s), fadeOut(0.05s));
  // With the ball 50 from the foot, closeness is 1 - 50 / 125 = 0.6 and the lob is 51 degrees.
  const float lob = kSteepestKick * closeness();

  if (movement_ == MoveLeft) {
    if (direction_ != FacingRight || !reachesBall()) return;
    // The lob passes 25 degrees when the ball is nearer than about 88, and the shot then goes up
    // at 85.
    shoot(lob > kFlattestLob ? kSteepestKick : lob);
    debugLog("TENDANG MELENTING");
  } else if (jumping_) {
    // Cleared even when the ball is out of reach, so one jump gives one try at a jump kick.
    jumping_ = false;
    if (!reachesBall()) return;
    shoot(lob + kickLift_);
    ball_->setAngularVelocity(kJumpKickSpin);
    debugLog("TENDANG MELENTING");
  } else if (reachesBall()) {
    const float degrees = kSteepestStandingKick * closeness();
    shoot(degrees);
    debugLog("TENDANG x:%f, y:%f. Sudut: %f", ball_->velocity().x, ball_->velocity().y,
             forwards(degrees));
  }
}

void Player::shoot(float degrees) {
  // 30 degrees above the ground stays 30 when facing right and becomes 150 when facing left.
  ball_->setVelocity(MyHelper::Rotate({kickPower_, 0}, toRadians(forwards(degrees)), {}));
}

void Player::Update(float dt) {
  if (moving_) {
    keepInArea();
    run(dt);
  }
  pointArrow();
}

void Player::keepInArea() {
  if (Rect{{}, field_}.grown(kAreaMargin).contains(GetPosition())) {
    lastPosition_ = GetPosition();
  } else {
    // Goes back to the last place that was inside the field and its margin.
    SetPosition(lastPosition_);
  }
}

void Player::run(float dt) {
  float speed = 0;
  switch (movement_) {
    case MoveStop:
      debugLog("stop");
      moving_ = false;
      kickPower_ = kPlainKick;
      kickLift_ = 0;
      break;
    case MoveRight:
      debugLog("right");
      speed = kRunningSpeed;
      kickPower_ = kPlainKick;
      if (direction_ == FacingLeft) kickLift_ = kLiftWhenBackingOff;
      break;
    case MoveLeft:
      debugLog("left");
      speed = -kRunningSpeed;
      kickLift_ = 0;
      if (direction_ == FacingLeft) {
        // From a plain 800 the cap of 1400 is reached after about 0.43 seconds.
        kickPower_ = std::min(kickPower_ + kKickGainPerSecond * dt, kHardestKick);
      }
      break;
  }
  // The vertical speed is kept, or running would cancel jumps and falls.
  body_->setVelocity({speed, body_->velocity().y});
}

void Player::pointArrow() {
  arrow_->setPosition(ball_->node().position());
  arrow_->setVisible(reachesBall());
  // Grows from 0.4 at the end of the reach to 0.8 at the foot. Farther away closeness is negative,
  // but there the arrow is hidden.
  arrow_->setScale(0.4F * (1 + closeness()));
  arrow_->setRotation(-forwards(kSteepestKick * closeness()));
}

}  // namespace lumora
