#pragma once

#include "frame/catalogue.h"
#include "frame/screen.h"

namespace lumora {

class ClassList;
class Header;
class SourceTabs;
class UpdateDialog;

/// The hub of the practice: the classes, the way to the packets, and the offer of newer questions.
class Stage : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<Stage>(); }
  Stage();

 private:
  void buttonClick(int stage);
  void homeClick();
  void paketClick();
  void onBack() override;
  void clearList();

  Catalogue catalogue_;
  Header* header_;
  Node* title_;
  ClassList* list_;
  SourceTabs* tabs_;
  UpdateDialog* update_;
};

}  // namespace lumora
