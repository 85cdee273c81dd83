/*
 * Builds the menu, times its entry, and leads to the branches. The constructor adds the parts in
 * an order that matters, since the exit panel covers the node that holds the branch buttons. A
 * branch button clears the stage and hands the change of screen to the title's action, which calls
 * the route once the others have gone. The back key opens and closes the exit panel, and both of
 * its choices quit the app.
 */
#include "frame/main_menu.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/catalogue.h"
#include "frame/data_error.h"
#include "frame/dialog.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/gfx/texture_cache.h"

namespace lumora {
namespace {

// In the design.
constexpr Vec2 kMeetingPlace{384, 570};
constexpr Vec2 kStartButton{384, 898};
constexpr Vec2 kTryOutButton{384, 1036};
// From the lower corners of the screen.
constexpr Vec2 kCornerButton{80, 190};

constexpr Seconds kEntryDelay = 1s;
constexpr float kMusicVolume = 0.2F;

}  // namespace

MainMenu::MainMenu() {
  audio().stopEffects();
  AdmobHelper::setScreenName("[SCENE] MAIN MENU");
  add<Backdrop>({});
  AdmobHelper::setScreenName("[SCENE] KAR");

  addTitle();
  addCharacters();
  addBranchButtons();
  addExitPanel();

  audio().setMusicVolume(kMusicVolume);
  // The same delay as the title, the characters and the buttons have, so the sounds begin as the
  // picture starts to move.
  run(wait(kEntryDelay), call([this] { playIntroSounds(); }));
  prepareCataloguePictures();
}

void MainMenu::prepareCataloguePictures() {
  // The class and subject buttons that the hub, the try-outs and the reports open with: decoded
  // while the menu shows, they hold no frame there. Of those that were downloaded only the headers
  // are read, which lay them out; their pixels are decoded where they are drawn.
  std::vector<std::string> pictures;
  try {
    for (const ClassEntry& entry : readCatalogue(runtime().files())) {
      pictures.insert(pictures.end(), {entry.button, entry.buttonOn, entry.buttonOff});
      for (const LevelEntry& level : entry.levels) pictures.push_back(level.icon);
    }
  } catch (const DataError&) {
    // Nothing has been collected by then, as reading fails before the loop starts, so leaving here
    // only means that no picture is decoded ahead.
    return;  // The screen that needs the catalogue says so.
  }
  decodeAhead(std::move(pictures));
}

void MainMenu::addTitle() {
  const Vec2 place = MyHelper::ToNormal(kTitlePlace);
  title_ = add<Sprite>({.at = place}, "mainmenu/title.png");
  // Coming back from the settings, the title already stands at its place and must not fly in
  // again.
  if (MyHelper::prevScene == kFromSettings) return;

  // `aboveScreen` reads the title's height, so this can only follow the creation of the sprite.
  title_->setPosition(aboveScreen());
  title_->setScale(0);
  title_->run(wait(kEntryDelay), together({moveTo(kPopTime, place, Ease::backOut), grow()}));
}

// The left character is anchored at its right edge and the right one at its left edge, so both can
// move to the same point and end up side by side there.
void MainMenu::addCharacters() {
  leftCharacter_ = add<Sprite>({.anchor = anchor::kRight}, "mainmenu/karakter_pro1.png");
  rightCharacter_ = add<Sprite>({.anchor = anchor::kLeft}, "mainmenu/karakter_pro2.png");
  for (Node* character : {leftCharacter_, rightCharacter_}) {
    character->setPosition(wings(character));
    character->run(wait(kEntryDelay), moveTo(0.5s, MyHelper::ToNormal(kMeetingPlace)));
  }
}

void MainMenu::addBranchButtons() {
  menu_ = add<Node>({});
  // Each button has two pictures that differ by a trailing 2: "btn_mulai" gives
  // mainmenu/btn_mulai.png and mainmenu/btn_mulai2.png. The click arrives as a pointer to a
  // member, which the lambda calls on this menu.
  const auto addButton = [this](const std::string& name, Vec2 place, void (MainMenu::*click)()) {
    const ButtonLook look{"mainmenu/" + name + ".png", "mainmenu/" + name + "2.png"};
    popIn(menu_->add<Button>({.at = place}, look, [this, click] { (this->*click)(); }),
          kEntryDelay);
  };
  addButton("btn_mulai", MyHelper::ToNormal(kStartButton), &MainMenu::mainclick);
  addButton("b_ujian", MyHelper::ToNormal(kTryOutButton), &MainMenu::tryOutClick);
  // The corner buttons skip `ToNormal`, as they are measured from the screen's real corners and
  // not from the design: on a screen 800 wide this one stands at x = 720.
  addButton("b_mainGame", {width() - kCornerButton.x, kCornerButton.y}, &MainMenu::istirahatClick);
  addButton("b_setting", kCornerButton, &MainMenu::settingClick);
}

void MainMenu::addExitPanel() {
  exitPanel_ = add<ExitDialog>({}, 0, Dialog::Shade{.opacity = 200, .fadeIn = 0s, .fadeOut = 1s},
                               "Kirim Review Untuk Pengembangan Aplikasi ini ?", 40,
                               ExitDialog::Choice{"Nanti Saja", nantiClick},
                               ExitDialog::Choice{"Review", reviewClick});
  // Needs `menu_`, so `addBranchButtons` has to run before this.
  exitPanel_->covers({menu_});
}

void MainMenu::playIntroSounds() {
  startMusic();
  audio().play("sound/title.mp3");
  run(wait(2.5s), call(playSubtitleVoice));
}

void MainMenu::playSubtitleVoice() {
  audio().play("sound/subtitle" + MyHelper::ToString(random().integer(1, 3)) + ".mp3");
}

void MainMenu::mainclick() {
  leaveWithTitle(openStage);
}

void MainMenu::tryOutClick() {
  leaveWithTitle(openUjian);
}

void MainMenu::istirahatClick() {
  leaveWithTitle(openPilihBermain);
}

void MainMenu::settingClick() {
  clearStage();
  // The title stays: the settings screen shows it in the same place.
  title_->run(wait(kPopTime + 0.1s), call(openSetting));
}

// Takes 0.6 s as well, 0.5 s for the title's flight and 0.1 s of rest. The branch opens from the
// title's own action, so stopping that action would leave the menu cleared with nowhere to go.
void MainMenu::leaveWithTitle(void (*openBranch)()) {
  clearStage();
  title_->run(moveTo(kPopTime, aboveScreen(), Ease::backIn), wait(0.1s), call(openBranch));
}

// Leaves the title alone; each caller gives it the action that ends in the next screen.
void MainMenu::clearStage() {
  playTap();
  beginLeave();
  shrinkAway(menu_->children());
  for (Node* character : {leftCharacter_, rightCharacter_}) {
    character->run(moveTo(0.5s, wings(character)));
  }
}

// The key works as a switch: it closes the panel when that is shown and opens it otherwise.
void MainMenu::onBack() {
  if (exitPanel_->isShown()) {
    tidakClick();
    return;
  }
  playTap();
  exitPanel_->open();
  AdmobHelper::hideBannerAd();
}

void MainMenu::tidakClick() {
  // A press while the panel is still moving is dropped, so a quick second press on the back key
  // does not break into the movement.
  if (!exitPanel_->isMoving()) exitPanel_->close();
}

void MainMenu::nantiClick() {
  runtime().quit();
}

void MainMenu::reviewClick() {
  AdmobHelper::showRateReview();
  runtime().quit();
}

Vec2 MainMenu::aboveScreen() const {
  return {width() / 2, height() + title_->height() / 2};
}

// Together with the anchors this puts a character a full width beyond its edge: one 300 wide on
// the left has its right edge at x = -300. The height is that of the meeting place, so the slide
// is level.
Vec2 MainMenu::wings(const Node* character) const {
  return {character == leftCharacter_ ? -character->width() : width() + character->width(),
          MyHelper::ToNormal(kMeetingPlace).y};
}

}  // namespace lumora
