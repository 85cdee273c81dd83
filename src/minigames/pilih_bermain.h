#pragma once

#include "frame/screen.h"

namespace lumora {

class Header;

/// The four games to choose from.
class PilihBermain : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<PilihBermain>(); }
  PilihBermain();

 private:
  static void buttonClick(std::size_t game);
  void homeClick();
  void onBack() override { homeClick(); }

  Header* header_;
  std::vector<Node*> buttons_;
};

}  // namespace lumora
