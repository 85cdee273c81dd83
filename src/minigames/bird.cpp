/*
 * Moves and poses a bee or a squirrel by changing its sprite's position with a speed kept here.
 * `Fly` sets the upward speed; `Fall`, given the time passed, applies gravity, moves the sprite
 * and then picks the pose. `crashed` stops all movement in `Fall`, and `grounded` stops the
 * vertical part.
 */
#include "minigames/bird.h"

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"

namespace lumora {
namespace {

// Points and degrees, a second where it is a speed.
constexpr float kBeeJump = 500;
constexpr float kBeeRearingSpeed = 180;
constexpr float kBeeDivingSpeed = 90;
// The angle falls while the bee rises and grows while it drops. From 90 to -45 takes 0.75 s at 180
// a second, and the way back 1.5 s at 90.
constexpr float kBeeHighestAngle = -45;
constexpr float kBeeLowestAngle = 90;
constexpr Vec2 kHoverBob{0, 32};
constexpr float kSquirrelJump = 800;
constexpr float kSquirrelTilt = 10;

// Seconds.
constexpr float kTrailTime = 2;
constexpr float kTrailInterval = 5.0F / 60;

constexpr const char* kGlidingBee = "flappy/bee2.png";

}  // namespace

Bird::Bird(GameScreen& game, Node& layer, Type type)
    : type_(type),
      layer_(layer),
      sprite_(layer.add<Sprite>({.at = game.size().centre(), .z = 1, .name = "bird"},
                                type == Type::bee ? "flappy/bee1.png" : "birdclimb/tupai.png")),
      body_(game.addOutlinedBody(*sprite_, kKind, type == Type::bee ? "bee" : "tupai")) {
  debugLog(type == Type::bee ? "bee" : "bird");
  // Fast enough to cross the screen in 2 s. It starts leftwards, the way its pictures face, so no
  // turning is needed yet.
  if (type == Type::squirrel) speed_.x = -game.width() / 2;
}

Vec2 Bird::GetPosition() const {
  return sprite_->position();
}

void Bird::SetPosition(Vec2 position) {
  sprite_->setPosition(position);
}

void Bird::Fly() {
  if (type_ == Type::squirrel) {
    // Set, not added to, so quick taps do not pile up.
    speed_.y = kSquirrelJump;
    // What the body has kept of resting on the bottom would be added to every later jump.
    body_->setVelocity({});
    body_->setAngularVelocity(0);
    runtime().audio().play("sound/fly.mp3");
    trailLeft_ = kTrailTime;
  } else {
    speed_.y = kBeeJump;
    runtime().audio().play("sound/sfx_wing.mp3");
    if (!crashed) beatWings();
  }
}

void Bird::Fall(float dt) {
  if (crashed) {
    if (type_ == Type::bee) sprite_->setPicture("flappy/bee4.png");
    return;
  }
  // The sideways speed is kept, so a grounded squirrel still runs along the bottom.
  speed_.y = grounded ? 0 : speed_.y - kGravity * dt;
  SetPosition(GetPosition() + speed_ * dt);

  if (type_ == Type::bee) return poseBee(dt);
  if (!grounded) poseSquirrel();
  leaveTrail(dt);
}

void Bird::Flip() {
  speed_.x = -speed_.x;
  faceForward();
}

void Bird::Animate() {
  beatWings();
  sprite_->run(forever(sequence({moveBy(0.16s, kHoverBob), moveBy(0.16s, -kHoverBob)})));
}

void Bird::StopAnimate() {
  if (type_ != Type::bee) return;
  // This ends the bobbing as well as the wing beat.
  sprite_->stopActions();
  sprite_->setPicture(kGlidingBee);
}

void Bird::beatWings() {
  sprite_->run(forever(
      sprite_->showFrames({"flappy/bee1.png", kGlidingBee, "flappy/bee3.png", kGlidingBee}, 0.2s)));
}

void Bird::poseBee(float dt) {
  const float angle = sprite_->rotation();
  if (speed_.y > 0) {
    sprite_->setRotation(std::max(angle - kBeeRearingSpeed * dt, kBeeHighestAngle));
  } else {
    sprite_->setRotation(std::min(angle + kBeeDivingSpeed * dt, kBeeLowestAngle));
    StopAnimate();
  }
}

void Bird::poseSquirrel() {
  const bool rising = speed_.y > 0;
  sprite_->setPicture(rising ? "birdclimb/tupai1.png" : "birdclimb/tupai2.png");
  // The tilt takes the sign of the sideways speed: -10 when moving left, 10 when moving right.
  sprite_->setRotation(rising ? 0 : std::copysign(kSquirrelTilt, speed_.x));
}

void Bird::faceForward() {
  // The pictures face left.
  sprite_->setScale({speed_.x > 0 ? -1.0F : 1.0F, 1});
}

void Bird::leaveTrail(float dt) {
  if (trailLeft_ <= 0) return;
  trailLeft_ -= dt;
  untilTrailPiece_ -= dt;
  if (untilTrailPiece_ > 0) return;
  // Added rather than set, so what a late frame overshoots is kept and the pieces average 12 a
  // second.
  untilTrailPiece_ += kTrailInterval;
  // Put on the layer, not on the sprite, so the pieces stay behind as the squirrel moves on.
  layer_.add<Sprite>({.at = GetPosition()}, "birdclimb/square.png")
      ->run(together({rotateBy(1s, 360), scaleTo(1s, 0)}), removeSelf());
}

}  // namespace lumora
