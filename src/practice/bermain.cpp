/*
 * Runs one question from its first display to the move to another screen. A tap on an answer leads
 * through the card's verdict either to a right answer, which is recorded and followed by the next
 * question's screen, or to a lost life, and on the last life to the game over dialog. The current
 * phase, together with the dialogs that are up, decides which controls respond; phase changes go
 * through enter, which recomputes the controls at once. Animations carry the control flow, since
 * their closing calls start the next step.
 */
#include "practice/bermain.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/data_error.h"
#include "frame/entry_points.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/progress_table.h"
#include "frame/routes.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "practice/hints.h"
#include "practice/lives_row.h"
#include "practice/practice_dialog.h"
#include "practice/question_card.h"
#include "practice/screenshot.h"
#include "practice/tools_panel.h"

namespace lumora {
namespace {

constexpr int kHeaderZ = 2;
constexpr float kShareMargin = 10;
constexpr QuestionCard::Margins kCardMargins{
    .abovePanel = 35, .aboveAnswers = Hints::kRowHeight, .belowAnswers = 49};
constexpr float kExpressionDepth = 349;
/// At the end of a set the panel flies to this far above the screen's top left corner.
constexpr float kPanelExitRise = 109;

constexpr const char* kTryAgainPicture = "bermain/j-salah.png";
constexpr const char* kGameOverPicture = "bermain/j-gameOver.png";
constexpr const char* kGameOverText =
    "Seluruh soal pada bagian ini akan terkunci, dan anda harus mulai lagi dari awal. Silahkan "
    "Tekan YA jika ingin melanjutkan tanpa harus mengulang dari awal.\n"
    "Apakah anda ingin melanjutkan?";

Action withdraw() {
  return scaleTo(0.25s, 0, Ease::backIn);
}

}  // namespace

ScenePtr Bermain::createScene(const std::string& packet) {
  if (!packet.empty()) AdmobHelper::setScreenName(packet);
  return std::make_unique<Bermain>(packet);
}

Bermain::Bermain(const std::string& packet) : set_(files(), settings(), packet) {
  // index_ was taken from MyHelper::soal when the members were initialised, so it must name the
  // wanted question before the screen is built.
  const SoalPlist questions = set_.readQuestions();
  const Question question = questions.at(index_);
  count_ = questions.size();

  AdmobHelper::setScreenName("[SCENE] Kerjakan Soal");
  audio().stopEffects();
  add<Backdrop>({});
  addHeader();
  addCard(question);
  readNextPicturesAhead(questions);
  addGameOver();
  addTools();
  // Reaches into the header, card, hints and tools, so it has to follow the add calls that set
  // those pointers.
  updateControls();
  listenToHost();
  startMusic();
  set_.recordPlayedOn(runtime().formatDate("%d-%m-%Y"));
}

void Bermain::readNextPicturesAhead(const SoalPlist& questions) const {
  // The last question has no successor: with 10 questions, index 9 gives 10 >= 10 and nothing is
  // read.
  if (index_ + 1 >= count_) return;
  // The lambda holds its own copy of the list and the index, so it depends neither on this screen
  // nor on the constructor's local list.
  readPictureSizesAhead([questions, next = index_ + 1]() -> std::vector<std::string> {
    try {
      return picturesOf(questions.at(next));
    } catch (const DataError&) {
      return {};  // Its own screen says so.
    }
  });
}

void Bermain::addHeader() {
  header_ = add<Header>({.z = kHeaderZ}, [this] { homeClick(); });
  hati_ = header_->add<LivesRow>({.at = header_->size().centre()}, set_.lives());
  share_ = header_->add<Button>(
      {.at = Vec2{width() - kShareMargin, header_->height() / 2}, .anchor = anchor::kRight},
      ButtonLook{"bermain/share.png", "bermain/share2.png"}, screenshot::shareClick);
}

void Bermain::addCard(const Question& question) {
  card_ = add<QuestionCard>({}, kCardMargins, [this](AnswerButton& answer) { opsiClick(answer); });
  card_->show(question, index_, count_);
  // Hints places its buttons from the panel's position and height as it is built, so the card must
  // have been filled first.
  hints_ = add<Hints>({}, *card_, [this] { updateControls(); });
  // reload tags the move to the next question with kFromPractice; the card then stands there at
  // once instead of popping in again.
  if (MyHelper::prevScene == kFromPractice) return;

  popIn(card_->panel());
  card_->popInAnswers();
  for (Node* button : hints_->buttons()) popIn(button);
}

void Bermain::addGameOver() {
  gameOver_ = add<PracticeDialog>(
      {}, [this] { yaClick(); }, [this] { tidakClick(); });
  ekspresi_ = gameOver_->add<Sprite>(
      {.at = Vec2{width() / 2, height() - kExpressionDepth}, .scale = 0, .z = Dialog::kOnShadeZ},
      kTryAgainPicture);
}

void Bermain::addTools() {
  tools_ = add<ToolsPanel>(
      {}, ToolsPanel::Formulas::offered, [this] { updateControls(); },
      [this] {
        // offerAgain merely clears a flag; the hint buttons come back to life through the
        // updateControls that follows.
        hints_->offerAgain();
        updateControls();
      });
  card_->keepClearOf(*tools_->help());
  popIn(tools_->help());
}

void Bermain::listenToHost() {
  EventBus& events = runtime().events();
  events.listen(owner(), entry::kResumeGameEvent, [this](const Variant&) { lanjutMain(); });
  events.listen(owner(), entry::kAddHintAmountEvent,
                [this](const Variant&) { hints_->addHintAmount(); });
  events.listen(owner(), entry::kHintBoxEvent, [this](const Variant&) {
    // A grant outside the answering phase would spend stock and rule out answers under a game over
    // or on a departing screen.
    if (phase_ == Phase::answering) hints_->showDialogHint();
  });
}

void Bermain::enter(Phase phase) {
  phase_ = phase;
  updateControls();
}

// In the leaving phase the card and the help button are switched off and the rest is left alone. A
// dialog that finishes closing late therefore cannot revive the answers or the home button that
// lockAnswers has disabled.
void Bermain::updateControls() {
  const bool answering = phase_ == Phase::answering;
  const bool covered = tools_->isShown() || hints_->showsDialog();
  card_->setEnabled(answering && !tools_->isShown());
  tools_->help()->setEnabled(answering);
  // What is on its way out keeps its look.
  if (phase_ == Phase::leaving) return;

  card_->enableAnswers(answering && !covered);
  hints_->enableButtons(!covered);
  header_->home()->setEnabled(!hints_->showsDialog());
  share_->setEnabled(!hints_->showsDialog());
}

// --- Answering.

void Bermain::opsiClick(AnswerButton& answer) {
  // With two choices allowed, the first tap just marks its answer and waits. Later taps find
  // firstChoice_ set and are judged at once, also after a lost life, because nothing resets it.
  if (hints_->boleh_pilih2()) {
    answer.highlight(AnswerButton::Highlight::chosen);
    if (firstChoice_ == nullptr) {
      firstChoice_ = &answer;
      return;
    }
    // A right first choice wins whatever the second one is. If the first is wrong, the second
    // decides: wrong then right counts as right, wrong then wrong costs one life, not two.
    if (firstChoice_->isRight()) return answerRight(*firstChoice_);
  }
  if (answer.isRight()) {
    answerRight(answer);
  } else {
    answerWrong(answer);
  }
}

void Bermain::answerRight(AnswerButton& answer) {
  // Recorded before the verdict plays, so leaving during the animation does not lose the answer.
  set_.recordRightAnswer(index_);
  card_->showVerdict(answer, sequence({wait(0.25s), call([this] { reload(); })}));
}

void Bermain::answerWrong(AnswerButton& answer) {
  // The life is taken later, in wrong, so the count still includes it: 2 lives show the try again
  // face, 1 shows the game over face.
  ekspresi_->setPicture(set_.lives() > 1 ? kTryAgainPicture : kGameOverPicture);
  // The face may still be shrinking from the previous wrong answer, and that action would work
  // against the new growth.
  ekspresi_->stopActions();
  ekspresi_->run(grow());
  card_->showVerdict(answer, call([this] { wrong(); }), firstChoice_);
}

void Bermain::reload() {
  lockAnswers();
  if (index_ + 1 < count_) {
    // The next screen reads its question from here. From index 4 of 10 it is built with 5; from
    // index 9 the set ends below instead.
    MyHelper::soal = index_ + 1;
    return goTo([packet = set_.packet()] { return routes::practice(packet); }, kFromPractice);
  }
  clearAway();
  card_->panel()->run(wait(0.25s), moveTo(0.5s, {0, height() + kPanelExitRise}),
                      call([this] { finishSet(); }));
}

void Bermain::wrong() {
  const int lives = set_.lives();
  if (lives <= 1) return openGameOver();
  set_.setLives(lives - 1);
  ekspresi_->run(withdraw());
  offerQuestionAgain(lives - 1);
}

void Bermain::offerQuestionAgain(int lives) {
  hati_->show(lives);
  for (AnswerButton* answer : card_->opsi()) answer->highlight(AnswerButton::Highlight::none);
  enter(Phase::answering);
}

// --- The game over.

void Bermain::openGameOver() {
  // At once, so that closing the app here costs the pupil nothing.
  set_.setLives(kFullLives);
  // The stored lives are already full while the row shows none; offerQuestionAgain brings the two
  // together if the pupil goes on.
  hati_->show(0);
  gameOver_->setTexts("Game Over", kGameOverText);
  gameOver_->open();
  enter(Phase::gameOver);
}

void Bermain::yaClick() {
  playTap();
  gameOver_->close([this] { lanjutMain(); });
}

void Bermain::lanjutMain() {
  // Both "Ya" and the host's resume event lead here. The first one leaves the gameOver phase, so a
  // second call does nothing.
  if (phase_ != Phase::gameOver) return;
  enter(Phase::resuming);
  // Needed for the host's event, which can arrive while the dialog is still open.
  gameOver_->close();
  // The pupil starts the question again, from its top.
  card_->showTop();
  ekspresi_->run(together({withdraw(), wait(kPopTime)}),
                 call([this] { offerQuestionAgain(kFullLives); }));
}

void Bermain::tidakClick() {
  playTap();
  // onBack comes here as long as the dialog is shown, which includes its closing after "Ya".
  // Without this check, the back key at that moment would lock a set that is being resumed.
  if (!gameOver_->isOpen()) return;
  set_.lockAgain(count_);
  lockAnswers();
  ekspresi_->run(withdraw());
  gameOver_->close([this] { leaveToGrid(); });
}

// --- Leaving.

void Bermain::homeClick() {
  playTap();
  audio().setMusicVolume(1);
  leaveToGrid();
}

void Bermain::onBack() {
  // Back takes away one layer at a time: tools, then a hint dialog, then the game over, which
  // counts as "Tidak". With none of them up it leaves, unless that is already under way.
  if (tools_->isShown()) {
    tools_->closeBantuanClick();
  } else if (hints_->showsDialog()) {
    hints_->dismissDialog();
  } else if (gameOver_->isShown()) {
    tidakClick();
  } else if (phase_ != Phase::leaving) {
    homeClick();
  }
}

void Bermain::lockAnswers() {
  debugLog("semua button di set enable false");
  // updateControls stops short of the answers and the home button in this phase, so both are
  // disabled by hand afterwards.
  enter(Phase::leaving);
  card_->enableAnswers(false);
  header_->home()->setEnabled(false);
}

void Bermain::leaveToGrid() {
  clearAway();
  // The panel's action carries the scene change; the other parts that clearAway sends off animate
  // beside it.
  card_->panel()->run(shrink(), leaveTo(grid(), kFromPractice));
}

void Bermain::clearAway() {
  enter(Phase::leaving);
  if (set_.isBuiltIn()) HitungSoalBenar();
  beginLeave();
  gameOver_->close();
  card_->dismissAnswers();
  shrinkAway(hints_->buttons());
  ekspresi_->run(fadeOut(0.125s));
}

void Bermain::finishSet() {
  AdmobHelper::ShowAdInterstitial();
  goTo(grid(), kFromPractice);
}

SceneFactory Bermain::grid() const {
  if (set_.isBuiltIn()) return routes::questionGrid;
  // The factory holds its own copy of the path, so it does not reach back into this screen.
  return [packet = set_.packet()] { return routes::packetGrid(packet); };
}

// Adds up the tallies of the classes for the debug log and changes nothing: 3 of 10 and 2 of 20
// give 5 of 30.
void Bermain::HitungSoalBenar() {
  Tally all;
  for (int stage = 0; stage < std::ssize(MyHelper::data_score); ++stage) {
    const Tally tally = tallyOfClass(MyHelper::data_score, stage);
    all = {all.done + tally.done, all.total + tally.total};
  }
  debugLog("total soal : %d", all.total);
  debugLog("total done: %d", all.done);
}

}  // namespace lumora
