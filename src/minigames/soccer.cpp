/*
 * Runs a timed match between the pupil and the computer. Nothing moves on until kickOff() sets the
 * game playing; from then on update() either plays a frame or holds everyone at a kick-off, and
 * the clock runs in both cases. Contacts decide what is solid and when the score changes. A goal
 * leads to Reset() after a short delay, and Reset() itself starts the hold that update() later
 * ends. When the time is up, playing stops and the result panel covers the field.
 */
#include "minigames/soccer.h"

#include <array>

#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "minigames/orientation.h"
#include "minigames/score_panel.h"
#include "minigames/soccer_controls.h"
#include "platform/core/log.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/motion_trail.h"

namespace lumora {
namespace {

// Contacts are told apart by these numbers, so they must differ from one another and from the
// players' own kind, 8.
enum Kind { kGoalFrame = 0, kGround = 5, kBall = 7, kLeftGoal = 9, kRightGoal = 16 };

// In the design.
constexpr Vec2 kGroundTop{640, 550};
constexpr float kLeftGoalX = 75;
constexpr float kRightGoalX = 1205;
constexpr float kGoalY = 450;
constexpr Vec2 kTimeLabel{640, 50};
constexpr Vec2 kScoreLabel{640, 605};
constexpr Vec2 kUserStart{1060, 475};
constexpr Vec2 kComputerStart{220, 475};
/// In the order of the kick-offs: whoever conceded gets the ball.
constexpr std::array<Vec2, 3> kBallStarts{{{640, 50}, {325, 475}, {955, 475}}};

// From the goal picture's top left.
constexpr Vec2 kGoalSensor{96, 112};
constexpr Size kGoalSensorSize{1, 200};

constexpr PhysicsMaterial kBallMaterial{0.1F, 1.5F, 0.5F};
constexpr PhysicsMaterial kGoalMaterial{0.1F, 0.5F, 1};
constexpr float kOutOfPlay = 16;
constexpr float kSlowestImpact = 30;
constexpr float kKickOffHold = 0.5F;

constexpr int kBallZ = 1;
// Above the ball, so that it is seen to roll in behind the goal's picture.
constexpr int kFrontZ = 2;
constexpr float kShadeOpacity = 100;
constexpr float kHomeX = 342;
constexpr float kReplayX = 503;
constexpr int kPointsPerGoal = 10;
constexpr int kPointsPerGoalAgainst = 2;
constexpr int kThreeStarScore = 70;

}  // namespace

ScenePtr Soccer::createScene() {
  turnToLandscape();
  return std::make_unique<Soccer>();
}

Soccer::Soccer() {
  setGravity(true);
  add<Sprite>({.at = size().centre()}, "soccer/bg.png");
  addBoxBody(*add<Sprite>({.at = MyHelper::ToNormal(kGroundTop), .anchor = anchor::kTop},
                          "soccer/tanah.png"),
             kGround);
  goalSensors_ = {addGoal(kLeftGoalX, kLeftGoal), addGoal(kRightGoalX, kRightGoal)};

  timeLabel_ = add<Label>({.at = MyHelper::ToNormal(kTimeLabel), .z = kFrontZ}, "Time 02:00",
                          TextStyle{.font = kTitleFont, .size = 48});
  scoreLabel_ =
      add<Label>({.at = MyHelper::ToNormal(kScoreLabel), .z = kFrontZ, .name = "score"}, "0 : 0",
                 TextStyle{.font = kTitleFont, .size = 60, .outline = {kBlack, 3}});
  addBallAndPlayers();
  // The controls take a reference to the user, who exists only after addBallAndPlayers().
  controls_ = add<SoccerControls>({}, size(), *user_);
  impact_ = add<Sprite>({.opacity = 0}, "soccer/bentur.png");
  later(1s, [this] { kickOff(); });
}

Body* Soccer::addGoal(float x, int sensorKind) {
  auto* goal =
      add<Sprite>({.at = MyHelper::ToNormal(x, kGoalY), .z = kFrontZ}, "soccer/gawang1.png");
  // One picture serves both goals. The sensor is a child of the goal, so it is mirrored along with
  // it.
  if (sensorKind == kRightGoal) goal->setScale({-1, 1});
  addOutlinedBody(*goal, kGoalFrame, "gawang1", kGoalMaterial)->setDynamic(false);

  Node* sensor = goal->add<Node>({.at = MyHelper::ToNormal(kGoalSensor, goal->size())});
  return addBody(*sensor, sensorKind, BodyShape::box(*sensor, kGoalSensorSize));
}

void Soccer::addBallAndPlayers() {
  auto* ball =
      add<Sprite>({.at = MyHelper::ToNormal(kBallStarts.front()), .z = kBallZ}, "soccer/bola.png");
  ball_ = addBody(*ball, kBall, BodyShape::circle(*ball, ball->width() / 2), kBallMaterial);
  trail_ = add<MotionTrail>({}, "soccer/bayang.png", 0.4s, 10, 32);

  // Returns the player's address for the opponent to use. It stays good because each player is
  // built in place, once, inside its optional.
  const auto lineUp = [this](Player& player, Player::Direction direction, Vec2 start) {
    player.SetDirection(direction);
    player.SetPosition(MyHelper::ToNormal(start));
    player.SetBall(ball_);
    return &player;
  };
  opponent_.SetUser(lineUp(user_.emplace(*this, "soccer/player1.png", "player1"),
                           Player::FacingLeft, kUserStart));
  opponent_.SetAI(lineUp(computer_.emplace(*this, "soccer/player2.png", "player2"),
                         Player::FacingRight, kComputerStart));
  opponent_.SetBall(ball_);
}

void Soccer::kickOff() {
  ball_->setDynamic(true);
  playing_ = true;
}

void Soccer::onKeyPressed(Key key) {
  controls_->onKeyPressed(key);
}

void Soccer::onKeyReleased(Key key) {
  controls_->onKeyReleased(key);
  if (key == Key::back) homeClick();
}

void Soccer::update(float dt) {
  if (!playing_) return;
  if (resetPending_) {
    // Repeated every frame of the hold, so that gravity and input can't move anyone. Reset() sets
    // resetPending_ again, so it may be cleared only after this call.
    Reset(*resetPending_);
    resetWait_ += dt;
    if (resetWait_ > kKickOffHold) {
      resetPending_.reset();
      resetWait_ = 0;
      // Each Reset() has ordered the user to stop, so an arrow can take effect again only now.
      controls_->resumeHeldArrow();
    }
  } else {
    play(dt);
  }

  trail_->extendTo(ball_->node().position());
  timeLeft_ -= dt;
  if (timeLeft_ <= 0) return showResult();
  timeLabel_->setText(MyHelper::ToTime(static_cast<float>(timeLeft_)));
}

void Soccer::play(float dt) {
  // Goes before the players, so that a movement ordered here is carried out in the same frame.
  opponent_.Update();
  for (Player* player : {&*user_, &*computer_}) {
    debugLog(player == &*user_ ? "player1" : "player2");
    player->Update(dt);
    debugLog("velocity x:%f, y:%f", player->body().velocity().x, player->body().velocity().y);
  }
  const float x = ball_->node().position().x;
  // The ball may go 16 beyond either side before play restarts from the centre.
  if (x < -kOutOfPlay || x > width() + kOutOfPlay) Reset(KickOff::centre);
}

// The result says whether the two bodies collide; with false they pass through each other. A
// player is stopped only by the ground and, at times, the ball, so the two players can run through
// one another.
bool Soccer::onContactBegin(const Contact& contact) {
  if (const Body* touched = contact.partnerOf(Player::kKind)) {
    // Both players have the same kind, so only the body's address tells which one it is.
    const bool isUser = &contact.first == &user_->body() || &contact.second == &user_->body();
    Player& player = isUser ? *user_ : *computer_;
    if (touched->kind() == kGround) player.SetLanded(true);
    return touched->kind() == kGround || (touched->kind() == kBall && blocksBall(player));
  }

  const Body* touched = contact.partnerOf(kBall);
  if (touched == nullptr || touched->kind() == kGround) return true;
  if (touched->kind() == kLeftGoal) {
    scoreGoal(userGoals_, KickOff::afterUserGoal);
  } else {
    scoreGoal(aiGoals_, KickOff::afterAiGoal);
  }
  return false;
}

bool Soccer::blocksBall(const Player& player) {
  // A ball from behind passes through, so that nobody scores against themselves by standing there.
  const float ahead = ball_->node().position().x - player.GetPosition().x;
  const bool inFront = player.GetDirection() == Player::FacingRight ? ahead > 0 : ahead < 0;
  // A ball from behind still bounces if it is above the player's head.
  if (!inFront && !player.isBelowBall()) return false;
  ShowKena();
  return true;
}

void Soccer::ShowKena() {
  // A ball that lies or rolls slowly against a player would otherwise flash at each new contact.
  if (ball_->velocity().length() <= kSlowestImpact) return;
  impact_->setPosition(ball_->node().position());
  impact_->stopActions();
  // A flash that is cut short leaves its opacity half way, so the next one starts from zero.
  impact_->setOpacity(0);
  impact_->run(fadeIn(0.05s), wait(0.2s), fadeOut(0.05s));
}

void Soccer::scoreGoal(int& goals, KickOff next) {
  ++goals;
  // The computer's goals come first, as it stands on the left.
  scoreLabel_->setText(MyHelper::ToString(aiGoals_) + " : " + MyHelper::ToString(userGoals_));
  // Keeps the ball from scoring again while it is still in the goal. Reset() turns the sensors
  // back on.
  enableGoals(false);
  later(0.25s, [this, next] { Reset(next); });
}

void Soccer::enableGoals(bool enabled) {
  for (Body* sensor : goalSensors_) sensor->setEnabled(enabled);
}

void Soccer::Reset(KickOff kind) {
  for (const auto& [player, start] :
       {std::pair{&*user_, kUserStart}, std::pair{&*computer_, kComputerStart}}) {
    player->SetPosition(MyHelper::ToNormal(start));
    player->body().setVelocity({});
    player->SetCurrentMovement(Player::MoveStop);
    // A jump that is undone before it has left the ground would otherwise never land.
    player->SetLanded(true);
  }
  // The enumerators are indices into the starts and must keep their order. After a goal by the
  // user the ball lies at 325, near the computer's 220; after one by the computer at 955, near the
  // user's 1060.
  ball_->node().setPosition(MyHelper::ToNormal(kBallStarts[static_cast<std::size_t>(kind)]));
  ball_->setVelocity({});
  ball_->setAngularVelocity(0);

  debugLog("RESET COK!!!");
  debugLog("player1 x:%f, y:%f", user_->GetPosition().x, user_->GetPosition().y);
  debugLog("player2 x:%f, y:%f", computer_->GetPosition().x, computer_->GetPosition().y);
  // Makes update() hold this kick-off for a little over half a second.
  resetPending_ = kind;
  enableGoals(true);
  // Otherwise the trail would streak across the field from the ball's old place.
  trail_->clear();
}

void Soccer::showResult() {
  // Ends update()'s work, so that the panel is made only once.
  playing_ = false;
  // Three goals to one give 30 - 2 = 28 and two stars. Seven to none give 70 and three stars,
  // while one to five gives 0 and a single star.
  const int score = kPointsPerGoal * userGoals_ - kPointsPerGoalAgainst * aiGoals_;
  add<ColorLayer>({.opacity = 0, .z = kFrontZ}, kBlack, size())->run(fadeTo(0.5s, kShadeOpacity));

  auto* panel = add<ScorePanel>({.at = size().centre(), .z = kFrontZ}, score);
  popIn(panel, 0.5s);
  panel->addButton(kHomeX, {"result/b_menu.png"}, homeClick);
  panel->addButton(kReplayX, {"result/b_replay.png"}, reloadClick);
  panel->awardStars(score >= kThreeStarScore ? 3 : score > 0 ? 2 : 1, 0);
  // The negative z puts the turning rays behind the panel they belong to.
  panel->add<Sprite>({.at = panel->size().centre(), .scale = 0, .z = -1}, "result/sinar.png")
      ->run(wait(1s), scaleTo(0.5s, 1), forever(rotateBy(3s, 360)));
}

void Soccer::homeClick() {
  goTo(mainMenuInPortrait, gameFade());
}

void Soccer::reloadClick() {
  goTo(routes::soccer, gameFade());
}

}  // namespace lumora
