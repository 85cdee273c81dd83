#pragma once

#include "frame/screen.h"
#include "tryout/hasil_xml.h"

namespace lumora {

class HistoryPage;

/// The finished try-outs of one packet, and the button that starts another.
class Riwayat2 : public Screen {
 public:
  static ScenePtr createScene(const std::string& packet) {
    return std::make_unique<Riwayat2>(packet);
  }

  explicit Riwayat2(std::string packet);

 private:
  void showAttempts();

  void homeClick();
  void mulaiClick();
  void lihatClick(int record);
  void onBack() override { homeClick(); }
  void leave(SceneFactory route);

  std::string plist_soal_;
  HistoryPage* page_ = nullptr;
  std::vector<PacketAttempt> attempts_;
};

}  // namespace lumora
