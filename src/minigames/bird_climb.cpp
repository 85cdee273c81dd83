/*
 * Keeps the squirrel at mid-screen by moving the world instead: it climbs inside `world_`, and
 * each step shifts that node down by the height gained. That same height scrolls the forest,
 * decides when spikes grow above the view and tells when a floor is reached. Taps and contacts
 * change the squirrel's state between those steps, and `started_` holds all of it back until the
 * play button is clicked. After a crash the steps go on, but taps and contacts no longer count.
 */
#include "minigames/bird_climb.h"

#include "frame/admob_helper.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/gfx/texture.h"
#include "platform/scene/color_layer.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_area.h"

namespace lumora {
namespace {

enum Kind { kWall = 4, kBottom = 5, kGem = 6 };

// Heights above the top of the first screen.
constexpr float kFirstLeftSpikes = 300;
constexpr float kFirstRightSpikes = 600;
constexpr float kFirstFloor = 100;

constexpr float kFloorHeight = 1280;
constexpr int kFloorsPerColor = 10;
constexpr int kTallestColumn = 4;
constexpr int kShortestSpikeGap = 300;
constexpr int kLongestSpikeGap = 800;
constexpr float kGemInset = 300;
constexpr float kGemMargin = 200;
constexpr float kUnreachedOpacity = 100;
constexpr float kFlashOpacity = 200;

// From the middle of the screen.
constexpr Vec2 kTitle{0, 214};
constexpr Vec2 kPlayButton{0, -185};
constexpr Vec2 kSquirrelStart{118, -61};
// From the top corners.
constexpr Vec2 kFloorDisplay{120, -45};
constexpr Vec2 kGemCount{-184, -45};
constexpr Vec2 kGemIcon{-120, -45};
// In the design.
constexpr Vec2 kGameOverPicture{384, 520};
constexpr Vec2 kFinalLabel{384, 600};
constexpr Vec2 kHomeButton{313, 732};
constexpr Vec2 kReplayButton{454, 732};

constexpr int kFrontZ = 2;
constexpr const char* kGemPicture = "birdclimb/gem.png";

std::string floorName(int floor) {
  return "Floor " + MyHelper::ToString(floor);
}

/// A button that gives under the finger.
Button* addSpringyButton(Node& parent, const Placement& placement, const char* picture,
                         Vec2 pressedScale, std::function<void()> click) {
  auto* button = parent.add<Button>(placement, ButtonLook{picture, picture});
  button->setOnPress([=, click = std::move(click)](TouchPhase phase) {
    // Every phase but `began` eases the button back to full size, while only `ended` clicks.
    button->run(
        scaleTo(0.2s, phase == TouchPhase::began ? pressedScale : Vec2{1, 1}, Ease::backOut));
    if (phase == TouchPhase::ended) click();
  });
  return button;
}

}  // namespace

BirdClimb::BirdClimb()
    : nextSpikeHeight_{height() + kFirstLeftSpikes, height() + kFirstRightSpikes},
      nextFloorHeight_(height() + kFirstFloor) {
  AdmobHelper::setScreenName("[SCENE] Squirrel Jump");
  audio().stopMusic();
  add<ColorLayer>({}, kWhite, size());
  forest_ = add<TiledSprite>({.at = size().centre()}, "birdclimb/forest.png", size());
  add<TouchArea>({}, size(), [this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) tap();
  });
  addWorld();
  addWalls();
  addDisplay();
  addGameOver();
}

void BirdClimb::addWalls() {
  for (const Vec2 side : {anchor::kRight, anchor::kLeft}) {
    // The anchors put each picture outside the screen, with its inner edge on the screen's edge.
    // The left wall thus stands at x = 0 and the right one at `width()`, which `onContactBegin`
    // uses to tell them apart. Being children of the screen, they stay put while the world moves.
    const Vec2 edge{side == anchor::kLeft ? width() : 0, height() / 2};
    addBoxBody(*add<Sprite>({.at = edge, .anchor = side}, "birdclimb/wall.png"), kWall);
  }
}

