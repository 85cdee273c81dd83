#pragma once

#include "frame/screen.h"
#include "packets/packet_downloads.h"
#include "packets/store_shelf.h"

namespace lumora {

class StorePopup;

/// The store: one list at a time, the front or a category, under the popup that installs a packet.
class StoreSoal : public Screen {
 public:
  static ScenePtr createScene();

  StoreSoal();

  void onKeyReleased(Key key) override;

 private:
  StoreShelf::OnChoice showDownload();
  StoreShelf* addFront();
  /// `direction` is 1 when the new list comes from the right, -1 when from the left.
  void slideTo(StoreShelf* next, float direction);

  void ShowDownload(const StoreItem& item, const StoreIcon* icon);
  void ShowMore(const StoreCategory& category);
  void homeClick();
  void closeClick();
  void pasangClick();

  void follow(SoalDownloader& download);
  void onFailed(SoalDownloader& download);
  void giveUp(const SoalDownloader& download, const char* message);
  bool popupShows(const SoalDownloader& download) const;

  StoreShelf* shelf_ = nullptr;
  bool inCategory_ = false;
  StorePopup* popup_ = nullptr;
  int retries_ = 0;  // Shared by all the downloads of this visit.
};

}  // namespace lumora
