#include "packets/store_soal.h"

#include "frame/admob_helper.h"
#include "frame/header.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "packets/more_layer.h"
#include "packets/packet_look.h"
#include "packets/store_layer.h"
#include "packets/store_popup.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace lumora {
namespace {

constexpr int kMostRetries = 3;
constexpr int kAboveTheLists = 2;
constexpr Seconds kSlideTime = 0.5s;

}  // namespace

ScenePtr StoreSoal::createScene() {
  debugLog("buat layer");
  return std::make_unique<StoreSoal>();
}

StoreSoal::StoreSoal() {
  AdmobHelper::setScreenName("[SCENE] Store Soal");
  audio().stopEffects();
  add<Header>({.z = kAboveTheLists}, [this] {
    homeClick();
  })->addTitle("Unduh Paket Soal", kPacketTitleOutline);
  popup_ = add<StorePopup>(
      {.z = kAboveTheLists}, [this] { pasangClick(); }, [this] { closeClick(); });
  debugLog("habis init asset parent");
  shelf_ = addFront();

  // Downloads that earlier screens started show on the cards and in the popup like any other.
  for (const auto& download : downloads::running()) {
    if (downloads::arrivingFor(download->location())) follow(*download);
  }
}

void StoreSoal::onKeyReleased(Key key) {
  if (key == Key::back || key == Key::backspace) homeClick();
}

StoreShelf::OnChoice StoreSoal::showDownload() {
  return [this](const StoreItem& item, const StoreIcon* icon) { ShowDownload(item, icon); };
}

StoreShelf* StoreSoal::addFront() {
  inCategory_ = false;
  return add<StoreLayer>({}, showDownload(),
                         [this](const StoreCategory& category) { ShowMore(category); });
}

void StoreSoal::slideTo(StoreShelf* next, float direction) {
  const Vec2 aside{direction * width(), 0};
  // The old list may itself be on its way in; the new one joins it edge to edge.
  next->setPosition(shelf_->position() + aside);
  next->run(moveTo(kSlideTime, {}));
  shelf_->EnableAllButton(false);
  shelf_->stopActions();
  shelf_->run(moveTo(kSlideTime, -aside), removeSelf());
  shelf_ = next;
}

void StoreSoal::ShowDownload(const StoreItem& item, const StoreIcon* icon) {
  popup_->openFor(item, icon);
  if (const auto download = downloads::arrivingFor(item.location)) {
    popup_->showProgress(download->percentByFile());
  }
}

void StoreSoal::ShowMore(const StoreCategory& category) {
  inCategory_ = true;
  slideTo(add<MoreLayer>({}, category, showDownload()), 1);
}

void StoreSoal::homeClick() {
  if (popup_->isShown()) return closeClick();
  playTap();
  if (inCategory_) return slideTo(addFront(), -1);
  goTo(routes::packetList, kStoreFlip);
}

void StoreSoal::closeClick() {
  playTap();
  popup_->close();
  shelf_->EnableAllButton(true);
}

void StoreSoal::pasangClick() {
  playTap();
  if (downloads::quotaIsFull()) {
    return showMessage(
        "Mohon Maaf, anda telah memenuhi kuota maksimal paket soal yang bisa diunduh. Silakan "
        "hapus salah satu paket soal yang telah anda unduh.",
        "Perhatian");
  }
  if (downloads::arrivingFor(popup_->location())) return;

  const auto download = downloads::install(popup_->location());
  popup_->showProgress(download->percentByFile());
  follow(*download);
  download->listen(owner(), SoalDownloader::EVENT_FINISHED,
                   [](const Variant&) { AdmobHelper::ShowAdInterstitial(); });
}

void StoreSoal::follow(SoalDownloader& download) {
  download.listen(owner(), SoalDownloader::EVENT_PROGRESS, [&](const Variant& progress) {
    const float percent = progress["percentByFile"].asFloat();
    debugLog("%.2f Percent", percent);
    if (popupShows(download)) popup_->showProgress(percent);
  });
  download.listen(owner(), SoalDownloader::EVENT_FINISHED, [&](const Variant&) {
    debugLog("finished");
    if (popupShows(download)) popup_->showInstalled();
    shelf_->HasDownloadedItem(download.location());
  });
  download.listen(owner(), SoalDownloader::EVENT_FAILED,
                  [&](const Variant&) { onFailed(download); });
  download.listen(owner(), SoalDownloader::EVENT_MANIFEST_FAILED, [&](const Variant&) {
    debugLog("manifest gagal diunduh");
    giveUp(download, "Manifest soal gagal diunduh!");
  });
}

void StoreSoal::onFailed(SoalDownloader& download) {
  if (retries_ >= kMostRetries || !download.canRetry()) {
    return giveUp(download, "Soal gagal diunduh!");
  }
  ++retries_;
  download.updateFailedAssets();
  debugLog("fail count: %i", retries_);
}

void StoreSoal::giveUp(const SoalDownloader& download, const char* message) {
  showMessage(message, "Perhatian");
  if (popupShows(download)) popup_->showButton();
}

bool StoreSoal::popupShows(const SoalDownloader& download) const {
  return popup_->location() == download.location();
}

}  // namespace lumora
