#pragma once

#include <set>

#include "frame/screen.h"
#include "packets/packet_registry.h"

namespace lumora {

class Button;
class Dialog;
class Header;
class PacketRow;
class ScrollView;
class SoalDownloader;
class SourceTabs;

/// The installed packets: the pupil plays, updates and deletes them here, and goes on to the store.
class PaketSoal : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<PaketSoal>(); }

  PaketSoal();

 private:
  using PacketRoute = ScenePtr (*)(const std::string& packet);

  void buildList();
  void addRows();
  PacketRow* addRow(const InstalledPacket& packet);
  /// A packet that a download has just switched in takes its place among the rows.
  void showArrival(const std::string& packet);
  void buildDialogs();
  void layOutList(Seconds moveTime);
  /// Where row `index` stands in the list's content as it is laid out now.
  Vec2 placeOfRow(size_t index) const;
  void step();

  void onBack() override;
  void homeClick();
  void regulerClick();
  void unduhClick();
  void buttonClick(PacketRow& row);
  void Mengerti();
  void biasaClick();
  void tryoutClick();
  void openSelected(PacketRoute route);
  void shrinkList();

  void deleteClick();
  void deleteMarked();

  void checkVersions();
  void checkVersion(PacketRow& row, int index);
  void updateClick(PacketRow& row);
  void followUpdate(PacketRow& row, SoalDownloader& download);

  PacketRegistry registry_{settings()};
  Header* header_;
  ScrollView* list_ = nullptr;
  Button* store_ = nullptr;
  Node* rowHolder_ = nullptr;
  std::vector<PacketRow*> rows_;
  /// Every packet that has had a row during this visit, deleted ones too.
  std::set<std::string> everShown_;
  SourceTabs* tabs_ = nullptr;
  Dialog* offlinePopup_ = nullptr;
  Dialog* modeBox_ = nullptr;

  std::string selected_;
  bool deleting_ = false;
  bool leaving_ = false;
  int retries_ = 0;  // Shared by all the updates of this visit.
};

}  // namespace lumora
