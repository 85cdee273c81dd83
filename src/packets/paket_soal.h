#pragma once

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
  void buildDialogs();
  void layOutList(Seconds moveTime);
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
  void updateClick(PacketRow& row);
  void followUpdate(PacketRow& row, SoalDownloader& download);

  PacketRegistry registry_{settings()};
  Header* header_;
  ScrollView* list_ = nullptr;
  Button* store_ = nullptr;
  Node* rowHolder_ = nullptr;
  std::vector<PacketRow*> rows_;
  SourceTabs* tabs_ = nullptr;
  Dialog* offlinePopup_ = nullptr;
  Dialog* modeBox_ = nullptr;

  std::string selected_;
  bool deleting_ = false;
  int retries_ = 0;  // Shared by all the updates of this visit.
};

}  // namespace lumora
