#pragma once

#include <array>

#include "frame/screen.h"
#include "tryout/timed_test.h"

namespace lumora {

class AnswerButton;
class Dialog;
class Header;
class QuestionCard;
class StartPanel;
class ToolsPanel;

/// The timed test: one card on which every question takes one answer, against the clock.
class Bermain2 : public Screen {
 public:
  /// `plist_soal` is a packet's file path, or empty for the chosen subject of the try-out.
  static ScenePtr createScene(const std::string& plist_soal = {});
  explicit Bermain2(const std::string& plist_soal);

 private:
  enum class Phase {
    ready,    ///< Until the start panel has left.
    asking,   ///< The only phase that takes an answer.
    judging,  ///< The verdict, and the flip to the next question.
    askingToLeave,
    over,
  };

  void addHeader();
  void addCard();
  void addExitDialog();

  void enter(Phase phase);
  /// The one place that says which controls are live.
  void updateControls();

  void mulaiClick();
  void begin();
  void hitung(Seconds elapsed);

  void showSoal();
  void opsiClick(AnswerButton& answer);
  void reload();
  void finish();

  void homeClick();
  void onBack() override;
  void yaClick();
  void tidakClick();
  void clearAway();

  TimedTest test_;
  Phase phase_ = Phase::ready;

  Header* header_ = nullptr;
  Node* timer_ = nullptr;
  Label* clock_ = nullptr;
  QuestionCard* card_ = nullptr;
  Label* rightCount_ = nullptr;
  Label* wrongCount_ = nullptr;
  /// Those of the two counts, from left to right.
  std::array<Node*, 2> badges_{};
  Node* wrongPicture_ = nullptr;
  ToolsPanel* tools_ = nullptr;
  StartPanel* start_ = nullptr;
  Dialog* exit_ = nullptr;
};

}  // namespace lumora
