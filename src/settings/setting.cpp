/*
 * Shows the settings menu and runs the reset of all progress. Each way out passes through
 * tryToLeave, which refuses during a reset or a header movement and otherwise shrinks the menu,
 * after which the logo or the header carries the change of screen. A reset goes from resetClick
 * through the confirmation to yaClick, which starts a task, and ends in finishReset. The task and
 * its completion communicate through one shared Reset, and the scores in memory are cleared only
 * once the stored ones are.
 */
#include "settings/setting.h"

#include "frame/addresses.h"
#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/data_error.h"
#include "frame/dialog.h"
#include "frame/header.h"
#include "frame/keys.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/task_pool.h"
#include "platform/host/host.h"
#include "platform/storage/settings_store.h"
#include "settings/progress_reset.h"

namespace lumora {
namespace {

// From the middle of the screen.
constexpr Vec2 kLogo{0, 306};
constexpr Vec2 kMusicItem{-270, 12};
constexpr Vec2 kRateItem{-135, 12};
constexpr Vec2 kMoreAppsItem{0, 12};
constexpr Vec2 kMailItem{135, 12};
constexpr Vec2 kSocialItem{270, 12};
constexpr Vec2 kReportItem{0, -260};
constexpr Vec2 kResetItem{0, -370};
constexpr float kConfirmationRaise = -150;

// How long an item waits before it comes or goes.
constexpr Seconds kRowDelay = 0.5s;
constexpr Seconds kReportDelay = 1s;
constexpr Seconds kResetDelay = 1.25s;

constexpr Dialog::Shade kShade{125};
constexpr Size kProgressPanel{580, 190};
constexpr const char* kErasing = "Menghapus Data\n";
constexpr TextStyle kProgressText{.font = kTitleFont, .size = 48, .align = Align::centre};
constexpr float kMusicVolume = 0.4F;

ButtonLook lookOf(const std::string& name) {
  return {"setting/" + name + ".png", "setting/" + name + "2.png"};
}

ButtonLook musicLook() {
  return isMusicOff() ? ButtonLook{"setting/b_music-off.png"} : lookOf("b_music-on");
}

// Takes a plain function, so it suits actions that need nothing from the screen; the items that do
// pass a lambda with `this`.
std::function<void()> tapThen(void (*action)()) {
  return [action] {
    playTap();
    action();
  };
}

void openSocialPage() {
  runtime().host().openUrl(addresses().socialPage);
}

}  // namespace

/// What the reset task and its completion share.
struct Setting::Reset {
  // A copy taken when the reset starts, so the task does not read the live table.
  ProgressTable table = MyHelper::data_score;
  // Stays false if the task fails before the commit, which is why finishReset looks at `error`
  // first.
  bool stored = false;
  std::optional<DataError> error;
};

Setting::Setting() {
  AdmobHelper::setScreenName("[SCENE] Setting");
  add<Backdrop>({});
  header_ = add<Header>({.z = 2}, [this] { homeClick(); });
  appear(header_->addTitle("Setting"));
  // The header drops in only on arrival from the main menu; from elsewhere it is simply in place.
  if (MyHelper::prevScene == kFromMainMenu) header_->dropIn();

  logo_ = add<Sprite>({.at = MyHelper::ToNormal(kTitlePlace)}, "mainmenu/title.png");
  logo_->run(moveTo(0.5s, size().centre() + kLogo, Ease::backOut));
  // The menu must exist before addDialogs, which passes it to the progress dialog as the part to
  // cover.
  addMenu();
  addDialogs();
  startMusic();
}

void Setting::addMenu() {
  // Placed at the centre of the screen, so the places of the items are offsets from there.
  menu_ = add<Node>({.at = size().centre()});
  const auto addItem = [this](ButtonLook look, Vec2 place, Seconds delay,
                              std::function<void()> click) {
    auto* item = menu_->add<Button>({.at = place}, std::move(look), std::move(click));
    popIn(item, delay);
    return item;
  };
  musicItem_ = addItem(musicLook(), kMusicItem, kRowDelay, [this] { musicClick(); });
  addItem(lookOf("b_rate"), kRateItem, kRowDelay, tapThen(AdmobHelper::showRateReview));
  addItem(lookOf("b_add"), kMoreAppsItem, kRowDelay, tapThen(AdmobHelper::openPublisherPage));
  addItem(lookOf("b_mail"), kMailItem, kRowDelay, tapThen(AdmobHelper::ShowMail));
  addItem(lookOf("b_fb"), kSocialItem, kRowDelay, tapThen(openSocialPage));
  reportItem_ = addItem(lookOf("b_laporan"), kReportItem, kReportDelay, [this] { laporanClick(); });
  resetItem_ = addItem(lookOf("b_reset"), kResetItem, kResetDelay, [this] { resetClick(); });
}

void Setting::addDialogs() {
  confirmation_ = add<ConfirmDialog>(
      {}, kConfirmationRaise, kShade, [this] { yaClick(); }, [this] { tidakClick(); });
  confirmation_->setTexts("Reset Data?", "Apakah kamu yakin ingin menghapus data levelmu?");

  progress_ = add<Dialog>({}, "bermain/bx.png", 0, kShade);
  progress_->covers({menu_});
  progress_->panel()->sliceTo(kProgressPanel);
  progress_->panel()->setTint(kSchoolRed);
  progressLabel_ =
      progress_->panel()->add<Label>({.at = kProgressPanel.centre()}, "", kProgressText);
}

void Setting::musicClick() {
  // This is the state after the tap, not the present one.
  const bool off = !isMusicOff();
  settings().set(keys::kMusicOff, off);
  audio().setMusicVolume(off ? 0 : kMusicVolume);
  if (off) {
    audio().stopMusic();
  } else {
    audio().playMusic(kMenuMusic);
  }
  // Comes last because musicLook asks for the music state again and has to find the new one.
  musicItem_->setLook(musicLook());
}

void Setting::homeClick() {
  // The reset item keeps its usual 1.25 s here, as the last to go.
  if (!tryToLeave(kResetDelay)) return;
  logo_->run(wait(1s), moveTo(0.5s, MyHelper::ToNormal(kTitlePlace), Ease::backIn));
  // The screen changes after 1 + 0.5 + 0.25 = 1.75 s, a quarter of a second after the logo has
  // reached its title place.
  header_->run(wait(1s), header_->rise(0.5s), wait(0.25s),
               leaveTo(routes::mainMenu, kFromSettings));
}

void Setting::laporanClick() {
  // Shortens the wait of the reset item from 1.25 s to 1 s, so that it goes together with the
  // report item.
  if (!tryToLeave(kReportDelay)) return;
  const Vec2 aboveScreen{width() / 2, height() + kTitlePlace.y};
  // Here the logo carries the change of screen, after 2 s, and the header stays where it is.
  logo_->run(wait(1s), moveTo(0.5s, aboveScreen, Ease::backIn), wait(0.5s),
             leaveTo(routes::usageReport));
}

// Returns true once the menu is on its way out; the caller must then run an action that changes
// the screen. On false nothing has been started and the caller has to stop.
bool Setting::tryToLeave(Seconds resetItemDelay) {
  // No screen may read the progress while it is being cleared.
  if (progress_->isShown()) return false;
  playTap();
  if (header_->isAnimating()) return false;

  beginLeave();
  // resetClick checks this flag, so the confirmation cannot be opened over a screen that is
  // leaving.
  confirmation_->setEnabled(false);
  for (const auto& item : menu_->children()) {
    const Seconds delay = item.get() == resetItem_    ? resetItemDelay
                          : item.get() == reportItem_ ? kReportDelay
                                                      : kRowDelay;
    item->run(wait(delay), shrink());
  }
  return true;
}

// While the confirmation shows, going back answers it with no instead of leaving the screen.
void Setting::onBack() {
  if (confirmation_->isShown()) {
    tidakClick();
  } else {
    homeClick();
  }
}

void Setting::resetClick() {
  if (!confirmation_->enabled()) return;
  // Keeps the items from reacting behind the confirmation; tidakClick turns them on again.
  menu_->setEnabled(false);
  confirmation_->open();
}

void Setting::tidakClick() {
  // A dialog that is not fully open, such as one already closing, takes no second answer.
  if (!confirmation_->isOpen()) return;
  menu_->setEnabled(true);
  confirmation_->close();
}

void Setting::yaClick() {
  confirmation_->close();
  progressLabel_->setText(std::string(kErasing) + ".....");
  progress_->open();

  // Shared by both lambdas, so it lives until the completion has run.
  auto reset = std::make_shared<Reset>();
  runtime().tasks().run(
      owner(),
      [reset, showPercent = percentShownOn(progressLabel_, kErasing)] {
        try {
          reset->stored = HapusData(readCatalogue(files()), reset->table, settings(), showPercent);
        } catch (const DataError& error) {
          reset->error = error;
        }
      },
      [this, reset] { finishReset(*reset); });
}

void Setting::finishReset(const Reset& reset) {
  progress_->close();
  if (reset.error) {
    reportBadData(*reset.error);
  } else if (!reset.stored) {
    showMessage("Data gagal dihapus.", "Perhatian");
  } else {
    // Reached only after a successful commit, so a failed reset leaves the memory and the store in
    // agreement.
    for (auto& levels : MyHelper::data_score) {
      // Zeroes the marks but keeps the sizes, so the number of questions in each level stays
      // known.
      for (auto& questions : levels) std::ranges::fill(questions, 0);
    }
    AdmobHelper::ShowToast("Data Berhasil Dihapus!");
  }
}

}  // namespace lumora
