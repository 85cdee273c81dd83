#pragma once

#include "frame/screen.h"
#include "practice/question_set.h"

namespace lumora {

class AnswerButton;
class Header;
class Hints;
class LivesRow;
class PracticeDialog;
class QuestionCard;
class ToolsPanel;

/// The practice screen: question `MyHelper::soal` of a set, with lives, hints and tools. The next
/// question is a new screen.
class Bermain : public Screen {
 public:
  /// `packet` is a packet's file path, or empty for the chosen built-in level.
  static ScenePtr createScene(const std::string& packet = {});
  explicit Bermain(const std::string& packet);

 private:
  enum class Phase { answering, gameOver, resuming, leaving };

  void addHeader();
  void addCard(const Question& question);
  /// The next question is a screen of its own, built as this one leaves.
  void readNextPicturesAhead(const SoalPlist& questions) const;
  void addGameOver();
  void addTools();
  void listenToHost();

  void enter(Phase phase);
  /// The one place that says which controls are live, so that no closing dialog can enable what
  /// another still covers.
  void updateControls();

  void opsiClick(AnswerButton& answer);
  void answerRight(AnswerButton& answer);
  void answerWrong(AnswerButton& answer);
  void reload();
  void wrong();
  void offerQuestionAgain(int lives);

  void openGameOver();
  void yaClick();
  void lanjutMain();
  void tidakClick();

  void homeClick();
  void onBack() override;
  void lockAnswers();
  void leaveToGrid();
  void clearAway();
  void finishSet();
  SceneFactory grid() const;
  static void HitungSoalBenar();

  QuestionSet set_;
  int index_ = MyHelper::soal;
  int count_ = 0;
  Phase phase_ = Phase::answering;
  /// When two answers may be given: the first, which is then judged along with every later one.
  AnswerButton* firstChoice_ = nullptr;

  Header* header_ = nullptr;
  LivesRow* hati_ = nullptr;  ///< The hearts.
  Node* share_ = nullptr;
  QuestionCard* card_ = nullptr;
  Hints* hints_ = nullptr;
  PracticeDialog* gameOver_ = nullptr;
  Sprite* ekspresi_ = nullptr;  ///< The face that a wrong answer brings up.
  ToolsPanel* tools_ = nullptr;
};

}  // namespace lumora
