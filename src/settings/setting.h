#pragma once

#include "frame/screen.h"

namespace lumora {

class Button;
class ConfirmDialog;
class Dialog;
class Header;

/// The music switch, the links, the way to the reports, and the reset of the progress.
class Setting : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<Setting>(); }
  Setting();

 private:
  struct Reset;

  void addMenu();
  void addDialogs();

  void musicClick();
  void homeClick();
  void laporanClick();
  /// False while the screen cannot be left.
  bool tryToLeave(Seconds resetItemDelay);
  void onBack() override;

  void resetClick();
  void yaClick();
  void tidakClick();
  void finishReset(const Reset& reset);

  Header* header_ = nullptr;
  Node* logo_ = nullptr;
  Node* menu_ = nullptr;
  Button* musicItem_ = nullptr;
  Button* reportItem_ = nullptr;
  Button* resetItem_ = nullptr;
  ConfirmDialog* confirmation_ = nullptr;
  Dialog* progress_ = nullptr;
  Label* progressLabel_ = nullptr;
};

}  // namespace lumora
