/*
 * Asks the asset server for its manifest, opens a dialog when that offers newer question data, and
 * on request downloads and re-installs it. The request goes out from the constructor, and the
 * dialog stays closed unless onHttpRequestCompleted finds an offer. A tap on Update hands the
 * offered manifest to ResourceManager, whose events drive the progress bar and finally start
 * PasangSoal. Reading and comparing data runs on workers, while widgets and the shared progress
 * table are changed on the main thread. The pupil may leave during all this, so the later steps
 * check whether the dialog is still alive before they touch it.
 */
#include "practice/update_dialog.h"

#include <utility>

#include "frame/addresses.h"
#include "frame/data_error.h"
#include "frame/look.h"
#include "frame/progress_table.h"
#include "frame/screen.h"
#include "frame/sounds.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/task_pool.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/scene/color_layer.h"
#include "platform/storage/files.h"
#include "platform/text/characters.h"
#include "platform/ui/scroll_view.h"
#include "practice/resource_manager.h"
#include "practice/update_offer.h"

namespace lumora {
namespace {

constexpr Size kPanel{580, 530};
constexpr float kRaisedBy = 55;
constexpr Vec2 kTitle{290, 480};
constexpr Vec2 kClose{535, 485};
constexpr Rect kTextArea{{0, 130}, {580, 310}};
constexpr float kTextMargin = 10;
constexpr Rect kRule{{20, 125}, {520, 5}};
constexpr Color kRuleColor{183, 32, 39};
constexpr Vec2 kUpdate{290, 65};
constexpr Vec2 kProgress{290, 85};
constexpr Vec2 kStatusFromBar{0, -53};
constexpr TextStyle kText{.font = kTextFont, .size = 36, .color = kBlack, .wrapWidth = 540};
constexpr TextStyle kStatus{.font = kTextFont, .size = 34, .color = kBlack};

constexpr const char* kQuestion =
    "Versi terbaru data soal tersedia. Apakah kamu ingin mengupdatenya sekarang?";
/// Most of the text comes from the server, and laying out megabytes would stop the app.
constexpr size_t kLongestText = 10'000;

struct Reinstalled {
  Catalogue catalogue;
  ProgressTable table;
};

/// What the worker hands to the main thread: one of the two.
struct Reinstall {
  std::optional<Reinstalled> installed = {};
  std::optional<DataError> error = {};
};

/// Runs on the worker, and so does `report`.
Reinstall reinstall(const Files& files, const SettingsStore& settings,
                    const std::function<void(float, std::string)>& report) {
  // Below any real percentage, so that the first question is reported even at 0 percent. With 2000
  // questions the first one gives 0.05 and is reported, those up to the 19th also round down to 0
  // and are skipped, and the 20th gives 1 and is reported again.
  int reportedPercent = -1;
  const ProgressLoader loader{
      .source = ProgressLoader::Source::installedFiles,
      .onFileCounted =
          [&](int total) {
            debugLog("Menghitung Total Soal: %d", total);
            report(100, "Menghitung Total Soal: " + MyHelper::ToString(total));
          },
      .onQuestion =
          [&](const ProgressLoader::Step& step) {
            const float percent = static_cast<float>(step.done) / step.total * 100;
            debugLog("Memasang Soal: %f", percent);
            debugLog("i:%i, j:%i, k:%i", step.stage, step.level, step.question);
            // Thousands of questions pass within one frame, and nobody could read them all.
            const int whole = static_cast<int>(percent);
            if (std::exchange(reportedPercent, whole) == whole) return;
            report(percent, "Memasang Soal: " + MyHelper::ToString(percent));
          }};
  try {
    // The table is loaded from the catalogue, so the catalogue comes first. The caller gets both
    // or neither: if either step throws a DataError, the result carries the error alone and the
    // progress table in use stays as it was.
    Catalogue catalogue = readCatalogue(files);
    ProgressTable table = loader.load(catalogue, files, settings);
    return {.installed = Reinstalled{std::move(catalogue), std::move(table)}};
  } catch (const DataError& error) {
    debugLog("Error: %s", error.what());
    return {.error = error};
  }
}

}  // namespace

UpdateDialog::UpdateDialog(OnReinstalled onReinstalled)
    : Dialog("hint/kotak.png", kRaisedBy, {200}), onReinstalled_(std::move(onReinstalled)) {
  Sprite& box = *panel();
  box.sliceTo(kPanel);
  box.add<Label>({.at = kTitle}, "Update Soal Tersedia", TextStyle{.font = kTitleFont, .size = 40});
  close_ =
      box.add<Button>({.at = kClose, .scale = 0.7F},
                      ButtonLook{"hint/b_exit.png", "hint/b_exit2.png"}, [this] { closeClick(); });
  // As many whole lines as fit, and at rest no line is cut at its edges.
  const float line = Label::measure("", kText).height;
  // The area is 310 high, which leaves 290 without the margins. If a line were 44 high, 6 lines
  // would fit and the view would be 264 high; the 46 left over are split evenly below and above
  // it.
  const float lines = std::floor((kTextArea.size.height - 2 * kTextMargin) / line);
  const Size shown{kTextArea.size.width, lines * line};
  textArea_ = box.add<ScrollView>(
      {.at = kTextArea.origin + Vec2{0, (kTextArea.size.height - shown.height) / 2}}, shown);
  textArea_->setRestingStep(line);
  text_ = textArea_->content()->add<Label>({.anchor = anchor::kTop}, "", kText);
  setText(kQuestion);
  box.add<ColorLayer>({.at = kRule.origin}, kRuleColor, kRule.size);

  update_ = box.add<Button>(
      {.at = kUpdate}, ButtonLook{"mainmenu/button-confirm.png", "mainmenu/button-confirm2.png"},
      [this] { updateClick(); });
  update_->setTitle("Update", {.font = kTitleFont, .size = 48});
  progress_ = box.add<Sprite>({.at = kProgress, .scale = 0.9F, .visible = false},
                              "paketsoal/progress1.png");
  bar_ = progress_->add<ProgressBar>({.at = progress_->size().centre()}, "paketsoal/progress2.png");
  status_ = progress_->add<Label>({.at = bar_->position() + kStatusFromBar}, "0%", kStatus);

  runtime().http().send(
      owner(), {urlOf(addresses().assetServer, kAssetManifestFile), {kJsonContentType}},
      [this](HttpResponse response) { onHttpRequestCompleted(std::move(response)); });
}

void UpdateDialog::onHttpRequestCompleted(HttpResponse response) {
  // Any status but 200 ends the matter with a log line: the dialog was never opened, so the pupil
  // sees nothing.
  if (!response.ok() || response.status != 200) return debugLog("error: %d", response.status);
  debugLog("success");
  // A manifest may be megabytes of JSON, which would hold the hub still while it is read.
  const auto offer = std::make_shared<std::optional<UpdateOffer>>();
  // The worker gets the response body and the path of the local manifest, and leaves its answer in
  // `offer`, which both steps share. The dialog itself is used in the second step alone.
  runtime().tasks().run(
      owner(),
      [offer, remote = std::move(response.body),
       local = runtime().files().writablePath() / kAssetManifestFile] {
        *offer = findUpdate(remote, readFile(local));
      },
      [this, offer] {
        if (!*offer) return;
        // Kept until the pupil taps Update, which is when updateClick passes it on.
        offered_ = std::move((*offer)->manifest);
        ShowUpdate((*offer)->version, (*offer)->detail);
      });
}

void UpdateDialog::ShowUpdate(const std::string& version, const std::string& detail) {
  // The brackets make a std::string of the version line first; kQuestion is a plain pointer and
  // can't be added to a literal.
  const std::string text =
      kQuestion + ("\n\nVersi Terbaru: " + oneLine(version)) + "\nDeskripsi: \n" + detail;
  // Cut after joining, so the limit covers the whole text, and what is lost is the end of the
  // description and not the question.
  setText(std::string(firstBytesOf(text, kLongestText)));
  open();
}

void UpdateDialog::setText(std::string text) {
  text_->setText(std::move(text));
  // The label's height is known once its text is set, and the content's once it has been sized
  // from the label. The label hangs from the content's top, so its place comes last.
  textArea_->setContentSize({0, text_->height()});
  text_->setPosition({kPanel.width / 2, textArea_->content()->height()});
}

void UpdateDialog::closeClick() {
  playTap();
  close();
}

void UpdateDialog::updateClick() {
  playTap();
  update_->setVisible(false);
  close_->setVisible(false);
  progress_->setVisible(true);

  EventBus& events = runtime().events();
  // Progress and failure are listened for before the update starts, so that an early event is not
  // missed. The listener for the end comes after updateAssets because it is registered under the
  // owner that resources.running() returns.
  events.listen(owner(), ResourceManager::EVENT_PROGRESS, [this](const Variant& payload) {
    const float percent = payload.asFloat();
    debugLog("%f percent", percent);
    // The bar gets the exact value and the text a rounded one: 41.7 reads as 42.
    showProgress(percent, MyHelper::ToString(std::round(percent)) + "%");
  });
  events.listen(owner(), ResourceManager::EVENT_FAILED, [this](const Variant&) { onFailed(); });
  ResourceManager& resources = ResourceManager::getInstance();
  resources.updateAssets("res/project.manifest", offered_);
  // Heard also once the pupil has left the hub, since the new data needs its progress table before
  // any screen can show it.
  events.listen(resources.running(), ResourceManager::EVENT_FINISHED,
                [this, shown = owner()](const Variant&) {
                  debugLog("udah berhasil");
                  PasangSoal(this, shown);
                });
}

void UpdateDialog::onFailed() {
  // Every file fails on every pass when the connection drops; one box says it all.
  if (!std::exchange(failureReported_, true)) showMessage("Gagal Mengupdate Soal", "Perhatian!");
  close_->setVisible(true);
  showProgress(0, "");
}

void UpdateDialog::PasangSoal(UpdateDialog* dialog, Owner shown) {
  Runtime& app = runtime();
  // Only the pupil who waited in the hub for the update hears how the re-install went.
  const bool followed = shown.alive();
  const auto result = std::make_shared<Reinstall>();
  // Called on the worker, so it posts to the main queue, where the bar and its text are changed.
  // The post goes out under the dialog's owner.
  const auto report = [dialog, shown, &queue = app.mainQueue()](float percent, std::string text) {
    queue.post(shown,
               [dialog, percent, text = std::move(text)] { dialog->showProgress(percent, text); });
  };
  // Runs under the process and not under the dialog, so that leaving the hub doesn't end the
  // re-install. `result` is shared with the completion step, which reads it after the worker has
  // filled it.
  app.tasks().run(
      Owner::process(),
      [result, report, &files = app.files(), &settings = app.settings()] {
        *result = reinstall(files, settings, report);
      },
      [dialog, shown = std::move(shown), followed, result] {
        // `dialog` may point to a dialog that is gone by now, so each use in this step stands
        // behind shown.alive().
        if (shown.alive()) dialog->close_->setVisible(true);
        if (result->error) {
          if (shown.alive()) dialog->showProgress(0, "");
          if (followed) reportBadData(*result->error);
          return;
        }
        // Replaced before onReinstalled_ runs, so that whatever the callback does with the new
        // catalogue finds the progress table that belongs to it.
        MyHelper::data_score = std::move(result->installed->table);
        if (shown.alive()) dialog->onReinstalled_(result->installed->catalogue);
        debugLog("finished");
        if (followed) showMessage("Data soal telah diupdate!", "Update Berhasil");
      });
}

// Serves the download, the re-install and both kinds of failure, which pass 0 and an empty text to
// clear the line.
void UpdateDialog::showProgress(float percent, std::string text) {
  bar_->setPercent(percent);
  status_->setText(std::move(text));
}

}  // namespace lumora
