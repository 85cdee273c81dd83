#pragma once

#include "frame/screen.h"

namespace lumora {

struct ResultItem;

/// The review of a finished test: a card for every question.
class Pembahasan : public Screen {
 public:
  /// `plist_soal` is the packet's file path, or empty for a subject of the try-out.
  static ScenePtr createScene(const std::string& xml_pembahasan, std::string plist_soal = {});
  Pembahasan(const std::string& xml_pembahasan, std::string plist_soal);
  /// Begins to read the sizes of the pictures that the review of `xml_pembahasan` shows, which may
  /// be hundreds, while the screen before it still shows.
  static void readPicturesAhead(std::string xml_pembahasan);

 private:
  void addHeader(const std::vector<ResultItem>& items);
  void addCards(const std::vector<ResultItem>& items);

  void homeClick();
  void onBack() override { homeClick(); }

  std::string plist_soal_;
  Node* home_ = nullptr;
  std::vector<Node*> cards_;
};

}  // namespace lumora
