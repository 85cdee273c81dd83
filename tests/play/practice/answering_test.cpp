/*
 * Answers questions as a pupil would and checks what becomes of lives, progress and the card. A
 * check usually opens a question, answers it, then reads the outcome from the grid, the stored
 * settings or the calls made to the host. Lives and progress are stored at once, so the checks
 * also leave, restart or give up midway to see what is kept. The last ones repeat their steps in
 * each screen shape and look at where the card has scrolled.
 */
#include <algorithm>
#include <set>

#include "frame/entry_points.h"
#include "platform/gfx/image.h"
#include "play/practice/practice_test.h"
#include "practice/question_card.h"
#include "support/small_disk.h"

namespace lumora::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST_F(Practice, ALevelPlayedThroughIsThereAfterARestart) {
  openQuestion(0);
  answerWrong();
  // The wrong answer cost one of five lives and left question 1 open; the right ones that follow
  // cost none.
  for (const char* counter : {"Soal 1 dari 3", "Soal 2 dari 3", "Soal 3 dari 3"}) {
    EXPECT_TRUE(pupil.sees(counter));
    EXPECT_EQ(hearts(), 4);
    answerRight();
  }
  settleOn<Soal>();
  EXPECT_EQ(answeredInGrid(), 3);
  EXPECT_THAT(device.host.calls, Contains("showAdInterstitial()"));

  launch();
  pupil.open(routes::levelList);
  // The number after a subject is its count of answered questions, read back after the restart.
  EXPECT_THAT(pupil.texts(), ElementsAre("Kelas 0", "Mapel 0", "3", "Mapel 1", "0"));
  pupil.tap("Mapel 1");
  settleOn<Soal>();
  // Lives belong to the app and not to a subject: the one lost in the first subject is still
  // missing in the second.
  EXPECT_EQ(hearts(), 4);
}

TEST_F(Practice, ARightAnswerCountsAtOnceAndTapsDuringItsVerdictDoNot) {
  openQuestion(0);
  pupil.tap("Benar");
  // Comes while the verdict on the right answer is showing, so it must neither sound as wrong nor
  // undo the answer.
  pupil.tap("Salah 1");
  pupil.tap(kHome);

  settleOn<Soal>();
  EXPECT_EQ(answeredInGrid(), 1);
  // The next question was unlocked together with the answer, before the verdict had ended.
  EXPECT_EQ(openInGrid(), 1);
  EXPECT_THAT(device.sounds, Not(Contains("sound/salah.mp3")));
}

TEST_F(Practice, TheCardIsDeadFromTheMomentTheToolsStartToComeIn) {
  openQuestion(0);
  pupil.tap("bermain/b_help.png");
  EXPECT_FALSE(pupil.canTap("Benar"));
  EXPECT_FALSE(pupil.canTap(kRemoveOne));
}

TEST_F(Practice, GivingUpAfterGameOverLocksTheSetAgain) {
  openQuestion(0);
  answerRight();
  for (int life = 0; life < 5; ++life) answerWrong();
  pupil.wait(0.5s);
  EXPECT_EQ(hearts(), 0);
  EXPECT_FALSE(pupil.canTap("bermain/b_help.png"));
  pupil.tap("Tidak");
  // A resume that arrives after giving up must not bring the game back or save the progress.
  entry::callResumeGame();

  settleOn<Soal>();
  // The set is back at its start, with the first question open and none answered, but with all
  // five lives.
  EXPECT_EQ(openInGrid(), 1);
  EXPECT_EQ(answeredInGrid(), 0);
  EXPECT_EQ(hearts(), 5);
  EXPECT_FALSE(settings().getBool("donek0_0_0"));
}

