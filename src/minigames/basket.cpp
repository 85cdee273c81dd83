/*
 * Runs a ball-throwing game on a physics court against a clock. A drag aims, and its release
 * enables the ball's body; contacts then report the floor, the hoop and its two sensors, and
 * `update` puts the ball back once it has lain on the floor or left the screen. The ball either
 * waits with its body disabled or flies, and aiming can begin only while it waits. The clock runs
 * beside this as a chain of one-second timers that ends in the result screen. The court must be
 * built before the fixtures, which take the floor's height from the shadow.
 */
#include "minigames/basket.h"

#include <array>

#include "frame/admob_helper.h"
#include "frame/look.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "minigames/court.h"
#include "minigames/orientation.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_area.h"

namespace lumora {
namespace {

enum Kind {
  kGhost = 0,
  kBall = 1,
  kFloor = 2,
  kOuterRim = 5,
  kInnerRim = 6,
  kBackboard = 7,
  kUpperSensor = 8,
  kLowerSensor = 9
};

// In the design.
constexpr Vec2 kPole{59, 301};
constexpr Vec2 kRimBack{142, 176};
constexpr Vec2 kRimFront{142, 191};
constexpr Vec2 kNet{145, 230};
constexpr float kFloorLine = 576;
constexpr float kNearestRespawn = 258;

// A round fixture takes half its width as the radius, so {15, 15} gives 7.5, and its height is not
// used.
struct Fixture {
  Kind kind;
  Vec2 place;
  Size size;
  bool round = false;
  PhysicsMaterial material = {};
};

constexpr std::array<Fixture, 5> kHoop{{
    {kBackboard, {39, 118}, {42, 200}, false, {0.5F, 0.5F, 0}},
    {kOuterRim, {193, 183}, {15, 15}, true},
    {kInnerRim, {90, 183}, {15, 15}, true},
    {kUpperSensor, {142, 184}, {79, 17}},
    {kLowerSensor, {142, 247}, {79, 17}},
}};

// From the top right, and the home button from the bottom right.
constexpr Vec2 kScorePanel{-472, -63};
constexpr Vec2 kScoreLabel{-426, -62};
constexpr Vec2 kClockPanel{-171, -63};
constexpr Vec2 kClockLabel{-123, -62};
constexpr Vec2 kHomeButton{-76, 76};
constexpr TextStyle kDisplayText{.font = kTitleFont, .size = 40, .color = kBlack};

constexpr float kFloorThickness = 36;
constexpr PhysicsMaterial kFloorMaterial{0.5F, 0.2F, 0.5F};
constexpr PhysicsMaterial kBallMaterial{1, 1.6F, 0.5F};
constexpr PhysicsMaterial kGhostMaterial{1, 1.4F, 0.5F};

/// The ball waits at least this far from the top and the right edge.
constexpr float kBallMargin = 200;
constexpr float kLowestRespawnBelowMiddle = 9;
constexpr float kSpeedPerPointPulled = 2;
constexpr int kDots = 40;
// The 40 dots start at 0 s, so they preview the flight up to 39 * 0.025 = 0.975 s.
constexpr float kSecondsPerDot = 0.025F;
constexpr float kSecondsOnFloor = 0.5F;
constexpr int kPointsPerBasket = 10;
constexpr int kBeepingSeconds = 10;

constexpr const char* kShotSound = "basket/sfx_shot.mp3";
constexpr const char* kFloorSound = "basket/sfx_ground.mp3";
constexpr const char* kBoardSound = "basket/sfx_collidebackboard.mp3";

}  // namespace

ScenePtr Basket::createScene() {
  // The constructor places things by the screen's size, so the turn comes first.
  turnToLandscape();
  return std::make_unique<Basket>();
}

Basket::Basket() : bgVariant_(random().integer(0, 1)) {
  AdmobHelper::setScreenName("[SCENE] Basket");
  setGravity(true);
  addCourt();
  addFixtures();
  add<TouchArea>({}, size(), [this](const Touch& touch) { aim(touch); });
  addDisplay();
  const auto startTimers = [this] { later(1s, [this] { updateWaktu(); }); };
  // The first tick comes 1.5 s after the screen is built.
  later(0.5s, startTimers);
  startSound();
}

// In baskets of 10 points, one to three earn one star, four to eight earn two, and nine or more
// earn three.
int Basket::starsFor(int score) {
  return score <= 0 ? 0 : score < 40 ? 1 : score < 81 ? 2 : 3;
}

void Basket::addCourt() {
  const auto addPart = [this](Vec2 place, const char* picture) {
    add<Sprite>({.at = MyHelper::ToNormal(place)}, picture);
  };
  const Vec2 start{width() / 2, height() - kBallMargin};

  add<Sprite>({.at = size().centre()}, courtPicture(bgVariant_));
  addPart(kPole, "basket/tiangring.png");
  addPart(kRimBack, "basket/ring lubang2.png");
  dots_ = add<Node>({});
  for (int dot = 0; dot < kDots; ++dot) dots_->add<Sprite>({.at = start}, "basket/titik.png");
  shadow_ = add<Sprite>({.at = Vec2{start.x, MyHelper::ToNormal(0, kFloorLine).y}},
                        "basket/bayangan.png");
  addPart(kNet, "basket/jaring2.png");
  // The order of adding is the order of drawing: the ball lies in front of the rim's back and the
  // first net picture, and behind the two pictures added after it, so it seems to drop through the
  // ring.
  ball_ = addBall(start, kBall, kBallMaterial);
  ball_->node().setName("ball");
  ball_->setEnabled(false);
  addPart(kNet, "basket/jaring.png");
  addPart(kRimFront, "basket/ring lubang1.png");
}

void Basket::addFixtures() {
  // Anchored by its top left corner, so the ball rests on the shadow's line and the thickness lies
  // below it.
  Node* floor = add<Node>({.at = Vec2{0, shadow_->position().y}, .anchor = anchor::kTopLeft},
                          Size{width(), kFloorThickness});
  addBoxBody(*floor, kFloor, kFloorMaterial);
  for (const auto& [kind, place, size, round, material] : kHoop) {
    Node* node = add<Node>({.at = MyHelper::ToNormal(place)});
    addBody(*node, kind,
            round ? BodyShape::circle(*node, size.width / 2) : BodyShape::box(*node, size),
            material);
  }
}

void Basket::addDisplay() {
  const Vec2 topRight{width(), height()};
  add<Sprite>({.at = topRight + kScorePanel}, "basket/score.png");
  scoreLabel_ = add<Label>({.at = topRight + kScoreLabel, .name = "score"}, "0", kDisplayText);
  add<Sprite>({.at = topRight + kClockPanel}, "basket/waktu.png");
  clockLabel_ = add<Label>({.at = topRight + kClockLabel}, clockText(), kDisplayText);
  marker_ = add<Sprite>({.visible = false}, "basket/plus1.png");
  add<Button>({.at = Vec2{width(), 0} + kHomeButton, .name = "home"},
              ButtonLook{"basket/home_setting.png"}, backClick);
}

void Basket::startSound() {
  audio().stopEffects();
  audio().stopMusic();
  if (!isMusicOff()) audio().playMusic("basket/bgm_game.mp3");
  for (const char* effect : {kShotSound, kFloorSound, "basket/sfx_collide.mp3", kBoardSound}) {
    audio().preload(effect);
  }
}

Body* Basket::addBall(Vec2 position, int kind, PhysicsMaterial material) {
  auto* ball = add<Sprite>({.at = position}, "basket/bola2.png");
  Body* body = addBody(*ball, kind, BodyShape::circle(*ball, ball->width() / 2), material);
  body->setDynamic(true);
  return body;
}

void Basket::aim(const Touch& touch) {
  // A finger is taken on only while the ball waits and no other finger aims. An empty `finger_` is
  // unequal to every finger, so touches made during a flight end at the next line.
  if (touch.phase == TouchPhase::began && !finger_ && !ball_->enabled()) finger_ = touch.finger;
  if (finger_ != touch.finger) return;

  // Throws against the pull: a drag from (300, 300) to (200, 250) gives (100, 50) * 2 = (200,
  // 100), to the right and up.
  const Vec2 velocity = (touch.start - touch.location) * kSpeedPerPointPulled;
  const bool pulling = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
  dots_->setVisible(pulling);
  float t = 0;
  for (const auto& dot : dots_->children()) {
    const float drop = touch.phase == TouchPhase::began ? 0 : kGravity / 2 * t * t;
    dot->setPosition(ball_->node().position() + velocity * t - Vec2{0, drop});
    t += kSecondsPerDot;
  }

  if (!pulling) finger_.reset();
  // A touch that is broken off has hidden the dots and freed the finger by now, but throws
  // nothing.
  if (touch.phase != TouchPhase::ended) return;
  ball_->setEnabled(true);
  ball_->setVelocity(velocity);
  audio().play(kShotSound);
  debugLog("ended");
}

bool Basket::onContactBegin(const Contact& contact) {
  // Null when the ball has no part in the contact, as when a ghost lands; that is treated as the
  // default case, without sound or score.
  const Body* touched = contact.partnerOf(kBall);
  switch (touched != nullptr ? touched->kind() : kGhost) {
    case kFloor:
      nyentuhtanah_ = true;
      passedUpper_ = false;
      debugLog("nyentuh tanah");
      audio().play(kFloorSound);
      return true;
    case kOuterRim:
    case kInnerRim:
      audio().play(kBoardSound, {.pitch = 2});
      return true;
    case kBackboard:
      audio().play(kBoardSound);
      return true;
    case kUpperSensor:
      passedUpper_ = true;
      return false;
    case kLowerSensor:
      // The upper sensor must have come first: a ball rising from below meets this one with the
      // flag unset and scores nothing.
      if (passedUpper_) scoreBasket();
      return false;
    default:
      return true;
  }
}

void Basket::onContactSeparate(const Contact& contact) {
  if (contact.partnerOf(kBall) == nullptr || contact.partnerOf(kFloor) == nullptr) return;
  nyentuhtanah_ = false;
  // Time on the floor must be unbroken: a ball that bounces off after 0.3 s counts from 0 again.
  waktu_ = 0;
}

void Basket::scoreBasket() {
  // Cleared at once, so the ball must pass the upper sensor again before it can score again.
  passedUpper_ = false;
  score_ += kPointsPerBasket;
  scoreLabel_->setText(MyHelper::ToString(score_));
  audio().play("basket/sfx_swish.mp3");
  debugLog("cucok!!");

  // A second basket within the 3 s would otherwise leave the earlier rise and its hiding step
  // running on the marker.
  marker_->stopActions();
  marker_->setPosition(MyHelper::ToNormal(kNet));
  marker_->setVisible(true);
  marker_->run(moveBy(3s, {0, 50}), call([this] { marker_->setVisible(false); }));
}

void Basket::update(float dt) {
  const Rect ball = ball_->node().bounds();
  shadow_->setPosition({ball.centre().x, shadow_->position().y});
  if (nyentuhtanah_) waktu_ += dt;

  if (waktu_ > kSecondsOnFloor) {
    // The ghost copies the ball's place and motion, so it is made before `respawn` resets them.
    leaveGhost();
    respawn();
  } else if (ball.right() <= 0 || ball.left() >= width() || ball.top() <= 0) {
    // Past the left, right or bottom edge. A ball above the top is left to fall back.
    respawn();
  }
}

void Basket::leaveGhost() {
  Body* ghost = addBall(ball_->node().position(), kGhost, kGhostMaterial);
  ghost->setVelocity(ball_->velocity());
  ghost->setAngularVelocity(ball_->angularVelocity());
  ghost->node().setRotation(ball_->node().rotation());
  ghost->node().run(fadeOut(1s), removeSelf());
}

void Basket::respawn() {
  nyentuhtanah_ = false;
  passedUpper_ = false;
  waktu_ = 0;
  ball_->setEnabled(false);
  ball_->setAngularVelocity(0);
  ball_->node().setRotation(0);
  // On a screen 640 high, the ball waits at a height between 311 and 440.
  ball_->node().setPosition(
      {random().real(MyHelper::AddX + kNearestRespawn, width() - kBallMargin),
       random().real(height() / 2 - kLowestRespawnBelowMiddle, height() - kBallMargin)});
}

void Basket::updateWaktu() {
  // Tested before the countdown, so 00:00 stays on show for one more second.
  if (timeLeft_ <= 0) {
    // Score and court are copied, since the factory runs later, once the pictures are decoded. A
    // basket made in between is not counted.
    goTo([score = score_,
          court = bgVariant_] { return routes::basketballResult(score, starsFor(score), court); },
         {}, routes::basketballResultPictures(bgVariant_));
    return;
  }
  if (--timeLeft_ <= kBeepingSeconds) audio().play("basket/beep.mp3");
  clockLabel_->setText(clockText());
  // Each tick sets up the next, so the return above is what stops the clock.
  later(1s, [this] { updateWaktu(); });
}

std::string Basket::clockText() const {
  // 90 gives 01:30, and 9 gives 00:09.
  return MyHelper::ToDigits(timeLeft_ / 60, 2) + ":" + MyHelper::ToDigits(timeLeft_ % 60, 2);
}

void Basket::backClick() {
  audio().stopMusic();
  goTo(mainMenuInPortrait, gameFade());
}

}  // namespace lumora
