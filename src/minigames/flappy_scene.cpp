/*
 * Runs a round in which the bee stays near one place while scenery and pipes move past it. A round
 * waits with the bee hovering until a tap sends the title away; `start` then begins a chain of
 * timed pipes, and each step moves the scene and lets the bee fall. Contacts either score a gap or
 * end the round through `crash`, which stores the best score and shows the panel. Replay draws the
 * next sky beforehand and leaves it in `nextSky` for the scene that follows.
 */
#include "minigames/flappy_scene.h"

#include <utility>

#include <array>

#include "frame/admob_helper.h"
#include "frame/keys.h"
#include "frame/routes.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/color_layer.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_area.h"

namespace lumora {
namespace {

struct Distance {
  const char* letter;
  float speed;
  int z;
};

constexpr std::array<Color, 3> kSkies{{{85, 223, 255}, {255, 191, 85}, {127, 63, 255}}};
// The last strip moves at the speed of the pipes, so the two do not slide against each other, and
// its z puts it in front of them.
constexpr std::array<Distance, 3> kDistances{{{"a", 30, 0}, {"b", 120, 0}, {"c", Pipe::kSpeed, 1}}};
constexpr Seconds kPipeInterval = 1.5s;
constexpr float kFrameBorder = 3;
constexpr int kPointsPerMedal = 10;
constexpr int kBestMedal = 3;

// In the design.
constexpr Vec2 kTitle{384, 456};
constexpr Vec2 kTapToPlay{384, 809};

constexpr float kScoreDepth = 95;
constexpr float kPanelRaise = 118;
// From the panel's top left.
constexpr Vec2 kMedal{119, 246};
constexpr Vec2 kPanelScore{392, 190};
constexpr Vec2 kPanelBest{392, 296};
constexpr float kReplayGap = 10;

constexpr TextStyle kScoreText{.font = kGameFont, .size = 100, .outline = {kBlack, 6}};
constexpr TextStyle kPanelText{.font = kGameFont, .size = 40, .outline = {kBlack, 3}};

}  // namespace

FlappyScene::FlappyScene() {
  AdmobHelper::setScreenName("[SCENE] Flappy Bee");
  audio().stopMusic();
  addScenery();
  title_ = add<Sprite>({.at = MyHelper::ToNormal(kTitle), .z = 1}, "flappy/title.png");
  tapToPlay_ =
      add<Sprite>({.at = MyHelper::ToNormal(kTapToPlay), .z = 1}, "flappy/tap-to-play.png");
  scoreLabel_ = add<Label>({.z = 1, .name = "score"}, "0", kScoreText);
  // Set only now because it depends on the label's own height. The label waits just above the
  // screen until `start` brings it down.
  scoreLabel_->setPosition({width() / 2, height() + scoreLabel_->height()});

  pipeBatch_ = add<Node>({});
  bee_.emplace(*this, *this, Bird::Type::bee).Animate();
  addFrame();
  add<TouchArea>({}, size(), [this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) tap();
  });
}

int FlappyScene::nextSky = 0;

namespace {

std::string skyPicture(int sky, const char* distance) {
  return "flappy/bg" + MyHelper::ToString(sky) + distance + ".png";
}

}  // namespace

std::vector<std::string> FlappyScene::nextRoundPictures() {
  // The draw is kept until `addScenery` takes it, so the pictures listed here are those that the
  // next scene shows. A second call before then replaces the draw.
  nextSky = random().integer(1, kSkies.size());
  std::vector<std::string> pictures = {"flappy/title.png", "flappy/tap-to-play.png",
                                       "flappy/obstacle.png"};
  for (const auto& distance : kDistances) pictures.push_back(skyPicture(nextSky, distance.letter));
  return pictures;
}

void FlappyScene::addScenery() {
  // Taking the draw also resets it to 0, so a scene opened without one picks its own sky. Variants
  // count from 1: variant 3 uses `kSkies[2]` and "flappy/bg3a.png".
  const int variant = nextSky != 0 ? std::exchange(nextSky, 0) : random().integer(1, kSkies.size());
  add<ColorLayer>({}, kSkies[variant - 1], size());
  for (const auto& [letter, speed, z] : kDistances) {
    const std::string picture = skyPicture(variant, letter);
    Node* copies = add<Node>({.z = z});
    const float period = copies->add<Sprite>({.anchor = anchor::kBottomLeft}, picture)->width();
    // The second copy starts where the first ends and fills the space that opens as both move
    // left. This needs a picture at least as wide as the screen.
    copies->add<Sprite>({.at = Vec2{period, 0}, .anchor = anchor::kBottomLeft}, picture);
    scenery_.push_back({copies, period, speed});
  }
}

