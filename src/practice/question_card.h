#pragma once

#include "platform/ui/scroll_view.h"
#include "practice/answer_button.h"

namespace lumora {

/// The scrolling area of a question screen: the panel with the question, and under it the answers
/// in a random order. It places itself. What an answer leads to is the screen's business, and a
/// screen may put controls of its own into the margins of `content()`.
///
/// It reaches the bottom of the screen, or the fourth answer of even the shortest question would be
/// cut off. It scrolls that much farther, so everything can be brought clear of the host's banner.
class QuestionCard : public ScrollView {
 public:
  struct Margins {
    float abovePanel;
    float aboveAnswers;
    float belowAnswers;
  };

  /// `opsiClick` hears of every tapped answer, except while a verdict is shown.
  QuestionCard(Margins margins, std::function<void(AnswerButton&)> opsiClick);

  /// Shows `question` as number `position` (from 0) of `count`, in place of the one before. The
  /// panel stays the same node and keeps its scale and actions; the answers are new.
  void show(const Question& question, int position, int count);
  void popInAnswers();
  /// Shrinks the answers and the verdict away. The panel is left to the screen.
  void dismissAnswers();

  /// Anchored at the middle of its top edge.
  Node* panel() const { return panel_; }
  /// The answers, from the top down.
  const std::vector<AnswerButton*>& opsi() const { return opsi_; }
  AnswerButton& rightAnswer() const;
  void enableAnswers(bool enabled);
  /// A control that floats over the card: the answers may scroll under it, but the last of them
  /// and its mark can be scrolled clear of it, and a verdict's mark is kept clear of it.
  void keepClearOf(Node& control);
  /// Glides back to the top of the question.
  void showTop();

  /// Says by sound and by a mark beside it whether `answer` is right, and after 1.5 s runs `then`.
  /// A mark that would stand out of view, or under the floating control, is glided just clear,
  /// though never so far that the question's top goes under the header when both could be seen:
  /// beside a tall answer the mark stands higher, as far as that needs; where the top and the mark
  /// still do not fit, the control steps aside until the mark has gone, and the mark stays clear
  /// of the banner whatever becomes of the top. Then the card glides back. A wrong
  /// answer given along with another (`alsoWrong`) is marked too, silently, and both marks are
  /// kept in view together.
  void showVerdict(AnswerButton& answer, Action then, const AnswerButton* alsoWrong = nullptr);
  /// Until that `then` has ended.
  bool showsVerdict() const { return mark_->isAnimating(); }
  /// Where the mark beside `answer` stands, in the coordinates of `content()`, unless it has to
  /// stand higher to be seen along with the question's top.
  Rect markBox(const AnswerButton& answer) const;

 private:
  void fillPanel(const Question& question);
  void addCounter(int position, int count);
  void addAnswers(const Question& question);
  void arrange();
  /// Where the floating control stands at its full size, on the screen.
  Rect controlOnScreen() const;
  /// A second, silent mark, at `place` in the content.
  void markAlsoWrong(Vec2 place);
  /// How far above its place a mark may stand and still be beside `answer`, on the screen.
  float liftBeside(const AnswerButton& answer) const;
  /// `marks` on the screen, which may stand up to `mostLift` higher. Returns how much higher they
  /// stand.
  float bringIntoView(const Rect& marks, float mostLift);
  void endVerdict();

  Margins margins_;
  float clearBelow_ = 0;
  Node* control_ = nullptr;
  Node* counter_ = nullptr;
  /// Where the card was when a verdict began, if it then glided.
  std::optional<float> beforeVerdict_;
  bool controlStoodAside_ = false;
  std::function<void(AnswerButton&)> opsiClick_;
  Sprite* panel_;
  Sprite* mark_;
  std::vector<AnswerButton*> opsi_;
};

/// How a verdict's picture comes and goes.
Action flashVerdict();

}  // namespace lumora
