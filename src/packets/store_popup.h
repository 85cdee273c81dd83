#pragma once

#include "frame/dialog.h"
#include "packets/store_list.h"
#include "packets/store_pictures.h"
#include "platform/ui/progress.h"

namespace lumora {

/// The details of one packet on offer, with the button that installs it or the bar that follows
/// its installation.
class StorePopup : public Dialog {
 public:
  StorePopup(std::function<void()> pasangClick, std::function<void()> closeClick);

  /// `icon` may be null, and is decoded again at the popup's size.
  void openFor(const StoreItem& item, const StoreIcon* icon);
  /// Of the packet that it shows, or showed last.
  const std::string& location() const { return item_.location; }

  void showProgress(float percent);
  void showButton();
  void showInstalled();

 private:
  StoreItem item_;
  Sprite* frame_;
  Label* name_;
  Label* author_;
  Label* version_;
  Button* install_;
  Sprite* progress_;
  ProgressBar* bar_;
  Label* percent_;
};

}  // namespace lumora