void FlappyScene::addFrame() {
  Node* sky = add<Node>({.at = Vec2{0, Pipe::kGroundHeight}},
                        Size{width(), height() - Pipe::kGroundHeight});
  // The hollow box borders the space above the ground, so touching the ground or the top edge
  // counts as hitting an obstacle.
  addBody(*sky, Pipe::kObstacleKind, BodyShape::hollowBox(*sky, sky->size(), kFrameBorder));
}

void FlappyScene::tap() {
  if (!waiting_) return bee_->Fly();
  // Taps during the title's half second are ignored; a second one would call `start` twice and set
  // off two chains of pipes.
  if (title_->isAnimating()) return;
  title_->run(moveTo(0.5s, {width() / 2, height() + title_->height()}, Ease::backIn),
              call([this] { start(); }));
  tapToPlay_->run(moveTo(0.5s, {width() / 2, -tapToPlay_->height()}, Ease::backIn));
}

void FlappyScene::start() {
  waiting_ = false;
  bee_->StopAnimate();
  scoreLabel_->run(moveTo(0.5s, {width() / 2, height() - kScoreDepth}, Ease::backOut));
  later(kPipeInterval, [this] { SpawnPipe(); });
}

void FlappyScene::SpawnPipe() {
  if (bee_->crashed) return;
  pipes_.SpawnPipe(*pipeBatch_, *this);
  // Each pipe books the next, so the chain ends by itself at the first call after a crash.
  later(kPipeInterval, [this] { SpawnPipe(); });
}

void FlappyScene::update(float dt) {
  if (!bee_->crashed) {
    const Vec2 ground = scenery_.back().copies->position();
    debugLog("posx: %f, posy: %f", ground.x, ground.y);
    for (const auto& [copies, period, speed] : scenery_) {
      // With a period of 800, a strip at -799 that moves by 2 comes to -801 and wraps to -1, where
      // the picture looks the same.
      copies->setPosition({std::fmod(copies->position().x - speed * dt, period), 0});
    }
    pipes_.update(dt);
  }
  // Outside the check above, so that the bee keeps falling after a crash while the scene stands
  // still.
  if (!waiting_) bee_->Fall(dt);
}

bool FlappyScene::onContactBegin(const Contact& contact) {
  Body* touched = contact.partnerOf(Bird::kKind);
  if (touched == nullptr) return true;
  if (touched->kind() != Pipe::kGapKind) {
    if (!bee_->crashed) crash();
    return true;
  }

  // One gap gives one point: the body is disabled at the first touch, and the false below lets the
  // bee pass through.
  touched->setEnabled(false);
  // A bee that tumbles through the gap after its crash has not passed it.
  if (!bee_->crashed) {
    scoreLabel_->setText(MyHelper::ToString(++score_));
    audio().play("sound/sfx_point.mp3");
  }
  return false;
}

void FlappyScene::crash() {
  audio().play("sound/sfx_hit.mp3");
  setGravity(true);
  bee_->StopFlying();
  bee_->crashed = true;

  // The old best is read before it is overwritten. With a best of 12, a score of 15 is stored and
  // shown as the best, while a score of 9 leaves 12 in both places.
  const int best = settings().getInt(keys::kBestBeeScore);
  if (score_ > best) settings().set(keys::kBestBeeScore, score_);
  showPanel(std::max(best, score_));
}

void FlappyScene::showPanel(int best) {
  auto* panel = add<Sprite>({.z = 2}, "flappy/game-over.png");
  const auto at = [&](Vec2 point) {
    return Placement{.at = MyHelper::ToNormal(point, panel->size())};
  };
  // Whole tens count: 9 points give no medal, 10 the first, 25 the second, and 30 or more the
  // third.
  if (const int medal = std::min(score_ / kPointsPerMedal, kBestMedal); medal > 0) {
    panel->add<Sprite>(at(kMedal), "flappy/medal" + MyHelper::ToString(medal) + ".png");
  }
  panel->add<Label>(at(kPanelScore), MyHelper::ToString(score_), kPanelText);
  panel->add<Label>(at(kPanelBest), MyHelper::ToString(best), kPanelText);
  panel->add<Button>({.at = Vec2{panel->width() / 2, -kReplayGap}, .anchor = anchor::kTop},
                     ButtonLook{"flappy/play.png"}, replayClick);

  panel->setPosition({width() / 2, -panel->width()});
  panel->run(moveTo(1s, size().centre() + Vec2{0, kPanelRaise}, Ease::backOut));
}

void FlappyScene::replayClick() {
  goTo(routes::beeGame, gameFade(), nextRoundPictures());
}

void FlappyScene::onBack() {
  goTo(routes::mainMenu, gameFade());
}

}  // namespace lumora
