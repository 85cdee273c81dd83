#pragma once

#include "frame/screen.h"

namespace lumora {

/// One large promotion, and a button that goes on to the practice.
class SceneNativeAds : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<SceneNativeAds>(); }
  SceneNativeAds();

 private:
  static void mainclick();
  static void adsclick();
  void onBack() override { mainclick(); }
};

}  // namespace lumora
