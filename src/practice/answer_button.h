#pragma once

#include "platform/ui/button.h"
#include "practice/questions.h"

namespace lumora {

/// One answer on the question card, as tall as its text and picture need. Its name is its code.
class AnswerButton : public Button {
 public:
  enum class Highlight { none, chosen, right };

  /// `place` counts from the top of the list, from 0.
  AnswerButton(const Answer& answer, int code, int place);

  int code() const { return code_; }
  bool isRight() const { return code_ == Question::kRightCode; }

  void highlight(Highlight highlight);

  /// A hint has ruled the answer out. It keeps its place, but nothing enables it again.
  void ruleOut();
  bool isRuledOut() const { return !icon_->visible(); }
  void setEnabled(bool enabled) override { Button::setEnabled(enabled && !isRuledOut()); }

 private:
  void addIcon(int place);
  void showIcon(bool pressed);

  int code_;
  Highlight highlight_ = Highlight::none;
  std::string iconStem_;
  Sprite* icon_ = nullptr;
};

}  // namespace lumora