void BirdClimb::addWorld() {
  world_ = add<Node>({});
  const Vec2 middle = size().centre();
  world_->add<Sprite>({.at = middle + kTitle}, "birdclimb/title.png");
  play_ = addSpringyButton(*world_, {.at = middle + kPlayButton}, "birdclimb/play.png", {1.1F, 1},
                           [this] { playClick(); });
  squirrel_.emplace(*this, *world_, Bird::Type::squirrel).SetPosition(middle + kSquirrelStart);
  addBoxBody(*world_->add<Sprite>({.at = Vec2{middle.x, 0}, .anchor = anchor::kTop},
                                  "birdclimb/wall-bottom.png"),
             kBottom);
  addFloorLabel();
}

void BirdClimb::addDisplay() {
  const Vec2 topLeft{0, height()};
  const Vec2 topRight{width(), height()};
  flash_ = add<ColorLayer>({.opacity = 0}, kWhite, size());
  floorDisplay_ = addColoredLabel(
      *this,
      {.at = topLeft + kFloorDisplay, .anchor = anchor::kLeft, .z = kFrontZ, .name = "floor"}, "",
      48);
  gemDisplay_ = addColoredLabel(
      *this, {.at = topRight + kGemCount, .anchor = anchor::kRight, .z = kFrontZ, .name = "gems"},
      "0", 48);
  add<Sprite>({.at = topRight + kGemIcon, .anchor = anchor::kRight, .scale = 0.75F, .z = kFrontZ},
              kGemPicture);
}

void BirdClimb::addGameOver() {
  constexpr Vec2 kSquashed{1.1F, 0.9F};
  const auto at = [this](Vec2 point) {
    // At scale 0 the parts are built but unseen, until `crash` pops them in.
    return Placement{
        .at = MyHelper::ToNormal(point), .scale = 0, .tint = current_color, .z = kFrontZ};
  };
  gameOver_ = {
      add<Sprite>(at(kGameOverPicture), "birdclimb/game-over.png"),
      finalLabel_ = addColoredLabel(*this, at(kFinalLabel), "", 48),
      addSpringyButton(*this, at(kHomeButton), "birdclimb/home.png", kSquashed, homeClick),
      addSpringyButton(*this, at(kReplayButton), "birdclimb/replay.png", kSquashed,
                       [this] { reloadClick(); }),
  };
}

void BirdClimb::addFloorLabel() {
  nextFloorLabel_ = addColoredLabel(
      *world_, {.at = Vec2{width() / 2, nextFloorHeight_}, .opacity = kUnreachedOpacity},
      floorName(nextFloor_), 72);
}

Label* BirdClimb::addColoredLabel(Node& parent, const Placement& placement, std::string text,
                                  float size) {
  const TextStyle style{.font = kGameFont, .size = size, .color = current_color};
  // The list keeps plain pointers for `changeColor`, old floor labels included, so a label made
  // here has to stay in the tree as long as the screen does, or be taken off the list.
  return coloredLabels_.emplace_back(parent.add<Label>(placement, std::move(text), style));
}

void BirdClimb::playClick() {
  started_ = true;
  play_->setEnabled(false);
  squirrel_->Fly();
}

void BirdClimb::tap() {
  if (!started_ || squirrel_->crashed) return;
  squirrel_->Fly();
  squirrel_->grounded = false;
  // The physics' gravity is turned on by landing on the bottom and off again by the next tap; in
  // the air `Fall` does the work.
  setGravity(false);
}

void BirdClimb::update(float dt) {
  if (!started_) return;
  squirrel_->Fall(dt);
  const float y = squirrel_->GetPosition().y;
  const float climbed = y - height() / 2;
  world_->setPosition({0, -climbed});
  // The remainder keeps the offset within one picture: with a texture 1000 high, a climb of 2300
  // gives -300, which looks the same as -2300.
  forest_->setOffset({0, -std::fmod(climbed, forest_->texture()->size().height)});

  growSpikes();
  spikes_.wakeAround(y);
  debugLog("disini 1: %d", nextFloor_);
  if (y > nextFloorHeight_) reachFloor();
  debugLog("after disini 1");
}

void BirdClimb::growSpikes() {
  const float topOfView = squirrel_->GetPosition().y + height() / 2;
  for (const auto side : {ObstacleFactory::Side::left, ObstacleFactory::Side::right}) {
    // Each side has its own next height, and the side's value is the index, so left has to be 0
    // and right 1 to match the order in the constructor.
    float& next = nextSpikeHeight_[static_cast<std::size_t>(side)];
    if (topOfView < next) continue;
    next = spikes_.GenerateObstacle(*world_, side, random().integer(1, kTallestColumn), next);
    // The gap is counted from the height that the factory returned: if that is 2000 and the draw
    // is 450, this side's next column waits until the top of the view reaches 2450.
    next += static_cast<float>(random().integer(kShortestSpikeGap, kLongestSpikeGap));
  }
}

