#pragma once

#include "frame/screen.h"
#include "tryout/try_out.h"

namespace lumora {

class Dialog;
class HistoryPage;
class TextField;

/// Where the chosen class's try-out is begun, under the pupil's name, or continued, and where the
/// finished ones are listed.
class Riwayat : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<Riwayat>(); }
  Riwayat();

 private:
  void showHistory();
  void addNamePanel();

  void mulaiClick();
  void okClick();
  void lihatClick(int record);
  void homeClick();
  void onBack() override { homeClick(); }
  void leave(SceneFactory route);

  TryOut tryOut_{settings(), MyHelper::stage};
  std::vector<RiwayatXml> records_ = tryOut_.history();
  Node* home_;
  HistoryPage* page_;
  Dialog* namePanel_ = nullptr;
  TextField* nameField_ = nullptr;
};

}  // namespace lumora
