#pragma once

#include "frame/screen.h"

namespace lumora {

class Header;
class TextField;
struct HttpResponse;

/// A form on which a pupil proposes a question of their own.
class KirimSoal : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<KirimSoal>(); }
  KirimSoal();

 private:
  void addForm();
  void kirimClick();
  static void onHttpRequestCompleted(const HttpResponse& response);
  void homeClick();
  void onBack() override { homeClick(); }

  Header* header_ = nullptr;
  Node* form_ = nullptr;
  std::vector<TextField*> fields_;
};

}  // namespace lumora
