#pragma once

#include "frame/catalogue.h"
#include "frame/screen.h"

namespace lumora {

class ClassList;
class Header;

/// The list of try-outs: one for each class of the catalogue.
class Ujian : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<Ujian>(); }
  Ujian();

 private:
  void buttonClick(int stage);
  void homeClick();
  void onBack() override { homeClick(); }
  void clearList();

  Catalogue catalogue_;
  Header* header_;
  Label* title_;
  ClassList* list_;
};

}  // namespace lumora