TEST_F(Practice, EveryOtherWayOutOfTheGameOverKeepsTheProgress) {
  openQuestion(0);
  answerRight();
  const std::function<void()> waysOn[] = {[&] { pupil.tap("Ya"); }, entry::callResumeGame};
  for (const auto& goOn : waysOn) {
    loseLastLife();
    entry::callHintBox();
    goOn();
    pupil.frame();
    // Pressed while the game-over box is on its way out, so it must not count as giving up.
    pupil.back();
    EXPECT_FALSE(pupil.canTap("Tidak"));
    pupil.wait(1.1s);
    EXPECT_EQ(hearts(), 5);
    // All three wrong answers can be tapped again, including those used up before the game over.
    EXPECT_EQ(liveWrongAnswers(), 3);
  }

  loseLastLife();
  pupil.tap(kHome);
  pupil.back();
  settleOn<Soal>();
  EXPECT_EQ(answeredInGrid(), 1);
  EXPECT_EQ(hearts(), 5);
}

TEST_F(Practice, APacketHasLivesAndProgressOfItsOwn) {
  device.install("p.xml", toPropertyList(VariantMap{{"nama_mapel", "IPA"},
                                                    {"data_soal", sampleQuestions(2)}}));
  openQuestion(0, "p.xml");
  EXPECT_THAT(device.host.calls, Contains("trackLayar(p.xml)"));
  answerRight();
  answerWrong();
  EXPECT_TRUE(pupil.sees("Soal 2 dari 2"));
  EXPECT_TRUE(settings().getBool("p.xml_done_0"));
  EXPECT_TRUE(settings().getBool("p.xml_opened_1"));
  EXPECT_EQ(settings().getInt("p.xmlnyawa"), 4);

  // With the wrong answer above these make five, the whole stock of lives; the back key then gives
  // up, which clears the packet's progress.
  for (int life = 0; life < 4; ++life) answerWrong();
  pupil.wait(0.5s);
  pupil.back();
  EXPECT_FALSE(settings().getBool("p.xml_done_0"));
  EXPECT_FALSE(settings().getBool("p.xml_opened_1"));
  // The app's own lives, progress and dates of play must stay unwritten while a packet is played.
  for (const char* key : {"nyawa", "donek0_0_0", "latestplay_k0", "latestplay_"}) {
    EXPECT_FALSE(settings().contains(key)) << key;
  }
}

TEST_F(Practice, ASetLongerThanTheProgressTableIsStoredAllTheSame) {
  // The progress table was made for three questions, so the one at index 3 has no cell in it; the
  // settings must take the answer and the table must stay as it was.
  device.install(sampleFile(0, 0), toPropertyList(sampleQuestions(5)));
  openQuestion(3);
  answerRight();
  EXPECT_TRUE(settings().getBool("donek0_0_3"));
  EXPECT_THAT(MyHelper::data_score[0][0], ElementsAre(0, 0, 0));
}

TEST_F(Practice, TheRightAnswerTurnsUpAtEveryPlace) {
  std::set<float> places;
  for (int round = 0; round < 30; ++round) {
    // If the four places are equally likely, 30 rounds miss one of them about once in 1400 runs.
    openQuestion(0);
    places.insert(Pupil::centreOf(pupil.find("Benar")).y);
  }
  EXPECT_EQ(places.size(), 4);
}

TEST_F(Practice, ManyAnswersAndMissingPicturesStillMakeACard) {
  // A downloaded picture that claims to be large, but breaks off, is found out in the background.
  std::string broken = encodePng(Image(8, 8)).substr(0, 40);
  // Bytes 16 to 23 of a PNG hold its width and height, here 4096 each. The length 8 is given
  // because the text contains zero bytes, which would otherwise end it early.
  broken.replace(16, 8, std::string("\0\0\x10\0\0\0\x10\0", 8));
  device.install("rusak.png", broken);
  openQuestionWith(VariantList(8, VariantMap{{"teks", "Salah"}, {"image", "none.png"}}),
                   "rusak.png");
  pupil.wait(1s);
  // Eight wrong answers with a missing picture and the question with its broken one show the
  // substitute.
  EXPECT_EQ(pupil.findAll("temp.png").size(), 9);
  // The ninth letter, for eight wrong answers and the right one.
  EXPECT_TRUE(pupil.sees("I"));
  answerRight();
  pupil.waitFor<Soal>();
}

