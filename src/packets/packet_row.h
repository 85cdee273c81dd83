#pragma once

#include "packets/packet_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/progress.h"

namespace lumora {

/// One installed packet on the packet list. It is named by the packet's path.
class PacketRow : public Button {
 public:
  PacketRow(const InstalledPacket& packet, const std::function<void(PacketRow&)>& click,
            const std::function<void(PacketRow&)>& updateClick);

  const std::string& packet() const { return name(); }

  /// Grey and under a lock while the device is offline.
  void setLocked(bool locked);

  void showCheckBox(bool shown);
  void toggleMark() { mark_->setVisible(!isMarked()); }
  bool isMarked() const { return mark_->visible(); }

  void showOutdated();
  void showUpdating();
  void showProgress(float percent);
  void showUpdated();
  void showStoredVersion();

 private:
  void disable();

  Sprite* checkBox_;
  Sprite* mark_;
  Sprite* icon_;
  Sprite* lock_;
  Label* version_;
  ProgressRing* ring_;
  Button* update_;
  Sprite* badge_;
};

}  // namespace lumora
