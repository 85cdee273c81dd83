/*
 * Runs a timed test on a single card, from the start panel to the result. Control moves through
 * `phase_`: the start button leads to `begin()`, which starts the clock, and an answer leads
 * through its verdict to `reload()`, which turns the card to the next question. `finish()` ends
 * the test when the questions or the time run out, while the exit dialog leads away without a
 * result. `test_` holds the time and the answers, and its count of answers doubles as the position
 * of the question to show.
 */
#include "tryout/bermain2.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/dialog.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "practice/question_card.h"
#include "practice/tools_panel.h"
#include "tryout/start_panel.h"
#include "tryout/try_out.h"

namespace lumora {
namespace {

constexpr int kHeaderZ = 2;
constexpr Vec2 kClockInTimer{181, 38};
constexpr float kHeaderExitRise = 109;

constexpr QuestionCard::Margins kCardMargins{
    .abovePanel = 125, .aboveAnswers = 38, .belowAnswers = 149};
constexpr float kBadgeDepth = 50;
constexpr float kBadgeStep = 314;
constexpr Vec2 kCountInBadge{144, 44};
constexpr float kExitRaisedBy = 55;

// The key under which the clock is scheduled in `begin()` and stopped in `clearAway()`.
constexpr const char* kClock = "hitung";
constexpr Seconds kTick = 1s;
constexpr Seconds kWarningTime = 10s;
constexpr Seconds kHalfFlip = 0.25s;
// No width at full height: the moment of the flip at which the card's content can be swapped
// unseen.
constexpr Vec2 kEdgeOn{0, 1};

// Answers are looked up by `code()`, since a button's place need not be its answer's index.
// `place` counts the right answer too: if the second of four buttons is right, the names run 0,
// benar, 2, 3.
void logCard(const Question& question, const std::vector<AnswerButton*>& buttons, bool first) {
  if (!first) debugLog("pertanyaan: %s", question.text.c_str());
  const char* textKey = first ? "text" : "teks";
  for (int place = 0; const AnswerButton* button : buttons) {
    const auto& [text, image] = question.answers[button->code()];
    const std::string which = button->isRight() ? "benar" : MyHelper::ToString(place);
    if (!text.empty()) debugLog("jawaban_%s_%s: %s", which.c_str(), textKey, text.c_str());
    if (!image.empty()) {
      debugLog("jawaban_%s_img: %s", which.c_str(), image.c_str());
      if (!canLoadPicture(image)) debugLog("img: %s", image.c_str());
    }
    if (!first) debugLog("error 5");
    ++place;
  }
}

}  // namespace

ScenePtr Bermain2::createScene(const std::string& plist_soal) {
  return std::make_unique<Bermain2>(plist_soal);
}

Bermain2::Bermain2(const std::string& plist_soal)
    : test_(files(), settings(), random(), plist_soal) {
  AdmobHelper::setScreenName("[SCENE] Ujian Soal");
  add<Backdrop>({})->standStill();
  addHeader();
  addCard();
  const auto update = [this] { updateControls(); };
  tools_ = add<ToolsPanel>({}, ToolsPanel::Formulas::withheld, update, update);
  card_->keepClearOf(*tools_->help());
  startMusic();
  start_ = add<StartPanel>({}, MyHelper::nama_ujian, test_.subjectName(), test_.timeLeft(),
                           [this] { mulaiClick(); });
  addExitDialog();
  // Has to come last: it reaches through `header_`, `card_`, `tools_` and `exit_`, which are null
  // until the steps above have set them.
  updateControls();
}

void Bermain2::addHeader() {
  header_ = add<Header>({.z = kHeaderZ}, [this] { homeClick(); });
  timer_ = header_->add<Sprite>({.at = header_->size().centre()}, "bermain/timer.png");
  clock_ = timer_->add<Label>({.at = MyHelper::ToNormal(kClockInTimer, timer_->size())},
                              MyHelper::ToTime(test_.timeLeft().count()),
                              TextStyle{.font = kTitleFont, .size = 48});
  timer_->fadeChildrenToo();
  appear(timer_);
}

void Bermain2::addCard() {
  card_ = add<QuestionCard>({}, kCardMargins, [this](AnswerButton& answer) { opsiClick(answer); });
  const auto addCount = [this](const char* picture) {
    auto* badge = card_->content()->add<Sprite>({.scale = 0}, picture);
    return badge->add<Label>({.at = MyHelper::ToNormal(kCountInBadge, badge->size())}, "0",
                             TextStyle{.font = kTitleFont, .size = 48, .color = kBlack});
  };
  rightCount_ = addCount("bermain/jawaban_benar.png");
  wrongCount_ = addCount("bermain/jawaban_salah.png");
  // Set before `showSoal()` runs, because that is what positions the badges.
  badges_ = {rightCount_->parent(), wrongCount_->parent()};

  debugLog("index_soal : %d", test_.question(0).index);
  showSoal();
  // Like the badges, the panel stays at scale 0 until `begin()` lets it grow.
  card_->panel()->setScale(0);
  if (MyHelper::prevScene != kFromPractice) card_->popInAnswers();

  // Measured by the view and not by the card, which may be taller than the screen.
  wrongPicture_ =
      add<Sprite>({.at = Vec2{width() / 2, areaUnderHeader().size.height - kCardMargins.abovePanel},
                   .scale = 0},
                  "bermain/j_false1.png");
}

void Bermain2::addExitDialog() {
  exit_ = add<ExitDialog>(
      {}, kExitRaisedBy, Dialog::Shade{.opacity = 200},
      "Apakah kamu yakin ingin keluar? Semua jawaban benar di mata pelajaran ini akan direset.", 36,
      ExitDialog::Choice{"Ya", [this] { yaClick(); }},
      ExitDialog::Choice{"Tidak", [this] { tidakClick(); }});
}

// Phase changes go through here so that the controls follow at once; setting `phase_` alone would
// leave them as they were.
void Bermain2::enter(Phase phase) {
  phase_ = phase;
  updateControls();
}

void Bermain2::updateControls() {
  const bool running = phase_ == Phase::asking || phase_ == Phase::judging;
  card_->setEnabled(running && !tools_->isShown());
  tools_->setEnabled(running);
  header_->home()->setEnabled(running || phase_ == Phase::ready);
  exit_->setEnabled(phase_ == Phase::askingToLeave);
}

// --- The start and the clock.

void Bermain2::mulaiClick() {
  // The test is dated at the tap, but its clock does not run until the panel has slid away and
  // `begin()` is called.
  test_.start(runtime().formatDate(kExamDateFormat));
  start_->slideAway(call([this] { begin(); }));
}

void Bermain2::begin() {
  for (Node* node : badges_) node->run(grow());
  card_->panel()->run(grow());
  tools_->help()->run(grow());
  schedule(kClock, kTick, [this] { hitung(kTick); });
  enter(Phase::asking);
}

// Time is spent before it is read, so the tick that takes 11 s down to 10 s is the first to beep.
// The tick that reaches zero beeps as well and then ends the test; `finish()` unschedules the
// clock, so no later tick ends it again.
void Bermain2::hitung(Seconds elapsed) {
  test_.spend(elapsed);
  clock_->setText(MyHelper::ToTime(test_.timeLeft().count()));
  if (test_.timeLeft() <= kWarningTime) audio().play("sound/beep.mp3");
  if (test_.timeLeft() <= 0s) finish();
}

// --- The questions.

void Bermain2::showSoal() {
  const int position = test_.answeredCount();
  card_->show(test_.question(position), position, test_.count());
  // The last question has no successor: with 40 questions, position 39 skips this. The lambda
  // holds its own copy of the next question and so does not depend on `test_` when it runs.
  if (position + 1 < test_.count()) {
    readPictureSizesAhead([next = test_.question(position + 1)] { return picturesOf(next); });
  }
  logCard(test_.question(position), card_->opsi(), position == 0);
  // Placed anew for each question, as the position hangs on the content's current height.
  for (int column = 0; Node * badge : badges_) {
    badge->setPosition({width() / 2 + offsetInRow(column++, 2, kBadgeStep),
                        card_->content()->height() - kBadgeDepth});
  }
}

void Bermain2::opsiClick(AnswerButton& answer) {
  // Together with the change to `judging` below, this lets a question take one answer, even if two
  // buttons are tapped in quick succession.
  if (phase_ != Phase::asking) return;
  enter(Phase::judging);
  // Has to precede the two counts, which are read back from `test_`, and `reload()`, which takes
  // the number answered as the next position.
  test_.answer(answer.code());
  rightCount_->setText(MyHelper::ToString(test_.rightCount()));
  wrongCount_->setText(MyHelper::ToString(test_.wrongCount()));

  card_->showVerdict(answer, call([this] { reload(); }));
  if (!answer.isRight()) {
    wrongPicture_->run(flashVerdict());
    card_->rightAnswer().highlight(AnswerButton::Highlight::right);
  }
}

// The flip takes two halves of 0.25 s. Panel and answers narrow together, `turnOver` swaps the
// question while they have no width, and both widen again. The new answers are set edge-on first,
// so that they open in step with the panel. Answers are taken again after the second half.
void Bermain2::reload() {
  if (test_.answeredCount() == test_.count()) return finish();
  debugLog("reload");
  debugLog("index selanjutnya : %d", test_.question(test_.answeredCount()).index);

  const auto turnOver = [this] {
    showSoal();
    for (Node* answer : card_->opsi()) {
      answer->setScale(kEdgeOn);
      answer->run(scaleTo(kHalfFlip, 1));
    }
  };
  for (Node* answer : card_->opsi()) answer->run(scaleTo(kHalfFlip, kEdgeOn));
  card_->panel()->run(scaleTo(kHalfFlip, kEdgeOn), call(turnOver), scaleTo(kHalfFlip, 1),
                      call([this] { enter(Phase::asking); }));
}

void Bermain2::finish() {
  // The values are captured now and by value, because the route is called after the animations.
  // Unanswered questions count as wrong: 25 right out of 40, with 5 wrong and 10 not reached,
  // gives 25 and 15.
  const auto result = [right = test_.rightCount(), count = test_.count(), document = test_.finish(),
                       packet = test_.packet()] {
    return routes::testResult(right, count - right, document, packet);
  };
  debugLog("semua button di set enable false");
  decodeAhead(routes::testResultPictures());
  clearAway();
  shrinkAway(badges_);
  header_->run(wait(0.25s), moveTo(0.5s, {0, height() + kHeaderExitRise}),
               leaveTo(result, kFromGrid));
}

// --- Giving up.

void Bermain2::homeClick() {
  playTap();
  // The phase is already `asking` while the panel still grows in `begin()`, so the animation is
  // checked separately. A refused tap is still heard.
  if (phase_ != Phase::asking || card_->panel()->isAnimating()) return;
  tools_->dismiss();
  exit_->open();
  enter(Phase::askingToLeave);
}

// Back closes an open help panel before it asks about leaving. While the start panel stands it
// does nothing.
void Bermain2::onBack() {
  if (tools_->isShown()) {
    tools_->closeBantuanClick();
  } else if (phase_ != Phase::ready) {
    homeClick();
  }
}

// Leaves without calling `test_.finish()`, so no result document is made on this path. The packet
// is copied into the route, which is called once the timer has faded.
void Bermain2::yaClick() {
  const auto caller = [packet = test_.packet()] { return routes::testChoice(packet); };
  clearAway();
  exit_->close();
  timer_->run(fadeOut(0.5s), leaveTo(caller, kFromGrid));
}

void Bermain2::tidakClick() {
  // Answers are taken again from the dialog's closing callback, not from the tap itself.
  exit_->close([this] { enter(Phase::asking); });
}

// Shared by both ways out. The clock stops first, so that no tick can call `finish()` during the
// exit animations, and the phase `over` then turns off the controls.
void Bermain2::clearAway() {
  unschedule(kClock);
  enter(Phase::over);
  beginLeave();
  tools_->dismiss();
  card_->panel()->run(shrink());
  card_->dismissAnswers();
  wrongPicture_->run(fadeOut(0.125s));
}

}  // namespace lumora
