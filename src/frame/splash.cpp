/*
 * Plays a timed intro, then loads the progress table in a background task and opens the main menu.
 * The constructor sets the whole intro up at once, as actions with their own waits, and one of
 * them starts the load. The task and its completion talk through one shared `Load`: the first
 * fills in the table or the error, the second hands them on.
 */
#include "frame/splash.h"

#include <array>

#include "frame/data_error.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/progress_table.h"
#include "frame/routes.h"
#include "platform/audio/audio.h"
#include "platform/core/task_pool.h"
#include "platform/gfx/texture_cache.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/sprite.h"
#include "platform/text/label.h"

namespace lumora {
namespace {

constexpr Vec2 kLogo{384, 564};
constexpr Vec2 kLabel{384, 965};
constexpr float kSpinnerScale = 1.7F;
// The moment the backdrop is fully shown, after its wait of 7 s and its fade of 0.5 s.
constexpr Seconds kLoadingShown = 7.5s;
constexpr const char* kLoading = "Sedang Memuat Soal\n";
constexpr TextStyle kLabelStyle{
    .font = kTitleFont, .size = 48, .color = kBlack, .align = Align::centre};
constexpr std::array kMainMenuPictures{"mainmenu/texture.png", "mainmenu/title.png",
                                       "mainmenu/karakter_pro1.png", "mainmenu/karakter_pro2.png",
                                       "mainmenu/panel_exit.png"};

}  // namespace

/// What the task and its completion share.
struct Splash::Load {
  // Called from the task; it posts the new text to the main queue instead of touching the label
  // there.
  std::function<void(int percent)> showPercent;
  ProgressTable table;
  std::optional<DataError> error;
};

Splash::Splash() {
  // Decoded before the first frame, they do not hold up the one that opens the main menu.
  for (const char* picture : kMainMenuPictures) runtime().textures().builtIn(picture);

  const Vec2 logo = MyHelper::ToNormal(kLogo);
  add<ColorLayer>({}, kWhite, size());

  audio().play("sound/studio.mp3");
  add<Sprite>({.at = size().centre(), .scale = 0}, "splash.png")
      ->run(scaleTo(1s, 1, Ease::backOut), wait(2s), fadeOut(0.5s));
  // The first picture is gone after 1 + 2 + 0.5 = 3.5 s, just as this one begins; this one has
  // faded out by 7 s at the latest, when the backdrop starts to appear.
  add<Sprite>({.at = logo, .opacity = 0}, "lumora.png")
      ->run(wait(3.5s), call(playNext), fadeIn(0.5s), wait(2s), fadeOut(0.5s));

  auto* backdrop =
      add<Sprite>({.anchor = anchor::kBottomLeft, .opacity = 0}, "bermain/b_angkaKalkulator.png");
  backdrop->stretchTo(size());
  backdrop->run(wait(7s), fadeIn(0.5s));

  // The load waits until the icon has grown, so `label_` and `spinner_`, set further down, are
  // there when it starts.
  add<Sprite>({.at = logo, .scale = 0}, "icon.png")->run(wait(kLoadingShown), grow(), call([this] {
                                                           MulaiLoadSoal();
                                                         }));
  label_ = add<Label>({.at = MyHelper::ToNormal(kLabel), .opacity = 0},
                      std::string(kLoading) + "....", kLabelStyle);
  label_->run(wait(kLoadingShown), fadeIn(0.5s));
  spinner_ = add<Sprite>({.at = logo, .tint = kSchoolRed}, "paketsoal/loading.png");
  popIn(spinner_, kLoadingShown, kSpinnerScale);

  // The intro is shown once.
  for (const char* picture : {"splash.png", "lumora.png", "icon.png", "paketsoal/loading.png"}) {
    runtime().textures().forget(picture);
  }
}

void Splash::playNext() {
  audio().play("sound/lumora.mp3");
}

void Splash::MulaiLoadSoal() {
  spinner_->run(forever(rotateBy(1s, 360)));

  // Both functions hold it, so it lives until the completion is done with it.
  auto load = std::make_shared<Load>();
  load->showPercent = percentShownOn(label_, kLoading);
  runtime().tasks().run(
      owner(), [load] { ProsesLoadSoal(*load); }, [load] { SelesaiLoadSoal(*load); });
}

void Splash::ProsesLoadSoal(Load& load) {
  PercentReporter progress(load.showPercent);
  const ProgressLoader loader{.onQuestion = [&](const ProgressLoader::Step& step) {
    progress.report(step.done, step.total);
  }};
  try {
    // Assigned once the load has come through whole. After a DataError the table stays empty, and
    // its tallies read 0 of 0.
    load.table = loader.load(readCatalogue(files()), files(), settings());
  } catch (const DataError& error) {
    load.error = error;
  }
}

void Splash::SelesaiLoadSoal(Load& load) {
  MyHelper::data_score = std::move(load.table);
  if (load.error) reportBadData(*load.error);
  goTo(routes::mainMenu, Transition::fade(0.5s, kWhite));
}

}  // namespace lumora
