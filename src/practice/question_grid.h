#pragma once

#include "frame/screen.h"
#include "practice/question_set.h"

namespace lumora {

class PageView;

/// The screen on which a question of a set is chosen: numbered buttons, twenty to a page.
class QuestionGrid : public Screen {
 protected:
  struct Options {
    SceneFactory home;
    Color underlay = kWhite;
    Color patternTint = kWhite;
    /// Whether a tap on another question is ignored while the screen is leaving for the first.
    bool firstChoiceStands = false;
  };

  /// For the packet of that path or, if it is empty, for the level that the pupil has chosen.
  QuestionGrid(std::string packet, Options options);

 private:
  static constexpr int kLocked = -1;

  void addPage(const std::vector<QuestionState>& states, int first);
  void addQuestion(Node& page, Vec2 place, int question, QuestionState state);
  void addPageControls();
  void showCurrentPage();

  void nextClick();
  void prevClick();
  void tombolClick(int question);
  void homeClick();
  void onBack() override { homeClick(); }
  void leave(Seconds pause, SceneFactory route);

  std::string packet_;
  Options options_;
  PageView* pages_ = nullptr;
  Node* pageBadge_ = nullptr;
  Label* pageLabel_ = nullptr;
  Node* next_ = nullptr;
  Node* previous_ = nullptr;
  std::vector<Node*> buttons_;
  bool hasChosen_ = false;
};

}  // namespace lumora
