#pragma once

#include "frame/catalogue.h"
#include "frame/screen.h"

namespace lumora {

class SubjectList;

/// The levels of the chosen class, each with the number of its questions that are answered.
class Level : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<Level>(); }
  Level();

 private:
  void buttonClick(int level);
  void homeClick();
  void onBack() override { homeClick(); }
  void leave(Seconds pause, SceneFactory route);

  std::vector<LevelEntry> levels_;
  Node* title_;
  SubjectList* list_;
};

}  // namespace lumora
