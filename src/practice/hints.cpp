/*
 * Offers three kinds of hint for a question and keeps the pupil's stock of them. A click remembers
 * the chosen kind and opens a dialog; the pupil's "Ya" or the host's grant then ends in give,
 * which charges the cost, applies the effect and blocks further hints until offerAgain. Changes to
 * the stock go through setStock, so the saved value and the displays stay equal. The owner is told
 * through onChange_ and answers by calling enableButtons.
 */
#include "practice/hints.h"

#include <array>

#include "frame/keys.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/screen.h"
#include "frame/sounds.h"
#include "platform/core/random.h"
#include "platform/storage/settings_store.h"
#include "practice/more_hints_box.h"
#include "practice/practice_dialog.h"
#include "practice/question_card.h"

namespace lumora {
namespace {

struct Kind {
  const char* title;
  const char* text;
  int removes;  ///< Wrong answers. The hint that removes none allows two answers at once.
  // Compared with the question's total of wrong answers. Removing two needs three, so that on a
  // fresh question a wrong answer still stands beside the right one.
  int wrongAnswersNeeded;
  int cost;  ///< When the host grants it; the dialog's "Ya" costs nothing.
};

/// In the order of their buttons.
constexpr std::array kKinds{
    Kind{
        .title = "Hilang 2 Jawaban",
        .text = "Dengan ini akan menghilangkan dua jawaban yang salah. Tekan YA untuk melanjutkan.",
        .removes = 2,
        .wrongAnswersNeeded = 3,
        .cost = 2},
    Kind{.title = "Hilang 1 Jawaban",
         .text =
             "Dengan ini akan menghilangkan satu jawaban yang salah. Tekan YA untuk melanjutkan.",
         .removes = 1,
         .wrongAnswersNeeded = 1,
         .cost = 1},
    Kind{.title = "Pilih 2 Jawaban",
         .text = "Dengan ini anda dapat memilih dua jawaban sekaligus. Tekan YA untuk melanjutkan",
         .removes = 0,
         .wrongAnswersNeeded = 0,
         .cost = 1},
};
/// The last button of the row, which shows the stock.
constexpr int kStockButton = kKinds.size();

constexpr int kFirstStock = 20;
/// A video's reward never takes the stock beyond two digits.
constexpr int kFullStock = 99;

constexpr float kFirstButtonFromMiddle = -232.5F;
constexpr float kButtonStep = 150;
constexpr Vec2 kStockButtonAnchor{0.41F, 0.5F};
constexpr Vec2 kStockInButton{102, 50};
constexpr TextStyle kStockText{.font = kTitleFont, .size = 40, .outline = {{6, 65, 91}, 4}};

}  // namespace

Hints::Hints(QuestionCard& card, std::function<void()> onChange)
    : card_(card),
      onChange_(std::move(onChange)),
      total_hint_(runtime().settings().getInt(keys::kHints, kFirstStock)),
      dialog_(add<PracticeDialog>(
          {}, [this] { yaClick(); }, [this] { tidakClick(); })) {
  addButtons();
}

void Hints::addButtons() {
  const Node& panel = *card_.panel();
  // The row's middle lies half its height, 69, below the panel; the button centres are at -232.5,
  // -82.5, 67.5 and 217.5 from the panel's position.
  Vec2 place = panel.position() + Vec2{kFirstButtonFromMiddle, -panel.height() - kRowHeight / 2};
  for (int button = 0; button <= kStockButton; ++button) {
    const std::string picture = "bermain/hint" + MyHelper::ToString(button + 1);
    // The buttons belong to the card's content, not to this node, which is why the screen reaches
    // them through buttons().
    buttons_.push_back(card_.content()->add<Button>(
        {.at = place}, ButtonLook{picture + ".png", picture + "_.png", picture + "_disable.png"},
        [this, button] { hintClick(button); }));
    place.x += kButtonStep;
  }

  Button& stock = *buttons_[kStockButton];
  stock.setAnchor(kStockButtonAnchor);
  stock.setEnabled(false);
  hint_teks_ = stock.add<Label>(
      {.at = MyHelper::ToNormal(kStockInButton, stock.size()), .anchor = anchor::kLeft},
      MyHelper::ToString(total_hint_), kStockText);
}

MoreHintsBox& Hints::box() {
  if (box_ == nullptr) {
    box_ = add<MoreHintsBox>(
        {}, [this](int hints) { setStock(total_hint_ + hints); },
        [this] {
          offerAgain();
          onChange_();
        });
    // setStock passes over a box that does not exist yet, so a new one is given the current stock
    // here.
    box_->showStock(total_hint_);
  }
  return *box_;
}

void Hints::enableButtons(bool enabled) {
  // One answer is the right one: 4 answers leave 3 wrong and allow all kinds, 3 answers leave 2
  // and rule out the first kind.
  const auto wrongAnswers = std::ssize(card_.opsi()) - 1;
  for (int kind = 0; kind < kStockButton; ++kind) {
    buttons_[kind]->setEnabled(enabled && !given_ &&
                               wrongAnswers >= kKinds[kind].wrongAnswersNeeded);
  }
}

bool Hints::showsBox() const {
  return box_ != nullptr && box_->isShown();
}

bool Hints::showsDialog() const {
  return showsBox() || dialog_->isShown();
}

void Hints::dismissDialog() {
  if (showsBox()) {
    box_->closeClick();
  } else {
    tidakClick();
  }
}

void Hints::hintClick(int button) {
  playTap();
  // The verdict may end in the game over, whose "Tidak" must never be taken for this dialog's.
  if (card_.showsVerdict()) return;

  if (button == kStockButton) {
    box().open();
  } else if (total_hint_ < 1) {
    showMessage(
        "Bantuan telah habis, silakan menekan tombol bantuan (gambar lampu) untuk menambah jumlah "
        "bantuan",
        "Bantuan Habis!");
  } else {
    // Kept after the dialog has gone, because the host's grant may come later and applies to this
    // kind.
    index_hint_ = button;
    dialog_->setTexts(kKinds[button].title, kKinds[button].text);
    dialog_->open();
  }
  onChange_();
}

void Hints::yaClick() {
  playTap();
  // The hint takes effect once the dialog has closed; give then reports the change, so no separate
  // onChange_ is needed.
  dialog_->close([this] { habisCloseIklan(); });
}

void Hints::tidakClick() {
  playTap();
  dialog_->close(onChange_);
}

void Hints::habisCloseIklan() {
  give(0);
}

void Hints::showDialogHint() {
  const auto grant = [this] { give(kKinds[index_hint_].cost); };
  if (dialog_->isOpen()) {
    dialog_->close(grant);
  } else if (!dialog_->isShown()) {  // Otherwise the pupil has just answered it.
    run(wait(kPopTime), call(grant));
  }
}

// Sets given_ before onChange_, since the owner's reaction is to ask enableButtons, which would
// otherwise leave the hints on offer. With a stock of 20, a host grant of the first kind leaves
// 18; "Ya" leaves 20.
void Hints::give(int cost) {
  setStock(total_hint_ - cost);
  const int removes = kKinds[index_hint_].removes;
  if (removes == 0) boleh_pilih2_ = true;
  ruleOut(removes);
  given_ = true;
  onChange_();
}

void Hints::ruleOut(int count) {
  std::vector<AnswerButton*> wrong = card_.opsi();
  // Earlier hints may have ruled answers out already; picking those again would waste the hint.
  std::erase_if(wrong, [](auto* answer) { return answer->isRight() || answer->isRuledOut(); });
  std::ranges::shuffle(wrong, runtime().random().engine());
  // Takes what is left when there are fewer than asked for: a count of 2 with one candidate
  // removes one, and a count of 0 removes none.
  wrong.resize(std::min<std::size_t>(wrong.size(), count));
  for (AnswerButton* answer : wrong) answer->ruleOut();
}

void Hints::addHintAmount() {
  // A stock that lands exactly on 99 is still accepted; beyond that the whole reward is dropped,
  // not cut down.
  if (total_hint_ > kFullStock - MoreHintsBox::kVideoReward) return;
  setStock(total_hint_ + MoreHintsBox::kVideoReward);
  box().showRewardPage(true);
}

void Hints::setStock(int hints) {
  total_hint_ = hints;
  runtime().settings().set(keys::kHints, hints);
  hint_teks_->setText(MyHelper::ToString(hints));
  if (box_ != nullptr) box_->showStock(hints);
}

}  // namespace lumora
