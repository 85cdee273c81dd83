#include "minigames/pilih_bermain.h"

#include <array>

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "minigames/flappy_scene.h"
#include "minigames/game_screen.h"
#include "platform/audio/audio.h"
#include "platform/storage/files.h"
#include "platform/ui/scroll_view.h"

namespace lumora {
namespace {

struct Game {
  const char* title;
  const char* voice;
  ScenePtr (*route)();
  /// What it shows as it opens: large pictures, decoded before the chooser fades out.
  std::vector<std::string> (*pictures)();
};

std::vector<std::string> picturesOf(std::string_view folder) {
  return runtime().files().builtInFilesIn(folder, ".png");
}

constexpr std::array<Game, 4> kGames{{
    {"BASKET BALL", "sound/basket.mp3", routes::basketball, [] { return picturesOf("basket"); }},
    {"FLAPPY BEE", "sound/flappybee.mp3", routes::beeGame, FlappyScene::nextRoundPictures},
    {"SQUIRREL JUMP", "sound/squirrel_jump.mp3", routes::squirrelGame,
     [] { return picturesOf("birdclimb"); }},
    {"CRAZY SOCCER", nullptr, routes::soccer, [] { return picturesOf("soccer"); }},
}};

/// That of the design less its margins, so that the rows stay centred on a wider screen.
constexpr float kListWidth = 708;
constexpr float kRowHeight = 224;
constexpr float kTitleInset = 198;
constexpr TextStyle kTitle{.font = kTitleFont, .size = 60, .color = kBlack};

}  // namespace

PilihBermain::PilihBermain() {
  AdmobHelper::setScreenName("[SCENE] Pilih Bermain");
  audio().stopEffects();
  audio().play("sound/pilih_bermain.mp3");
  add<Backdrop>({});
  header_ = add<Header>({}, [this] { homeClick(); });
  header_->addTitle("Pilih Bermain");
  header_->dropIn();

  auto* list = add<ScrollView>({.at = Vec2{width() / 2, kBannerHeight}, .anchor = anchor::kBottom},
                               Size{kListWidth, height() - kHeaderHeight - kBannerHeight});
  for (std::size_t game = 0; game < kGames.size(); ++game) {
    // Every row grows out of the list's top left corner.
    Node* row = list->content()->add<Node>({.at = Vec2{0, list->height()}});
    popIn(row, 0.25s + 0.05s * game);

    const float y = -kRowHeight * (static_cast<float>(game) + 0.5F);
    const std::string picture = "game/game" + std::to_string(game + 1);
    buttons_.push_back(row->add<Button>({.at = Vec2{0, y}, .anchor = anchor::kLeft},
                                        ButtonLook{picture + ".png", picture + "_.png"},
                                        [game] { buttonClick(game); }));
    row->add<Label>({.at = Vec2{kTitleInset, y}, .anchor = anchor::kLeft}, kGames[game].title,
                    kTitle);
  }
}

void PilihBermain::buttonClick(std::size_t game) {
  audio().stopEffects();
  // The voice comes after the game is built, since a game may stop all effects as it starts.
  const auto openGame = [game] {
    ScenePtr scene = kGames[game].route();
    if (kGames[game].voice != nullptr) audio().play(kGames[game].voice);
    return scene;
  };
  goTo(openGame, gameFade(), kGames[game].pictures());
}

void PilihBermain::homeClick() {
  playTap();
  beginLeave();
  shrinkAway(buttons_);
  header_->run(header_->leave(), leaveTo(routes::mainMenu, kFromList));
}

}  // namespace lumora