void BirdClimb::reachFloor() {
  nextFloorLabel_->setOpacity(kOpaque);
  nextFloorLabel_->run(scaleTo(0.5s, 1.2F), scaleTo(0.5s, 1));
  audio().play("sound/ceting.mp3");
  // Floor 10 takes `colors[1]`, floor 20 `colors[2]` and floor 30 `colors[3]`. At floor 40 the
  // index would be 4, past the end, so the last color stays. The change precedes `addFloorLabel`,
  // whose new label starts in the current color.
  if (nextFloor_ % kFloorsPerColor == 0 && nextFloor_ / kFloorsPerColor < std::ssize(colors)) {
    changeColor(colors[nextFloor_ / kFloorsPerColor]);
  }

  // The display gets the floor just reached, and only then does the count move on. Label and gem
  // come after both advances, since they read the new values: on reaching floor 1, the label is
  // for floor 2 and the gem lies 200 to 1080 above that label.
  floorDisplay_->setText(floorName(nextFloor_++));
  nextFloorHeight_ += kFloorHeight;
  addFloorLabel();
  addGem();
  debugLog("tambah floor");
}

void BirdClimb::addGem() {
  const Vec2 place{random().real(kGemInset, width() - kGemInset),
                   nextFloorHeight_ + random().real(kGemMargin, kFloorHeight - kGemMargin)};
  auto* gem = world_->add<Sprite>({.at = place}, kGemPicture);
  addBody(*gem, kGem, BodyShape::circle(*gem, gem->width() / 2));
}

void BirdClimb::changeColor(Color color) {
  current_color = color;
  for (Label* label : coloredLabels_) label->setColor(color);
  // These are still hidden during play; tinting them now lets them appear in the latest color.
  for (Node* part : gameOver_) part->setTint(color);
  spikes_.ChangeColor(color);
  debugLog("CHANGE COLOR WOY!!");
}

bool BirdClimb::onContactBegin(const Contact& contact) {
  Body* touched = contact.partnerOf(Bird::kKind);
  if (touched == nullptr || squirrel_->crashed) return true;

  // A wall or the bottom may be touched anew while the squirrel is already leaving it.
  const Vec2 speed = squirrel_->speed();
  // Ahead means that the wall lies on the side the squirrel is moving to. At the right wall x > 0
  // and speed.x > 0 agree, so it flips; once its speed points left, another touch of that wall no
  // longer matches and cannot flip it back.
  const bool isAhead = (touched->node().position().x > 0) == (speed.x > 0);
  if (touched->kind() == kWall && isAhead) {
    squirrel_->Flip();
    debugLog("nubruk cuy");
  } else if (touched->kind() == kBottom && speed.y <= 0) {
    squirrel_->grounded = true;
    setGravity(true);
  } else if (touched->kind() == kGem) {
    collect(*touched);
  } else if (touched->kind() == ObstacleFactory::kSpikeKind) {
    crash();
  }
  return true;
}

void BirdClimb::collect(Body& gem) {
  gemDisplay_->setText(MyHelper::ToString(++gems_));
  // Disabled at once, so that the gem cannot be collected again while it fades; the node removes
  // itself when both motions are done.
  gem.setEnabled(false);
  gem.node().run(together({fadeOut(0.15s), scaleTo(0.15s, 2)}), removeSelf());
  audio().play("sound/star.mp3");
}

void BirdClimb::crash() {
  squirrel_->crashed = true;
  // `nextFloor_` is the floor still ahead, so the one reached is one less, and a crash before the
  // first gives "Floor 0".
  finalLabel_->setText(floorName(nextFloor_ - 1));
  flash_->run(fadeTo(0.5s, kFlashOpacity));
  for (Node* part : gameOver_) popIn(part, 0.5s);
}

void BirdClimb::homeClick() {
  goTo(routes::mainMenu, gameFade());
}

void BirdClimb::reloadClick() {
  spikes_.Clear();
  goTo(routes::squirrelGame, gameFade());
}

}  // namespace lumora
