/*
 * Lays out a question panel with its shuffled answers in a scroll view and plays the verdict on a
 * tapped answer. Showing a question rebuilds the nodes first and places them afterwards, because
 * positions follow from measured heights. A verdict is worked out in screen coordinates, where the
 * banner, the header and the floating control are compared with the marks. The mark's own action
 * is both clock and lock: while it runs, a tap gets its sound and nothing more.
 */
#include "practice/question_card.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "frame/look.h"
#include "frame/motions.h"
#include "frame/my_helper.h"
#include "frame/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime.h"

namespace lumora {
namespace {

constexpr Size kSmallestPanel{630, 356};
constexpr float kContentWidth = 600;
constexpr float kAboveContent = 60;
constexpr float kBelowContent = 15;
constexpr float kUnderPicture = 10;
/// A short text is centred, and this much lower for the counter's sake.
constexpr float kShortTextDrop = 10;
constexpr std::size_t kLongTextBytes = 50;

constexpr float kCounterDepth = 20;
constexpr float kCounterMargin = 14;
constexpr TextStyle kCounterText{.font = kTitleFont, .size = 36, .outline = {kWood, 3}};

constexpr float kBetweenAnswers = 20;
constexpr Vec2 kMarkFromAnswer{270, 0};
constexpr int kMarkZ = 2;
constexpr const char* kRightMark = "bermain/j_true.png";
constexpr const char* kWrongMark = "bermain/j_false.png";
/// How soon the floating control is out of a mark's way.
constexpr Seconds kStepAsideTime = 0.15s;

// The length counts bytes, not characters: 49 bytes still get size 55, 50 get size 40.
TextStyle styleOf(const std::string& questionText) {
  return {.font = kTextFont,
          .size = questionText.size() < kLongTextBytes ? 55.0F : 40.0F,
          .color = kBlack,
          .wrapWidth = kContentWidth,
          .lineSpacing = 7};
}

}  // namespace

Action flashVerdict() {
  return sequence({grow(), wait(0.5s), shrink()});
}

QuestionCard::QuestionCard(Margins margins, std::function<void(AnswerButton&)> opsiClick)
    : ScrollView(areaUnderHeader(0).size),
      margins_(margins),
      opsiClick_(std::move(opsiClick)),
      panel_(content()->add<NineSlice>({.anchor = anchor::kTop}, "bermain/bx.png", kSmallestPanel)),
      mark_(content()->add<Sprite>({.scale = 0, .z = kMarkZ}, kRightMark)) {}

// The order matters. counter_ points to a removed badge until addCounter() replaces it, and the
// new badge is placed by the panel's height, which fillPanel() sets. arrange() then needs the
// panel and the answers at their final heights.
void QuestionCard::show(const Question& question, int position, int count) {
  panel_->removeChildren();
  for (AnswerButton* answer : opsi_) answer->removeFromParent();
  opsi_.clear();

  fillPanel(question);
  addCounter(position, count);
  addAnswers(question);
  arrange();
  jumpTo(0);
}

void QuestionCard::fillPanel(const Question& question) {
  Sprite* picture = nullptr;
  float aboveText = kAboveContent;
  if (!question.image.empty()) {
    picture = addPicture(*panel_, {.anchor = anchor::kTop, .name = "gambar"}, question.image);
    picture->shrinkToWidth(kContentWidth);
    aboveText += picture->bounds().size.height + kUnderPicture;
    debugLog("gambar: %s", question.image.c_str());
  }
  debugLog("soal");
  auto* text = panel_->add<Label>({.anchor = anchor::kTop}, question.text, styleOf(question.text));

  const float needed = aboveText + text->height() + kBelowContent;
  panel_->setSize({kSmallestPanel.width, std::max(kSmallestPanel.height, needed)});
  const Vec2 top{panel_->width() / 2, panel_->height()};
  if (picture != nullptr) {
    picture->setPosition(top - Vec2{0, kAboveContent});
  } else if (needed < kSmallestPanel.height) {
    // A text 100 high needs 175, so the panel stays 356 high and the text starts at (356 - 100) /
    // 2 + 10 = 138. One of 280 would start at 48, higher than kAboveContent allows, so 60 stands.
    aboveText = std::max(aboveText, (panel_->height() - text->height()) / 2 + kShortTextDrop);
  }
  text->setPosition(top - Vec2{0, aboveText});
}

void QuestionCard::addCounter(int position, int count) {
  Node* badge = counter_ =
      panel_->add<Sprite>({.at = Vec2{panel_->width() / 2, panel_->height() - kCounterDepth}},
                          "bermain/panelindex.png");
  const std::string text =
      "Soal " + MyHelper::ToString(position + 1) + " dari " + MyHelper::ToString(count);
  badge->add<Label>({.at = badge->size().centre()}, text, kCounterText)
      ->shrinkToWidth(badge->width() - 2 * kCounterMargin);
}

// A code is an index into question.answers, where SoalPlist::at() puts the right answer first, so
// code 0 belongs to the right answer wherever the shuffle places its button.
void QuestionCard::addAnswers(const Question& question) {
  std::vector<int> codes(question.answers.size());
  std::iota(codes.begin(), codes.end(), 0);
  std::ranges::shuffle(codes, runtime().random().engine());

  for (int place = 0; const int code : codes) {
    debugLog("jawaban-%d", place);
    debugLog("index soal : %d", question.index);
    auto* answer = content()->add<AnswerButton>({}, question.answers[code], code, place++);
    answer->setOnClick([this, answer] {
      playTap();
      if (!showsVerdict()) opsiClick_(*answer);
    });
    opsi_.push_back(answer);
  }
}

// Adds up the heights from the top down, with one gap taken off beforehand because each answer
// brings its own: two answers 100 high add 2 * 120 - 20 = 220. Positions count upwards from the
// content's foot, so they are set only once the content has its new height.
void QuestionCard::arrange() {
  const float answersDepth = margins_.abovePanel + panel_->height() + margins_.aboveAnswers;
  const float belowAnswers =
      std::max(margins_.belowAnswers + kBannerHeight, clearBelow_ + kBetweenAnswers);
  float total = answersDepth - kBetweenAnswers + belowAnswers;
  for (const Node* answer : opsi_) total += answer->height() + kBetweenAnswers;
  setContentSize({width(), std::floor(total)});

  const float middle = width() / 2;
  panel_->setPosition({middle, content()->height() - margins_.abovePanel});
  float top = content()->height() - answersDepth;
  for (Node* answer : opsi_) {
    answer->setPosition({middle, top - answer->height() / 2});
    top -= answer->height() + kBetweenAnswers;
  }
}

void QuestionCard::popInAnswers() {
  for (int place = 0; Node * answer : opsi_) popIn(answer, kPopTime + kListStagger * place++);
}

void QuestionCard::dismissAnswers() {
  shrinkAway(opsi_);
  mark_->run(scaleTo(0.125s, 0));
}

Rect QuestionCard::controlOnScreen() const {
  const Size size = control_->size();
  const Vec2 anchor = control_->anchor();
  const Rect full{control_->position() - Vec2{size.width * anchor.x, size.height * anchor.y}, size};
  return control_->parent()->toScreen()(full);
}

// The control needs its parent and its final place by now, since clearBelow_ is measured once,
// here. The pointer is kept, so the control has to stay alive for as long as verdicts are shown.
void QuestionCard::keepClearOf(Node& control) {
  control_ = &control;
  clearBelow_ = toScreen().inverse()(controlOnScreen()).top();
  const float before = content()->height();
  arrange();
  // The content grows at its foot: what the screen put into its margins keeps its place too.
  const float growth = content()->height() - before;
  // A child at y 700 in content that grows from 900 to 960 has to move to 760 to stay 200 below
  // the top. The panel and the answers are skipped, as arrange() has just placed them.
  for (const auto& child : content()->children()) {
    const bool arranged = child.get() == panel_ || std::ranges::count(opsi_, child.get()) > 0;
    if (!arranged) child->setPosition(child->position() + Vec2{0, growth});
  }
  jumpTo(0);
}

AnswerButton& QuestionCard::rightAnswer() const {
  return **std::ranges::find_if(opsi_, &AnswerButton::isRight);
}

void QuestionCard::enableAnswers(bool enabled) {
  for (AnswerButton* answer : opsi_) answer->setEnabled(enabled);
}

void QuestionCard::showVerdict(AnswerButton& answer, Action then, const AnswerButton* alsoWrong) {
  Audio& audio = runtime().audio();
  if (answer.isRight()) {
    audio.play("sound/ceting.mp3");
    answer.highlight(AnswerButton::Highlight::right);
  } else {
    audio.play("sound/tungg.mp3");
    audio.play("sound/salah.mp3");
  }
  mark_->setPicture(answer.isRight() ? kRightMark : kWrongMark);
  Rect marks = markBox(answer);
  float mostLift = liftBeside(answer);
  if (alsoWrong != nullptr) {
    marks = marks.united(markBox(*alsoWrong));
    mostLift = std::min(mostLift, liftBeside(*alsoWrong));
  }
  const Transform toContent = content()->toScreen().inverse();
  const auto lifted = [&](const AnswerButton& marked, float lift) {
    const Vec2 centre = content()->toScreen()(markBox(marked).centre());
    return toContent(centre + Vec2{0, lift});
  };
  const float lift = bringIntoView(content()->toScreen()(marks), mostLift);
  mark_->setPosition(lifted(answer, lift));
  if (alsoWrong != nullptr) markAlsoWrong(lifted(*alsoWrong, lift));
  // One run holds the flash, the way back and `then`, so showsVerdict() stays true through all
  // three, and endVerdict() has been called before the screen's action begins.
  mark_->run(flashVerdict(), call([this] { endVerdict(); }), std::move(then));
}

// An answer 200 high beside a mark 100 high leaves 50 above it; one shorter than the mark leaves
// 0. Subtracting two converted points gives that length on the screen without the scroll position.
float QuestionCard::liftBeside(const AnswerButton& answer) const {
  const float spare = (answer.height() - mark_->height()) / 2;
  return std::max(0.0F, content()->toScreen()(Vec2{0, spare}).y - content()->toScreen()(Vec2{}).y);
}

float QuestionCard::bringIntoView(const Rect& marks, float mostLift) {
  // On the screen, where the host's banner covers the foot and the header the top of the card.
  const float viewTop = toScreen()(Vec2{0, height()}).y;
  const float belowBanner = std::max(0.0F, kBannerHeight - marks.bottom());
  float underControl = 0;
  if (control_ != nullptr) {
    const Rect covered = controlOnScreen();
    const float clear = covered.top() + kBetweenAnswers;
    const bool across = marks.left() < covered.right() && covered.left() < marks.right();
    // Judged where the marks stand once clear of the banner, which may bring them under it.
    const float raisedTop = marks.top() + belowBanner;
    if (across && marks.bottom() + belowBanner < clear && covered.bottom() < raisedTop) {
      underControl = clear - marks.bottom();
    }
  }
  // The counter's top edge is the question's, whatever the panel's scale; how far it may rise
  // and still be seen.
  const float aboveIts = counter_->bounds().top() - panel_->height();
  const float questionTop = content()->toScreen()(panel_->position() + Vec2{0, aboveIts}).y;
  // The room is how far the card may rise before the question's top passes viewTop. If it has
  // passed already, there is no top left to keep in view, and farthest() takes the place of that
  // bound.
  const float room = questionTop <= viewTop ? viewTop - questionTop : farthest();

  // Beside a tall answer a mark may stand higher, as far as the question's top needs to stay.
  const auto liftFor = [&](float rise) { return std::clamp(rise - room, 0.0F, mostLift); };
  // Say the marks must rise 80 to clear the control and the room is 50. With a mostLift of 40, the
  // lift is 30 and the card glides the other 50. With a mostLift of 20, 60 would be left to glide,
  // more than the room, so the control steps aside and the banner alone decides.
  float lift = liftFor(std::max(underControl, belowBanner));
  if (underControl - lift > room) {
    // The question's top and the marks cannot both be seen above the control, which makes way.
    underControl = 0;
    lift = liftFor(belowBanner);
    controlStoodAside_ = true;
    control_->stopActions();
    control_->run(scaleTo(kStepAsideTime, 0));
  }
  const float rise = std::max(underControl, belowBanner) - lift;
  // The old offset is noted only when the card glides, so endVerdict() leaves a card that did not
  // move where it is.
  if (rise > 0) {
    beforeVerdict_ = offset();
    glideTo(offset() + rise);
  }
  return lift;
}

// Each exchange clears what it reads, so the next verdict starts without an old offset or a
// control still marked as aside.
void QuestionCard::endVerdict() {
  if (std::exchange(controlStoodAside_, false)) control_->run(grow());
  if (const auto before = std::exchange(beforeVerdict_, std::nullopt)) glideTo(*before);
}

void QuestionCard::showTop() {
  glideTo(0);
}

Rect QuestionCard::markBox(const AnswerButton& answer) const {
  const Size size = mark_->size();
  return {answer.position() + kMarkFromAnswer - size.centre(), size};
}

void QuestionCard::markAlsoWrong(Vec2 place) {
  content()
      ->add<Sprite>({.at = place, .scale = 0, .z = kMarkZ}, kWrongMark)
      ->run(flashVerdict(), removeSelf());
}

}  // namespace lumora