TEST_F(Practice, AScreenshotIsSharedEvenWhenTheScreenHasGone) {
  openQuestion(0);
  std::tm time = runtime().localTime();
  // Fixes the last digit of the file name, which runs day 3, month 1, year 2020 and then the time,
  // without padding zeros.
  time.tm_sec = 7;
  device.now = static_cast<double>(std::mktime(&time));
  pupil.touch(0, TouchPhase::began, Pupil::centreOf(pupil.find("bermain/share.png")));
  pupil.touch(0, TouchPhase::ended, Pupil::centreOf(pupil.find("bermain/share.png")));
  // Replaces the screen straight after the release, before the sharing has had a frame of its own.
  pupil.open(routes::questionGrid);

  const auto file = device.writablePath() / "screenshot_3120201067.png";
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_THAT(device.host.calls, Contains(AllOf(StartsWith("ShareImage(" + file.string()),
                                                HasSubstr("ZE ZO disini: http"))));
}

TEST_F(Practice, AScreenshotThatAFullDiskCannotHoldIsToldAndNothingIsShared) {
  if (const std::string refused = SmallDisk::refused(); !refused.empty()) GTEST_SKIP() << refused;
  openQuestion(0);
  SmallDisk disk(device.writablePath());
  disk.fill();
  // Forgets the calls made while the question opened, so that the check below sees just those of
  // this tap.
  device.host.calls.clear();
  tapAndWait("bermain/share.png");
  EXPECT_EQ(pupil.message(), "Perhatian: Gambar soal gagal disimpan!");
  pupil.picture("practice-share-failed");
  EXPECT_THAT(device.host.calls, Not(Contains(StartsWith("ShareImage"))));
  pupil.back();
  pupil.wait(0.6s);
  EXPECT_EQ(pupil.message(), "");
  // The failure must leave the question playable once its message is closed.
  EXPECT_TRUE(pupil.canTap("Benar"));
}

TEST_F(Practice, TheLastAnswerAndItsMarkCanBeScrolledClearOfTheToolsButton) {
  atEveryShape([this] {
    openAQuestionOfFourAnswersAfresh();
    expectTheCardsEndClearOfTheTools();
    pupil.picture("practice-question-end");
  });
}

TEST_F(Practice, EveryAnswersMarkIsSeenWithTheQuestionAndTheNextQuestionStartsAtItsTop) {
  atEveryShape([this] {
    installSampleData(device, {{3, 45}});
    launch();
    expectEveryVerdictSeenWithTheQuestion(
        [this] {
          openQuestion(0);
          pupil.wait(1s);
        },
        false);
  });
}

TEST_F(Practice, AfterAGameOverTheQuestionStartsAgainAtItsTop) {
  atEveryShape([this] {
    openAQuestionOfFourAnswersAfresh();
    QuestionCard& card = questionCard();
    // One life left, so a single wrong answer ends the game.
    settings().set("nyawa", 1);
    // The lowest wrong answer, whose mark the card glides up the most.
    const auto lowest = std::find_if(card.opsi().rbegin(), card.opsi().rend(),
                                     [](const AnswerButton* answer) { return !answer->isRight(); });
    pupil.tapAt(Pupil::centreOf(**lowest) - Vec2{200, 0});
    pupil.wait(2.5s);
    pupil.picture("practice-game-over-at-the-foot");
    tapAndWait("Ya", 1.5s);
    // Reads the card through the reference taken before the game over, so going on must keep the
    // same card.
    EXPECT_EQ(card.offset(), 0);
    pupil.picture("practice-after-game-over");
  });
}

}  // namespace
}  // namespace lumora::test
