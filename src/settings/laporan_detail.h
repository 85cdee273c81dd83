#pragma once

#include "settings/report_screen.h"

namespace lumora {

/// How far the practice of one class has come, level by level.
class LaporanDetail : public ReportScreen {
 public:
  static ScenePtr createScene(int stage);
  LaporanDetail();

 private:
  void addLevel(const ClassEntry& entry, int level);
  void homeClick() override;
};

}  // namespace lumora
