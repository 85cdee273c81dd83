#pragma once

#include "settings/report_screen.h"

namespace lumora {

/// How far the practice of each class has come.
class Laporan : public ReportScreen {
 public:
  static ScenePtr createScene() { return std::make_unique<Laporan>(); }
  Laporan();

 private:
  void homeClick() override;
  void detailClick(int stage);
};

}  // namespace lumora
