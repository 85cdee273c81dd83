/*
 * Shows how a game of basketball ended: the court darkens, a panel drops in from above and its
 * stars are filled. Both ways out go through leaveWithPanel(), which lifts the panel off again
 * before the next screen opens.
 */
#include "minigames/result.h"

#include "frame/routes.h"
#include "frame/sounds.h"
#include "minigames/court.h"
#include "minigames/orientation.h"
#include "minigames/score_panel.h"
#include "platform/audio/audio.h"
#include "platform/scene/color_layer.h"

namespace lumora {
namespace {

constexpr float kShadeOpacity = 200;
constexpr float kMenuX = 422;
constexpr float kReplayX = 503;
constexpr float kStarPan = 1;

ButtonLook menuLook() {
  return {"result/b_menu.png", "result/b_menu2.png"};
}

ButtonLook replayLook() {
  return {"result/b_replay.png", "result/b_replay2.png"};
}

}  // namespace

// Built from the same helpers as the constructor uses, so that what is decoded ahead matches what
// is shown.
std::vector<std::string> Result::pictures(int bgVariant) {
  std::vector<std::string> pictures = ScorePanel::pictures();
  pictures.emplace_back(courtPicture(bgVariant));
  for (const ButtonLook& look : {menuLook(), replayLook()}) {
    std::ranges::copy(look.pictures(), std::back_inserter(pictures));
  }
  return pictures;
}

ScenePtr Result::createScene(int score, int stars, int bgVariant) {
  // Must come first, because the constructor places everything by the size of the screen.
  turnToLandscape();
  return std::make_unique<Result>(score, stars, bgVariant);
}

Result::Result(int score_result, int bintang_result, int bg_result) {
  add<Sprite>({.at = size().centre()}, courtPicture(bg_result));
  // Added after the court and before the panel, so that it darkens only the court.
  add<ColorLayer>({.opacity = 0}, kBlack, size())->run(fadeTo(1s, kShadeOpacity));

  auto* panel = add<ScorePanel>({}, score_result);
  panel_ = panel;
  panel->addButton(kMenuX, menuLook(), [this] { levelClick(); });
  panel->addButton(kReplayX, replayLook(), [this] { reloadClick(); })->setVisible(false);
  panel->setPosition(aboveScreen());
  panel->run(wait(0.5s), moveTo(0.5s, size().centre(), Ease::backOut));
  panel->awardStars(bintang_result, kStarPan);

  audio().stopEffects();
  audio().stopMusic();
}

void Result::onKeyReleased(Key key) {
  if (key == Key::back || key == Key::backspace) levelClick();
}

void Result::levelClick() {
  leaveWithPanel(mainMenuInPortrait);
}

void Result::reloadClick() {
  if (!isMusicOff()) audio().playMusic("sound/gameplay.mp3");
  leaveWithPanel(routes::basketball);
}

void Result::leaveWithPanel(SceneFactory next) {
  // The panel's enabled flag doubles as a lock: a second press or the back key during the way out
  // does nothing.
  if (!panel_->enabled()) return;
  panel_->setEnabled(false);
  // The drop may still be running, and would pull against the move upwards.
  panel_->stopActions();
  panel_->run(moveTo(1s, aboveScreen(), Ease::backIn), wait(0.1s), leaveTo(std::move(next)));
}

Vec2 Result::aboveScreen() const {
  return {width() / 2, height() + panel_->height()};
}

}  // namespace lumora
