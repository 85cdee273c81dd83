#pragma once

#include "frame/screen.h"

namespace lumora {

/// The intro, and then the load of the progress table. It always ends in the main menu.
class Splash : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<Splash>(); }
  Splash();

 private:
  struct Load;

  static void playNext();
  void MulaiLoadSoal();
  static void ProsesLoadSoal(Load& load);
  static void SelesaiLoadSoal(Load& load);

  Label* label_;
  Node* spinner_;
};

}  // namespace lumora
