/*
 * Works the hint buttons of a practice question and checks what they leave behind: which answers
 * can still be tapped, the count in the setting "hint", and the hearts. takeHint presses a button
 * and accepts its dialog with "Ya", while a bare tapAndWait leaves that dialog open. Calls through
 * entry:: act for the host on whatever is on the screen, so the order of opening, tapping and
 * calling matters in each test.
 */
#include <algorithm>
#include <iterator>

#include "frame/entry_points.h"
#include "play/practice/practice_test.h"
#include "practice/question_card.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::StartsWith;

const VariantMap kWrong{{"teks", "Salah 1"}};

TEST_F(Practice, RemovedAnswersStayRemovedWhateverEnablesTheOthers) {
  openQuestion(0);
  takeHint(kRemoveTwo);
  EXPECT_EQ(liveWrongAnswers(), 1);
  EXPECT_FALSE(pupil.canTap(kRemoveOne));
  EXPECT_EQ(settings().getInt("hint"), 20);

  // Opening and leaving the tools, and below also a hint dialog, enables the answers again; the
  // two that were removed must not come back with them.
  tapAndWait("bermain/b_help.png");
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_EQ(liveWrongAnswers(), 1);

  tapAndWait(kRemoveOne);
  EXPECT_FALSE(pupil.canTap(kHome));
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_EQ(liveWrongAnswers(), 1);

  takeHint(kRemoveOne);
  EXPECT_EQ(liveWrongAnswers(), 0);
  EXPECT_TRUE(pupil.canTap("Benar"));
}

TEST_F(Practice, ARemovalIsOfferedOnlyWithEnoughWrongAnswers) {
  for (const std::size_t wrong : {0, 1, 2, 3}) {
    openQuestionWith(VariantList(wrong, kWrong));
    // Declining another hint makes the screen enable its buttons anew, so the limits must hold
    // then too. With 2 wrong answers, removing one is offered and removing two is not.
    tapAndWait(kChooseTwo);
    tapAndWait("Tidak");
    EXPECT_EQ(pupil.canTap(kRemoveTwo), wrong >= 3) << wrong;
    EXPECT_EQ(pupil.canTap(kRemoveOne), wrong >= 1) << wrong;
  }
}

TEST_F(Practice, OfTwoChosenAnswersEitherMayBeTheRightOne) {
  openQuestion(0);
  for (const auto& [first, second] : {std::pair{"Benar", "Salah 2"}, {"Salah 2", "Benar"}}) {
    takeHint(kChooseTwo);
    tapAndWait(first, 2s);
    tapAndWait(second, 2s);
  }
  EXPECT_TRUE(pupil.sees("Soal 3 dari 3"));
  EXPECT_EQ(hearts(), 5);

  takeHint(kChooseTwo);
  // No wait here: the second choice falls while the first is still being judged. Both get a mark,
  // yet together they cost one heart, 5 to 4.
  pupil.tap("Salah 2");
  tapAndWait("Salah 3");
  EXPECT_EQ(pupil.findAll("bermain/j_false.png").size(), 2);
  pupil.wait(1s);
  EXPECT_EQ(hearts(), 4);
  answerWrong();
  EXPECT_EQ(hearts(), 3);
}

TEST_F(Practice, BothMarksOfTwoWrongChoicesAreSeenClearOfTheTools) {
  atEveryShape([this] {
    openAQuestionOfFourAnswersAfresh();
    const auto& answers = questionCard().opsi();
    std::vector<const AnswerButton*> wrong;
    // The three wrong answers share the text "Salah", so they are told apart by their buttons.
    std::ranges::copy_if(answers, std::back_inserter(wrong),
                         [](const AnswerButton* answer) { return !answer->isRight(); });
    // The lowest first, which only the second choice's verdict glides clear.
    takeHint(kChooseTwo);
    for (const AnswerButton* answer : {wrong.back(), wrong.front()}) {
      pupil.tapAt(Pupil::centreOf(*answer) - Vec2{200, 0});
      pupil.wait(0.1s);
    }
    pupil.wait(0.5s);
    EXPECT_EQ(expectEveryShownMarkSeen(), 2);
    pupil.picture("practice-two-wrong-choices");
  });
}

TEST_F(Practice, NoHintDialogOpensWhereTheGameOverIsAboutTo) {
  openQuestion(0);
  pupil.tap("Salah 1");
  tapAndWait(kRemoveOne);
  EXPECT_FALSE(pupil.sees("Tidak"));
}

TEST_F(Practice, AHintFromTheHostCostsAndRemovesWhatThereIs) {
  settings().set("hint", 2);
  openQuestion(0);
  tapAndWait(kRemoveOne);
  entry::callHintBox();
  pupil.wait(0.6s);
  EXPECT_EQ(liveWrongAnswers(), 2);
  EXPECT_EQ(settings().getInt("hint"), 1);

  openQuestionWith({kWrong});
  // With no dialog open, the call takes 2 hints although one wrong answer is left to remove, so
  // the count goes from 1 to -1. A count below zero reads as used up.
  entry::callHintBox();
  pupil.wait(0.6s);
  EXPECT_EQ(liveWrongAnswers(), 0);
  EXPECT_TRUE(pupil.canTap("Benar"));
  EXPECT_EQ(settings().getInt("hint"), -1);

  openQuestion(0);
  pupil.tap(kChooseTwo);
  EXPECT_THAT(pupil.message(), StartsWith("Bantuan Habis!"));
}

TEST_F(Practice, TheHostAddsHintsOnlyOnAQuestionAndUpToNinetyNine) {
  settings().set("hint", 94);
  entry::callAddHintAmount();
  openQuestion(0);
  EXPECT_TRUE(pupil.sees("94"));

  entry::callAddHintAmount();
  entry::callAddHintAmount();
  pupil.frame();
  EXPECT_TRUE(pupil.sees("99"));
  EXPECT_EQ(settings().getInt("hint"), 99);
}

TEST_F(Practice, EachVisitFromTheBoxEarnsTenHintsOnce) {
  const auto openBox = [this] {
    openQuestion(0);
    // Enabled by hand, so that the box opens whatever state the question gave its button.
    pupil.find("bermain/hint4.png").setEnabled(true);
    tapAndWait("bermain/hint4.png");
  };
  openBox();
  pupil.tap("hint/like.png");
  EXPECT_THAT(device.host.calls, Contains(StartsWith("openUrl(")));
  EXPECT_FALSE(pupil.canTap("hint/like.png"));

  openBox();
  EXPECT_FALSE(pupil.canTap("hint/like.png"));
  pupil.tap("hint/follow.png");
  EXPECT_EQ(settings().getInt("hint"), 40);

  entry::callAddHintAmount();
  pupil.back();
  EXPECT_TRUE(pupil.sees("Dapatkan Tambahan Bantuan"));
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_TRUE(pupil.canTap(kRemoveOne));
}

}  // namespace
}  // namespace lumora::test
