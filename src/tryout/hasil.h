#pragma once

#include <array>

#include "frame/screen.h"

namespace lumora {

/// The score and the stars of the timed test that has just ended.
class Hasil : public Screen {
 public:
  /// `plist_soal` is the packet's file path, or empty after a subject of the try-out.
  static ScenePtr createScene(int benar, int salah, std::string xml_pembahasan,
                              std::string plist_soal = {});
  Hasil(int benar, int salah, std::string xml_pembahasan, std::string plist_soal);
  /// What it shows, for the screen before it to decode ahead.
  static std::vector<std::string> pictures();

 private:
  void addStars(int score);
  void startRays();

  void closeClick();
  void detailClick();
  void onBack() override { closeClick(); }
  void leave(SceneFactory route);

  std::string xml_pembahasan_;
  std::string plist_soal_;
  Node* shade_;
  std::array<Node*, 2> rays_{};
  Node* box_;
};

}  // namespace lumora
