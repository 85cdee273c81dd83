#pragma once

#include "frame/screen.h"

namespace lumora {

struct Report;

/// The total result of one try-out of the chosen class. No screen leads here.
class Hasil2 : public Screen {
 public:
  /// `xml` is a document of history records, of which the first is shown.
  static ScenePtr createScene(const std::string& xml) { return std::make_unique<Hasil2>(xml); }
  explicit Hasil2(const std::string& xml);

 private:
  void fillIn(const Report& report);
  void addStars(float average);
  Vec2 inBox(Vec2 point) const { return MyHelper::ToNormal(point, box_->size()); }

  void homeClick();
  void onBack() override { homeClick(); }

  Node* home_;
  Node* box_;
};

}  // namespace lumora
