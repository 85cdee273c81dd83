#pragma once

#include "frame/routes.h"
#include "practice/question_grid.h"

namespace lumora {

/// The question grid of the chosen built-in level.
class Soal : public QuestionGrid {
 public:
  static ScenePtr createScene() { return std::make_unique<Soal>(); }
  Soal() : QuestionGrid("", {.home = routes::levelList}) {}
};

}  // namespace lumora
