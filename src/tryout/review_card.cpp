/*
 * Lays out one review card from top to bottom while its height is still unknown. A running depth
 * goes through the question and the answers, each part starting where the last one ended, and the
 * box is cut to the final depth at the end. The parts hang at negative heights from a node that is
 * then moved to the card's top edge.
 */
#include "tryout/review_card.h"

#include "frame/look.h"
#include "frame/my_helper.h"
#include "platform/core/log.h"
#include "platform/scene/color_layer.h"
#include "platform/text/label.h"

namespace lumora {
namespace {

constexpr const char* kBox = "bermain/bx.png";
constexpr float kWidth = 720;
constexpr float kPadding = 20;
constexpr float kUnderPicture = 10;

constexpr float kQuestionLeft = 115;
constexpr TextStyle kQuestionText{
    .font = kTitleFont, .size = 36, .color = kBlack, .wrapWidth = 580};
// The disc reaches from 16 to 96 across, which keeps it clear of the question text at 115.
constexpr Size kDisc{80, 80};
constexpr float kDiscX = 56;
constexpr float kNumberWidth = 68;
constexpr Color kGreen{11, 191, 31};

constexpr float kAnswerLeft = 25;
constexpr Size kRule{670, 4};
// From the lower edge of the part above.
constexpr float kRuleDepth = 20;
constexpr float kHeadingDepth = 50;
constexpr float kAnswerDepth = 75;
constexpr float kSlackPerAnswer = 5;

constexpr Color kRightHeading{13, 189, 46};
constexpr Color kWrongHeading{255, 0, 0};
constexpr float kAnswerWidth = 660;
/// The last answer of a card shares its lines with the mark.
constexpr float kWidthBesideMark = 575;
constexpr float kMarkInset = 65;

}  // namespace

// The box starts without a height; the real one is set once the parts have been measured.
ReviewCard::ReviewCard(int number, const ResultItem& item)
    : NineSlice(kBox, {kWidth, 0}), parts_(add<Node>({})) {
  const bool right = item.isRight();
  float depth = addQuestion(number, item, kPadding);
  if (!item.right.image.empty()) debugLog("jawaban_benar_img: %s", item.right.image.c_str());
  // The last answer gets the narrower width: the right one when it stands alone, otherwise the
  // pupil's. From 25 it then ends at 600 at most, left of the mark centred at 655.
  depth = addAnswer("Jawaban Benar:", kRightHeading, item.right,
                    right ? kWidthBesideMark : kAnswerWidth, depth);
  if (!right) depth = addAnswer("Jawabanmu:", kWrongHeading, item.given, kWidthBesideMark, depth);

  // With the last answer ending at 400, a rightly answered card is 425 high and a wrongly answered
  // one 430.
  sliceTo({kWidth, depth + kSlackPerAnswer * (right ? 1.0F : 2.0F) + kPadding});
  setAnchor(anchor::kTop);
  // This has to follow the slicing, as the height it uses is set there.
  parts_->setPosition({0, height()});
  add<Sprite>({.at = Vec2{kWidth - kMarkInset, kMarkInset}},
              right ? "bermain/j_true.png" : "bermain/j_false.png");
}

float ReviewCard::addQuestion(int number, const ResultItem& item, float depth) {
  std::string text = item.question;
  // A second line makes room for the number beside it.
  if (!text.empty() && Label::measure(text, kQuestionText).height < kDisc.height) text += "\n ";
  if (!item.questionImage.empty()) debugLog("gambar: %s", item.questionImage.c_str());
  // The question takes at least the height of the disc: from a depth of 20 it ends at 100 or
  // lower.
  const float bottom =
      std::max(addBlock({text, item.questionImage}, kQuestionText, kQuestionLeft, depth),
               depth + kDisc.height);

  parts_->add<ColorLayer>({.at = Vec2{kAnswerLeft, -bottom - kRuleDepth}}, kGreen, kRule);
  // The disc is centred on the question's height: between 20 and 220 it sits at 120 below the top.
  auto* disc = parts_->add<NineSlice>({.at = Vec2{kDiscX, -(depth + bottom) / 2}, .tint = kGreen},
                                      kBox, kDisc);
  disc->add<Label>({.at = kDisc.centre()}, MyHelper::ToString(number),
                   TextStyle{.font = kTitleFont, .size = 48})
      ->shrinkToWidth(kNumberWidth);
  // The rule is not counted in this depth. It lies 20 below it, above the heading that addAnswer()
  // puts at 50.
  return bottom;
}

float ReviewCard::addAnswer(const char* heading, Color color, const Answer& answer, float width,
                            float depth) {
  parts_->add<Label>({.at = Vec2{kAnswerLeft, -depth - kHeadingDepth}, .anchor = anchor::kLeft},
                     heading, TextStyle{.font = kTitleFont, .size = 36, .color = color});
  return addBlock(answer, {.font = kTitleFont, .size = 30, .color = kBlack, .wrapWidth = width},
                  kAnswerLeft, depth + kAnswerDepth);
}

float ReviewCard::addBlock(const Answer& content, const TextStyle& style, float left, float depth) {
  // Reads `depth` anew at each call, so the text lands under the picture once that has been added.
  const auto here = [&] { return Placement{.at = Vec2{left, -depth}, .anchor = anchor::kTopLeft}; };
  if (!content.image.empty()) {
    auto* picture = addPicture(*parts_, here(), content.image);
    // Shrinking comes before the height is read, so that the depth grows by the picture's shown
    // size. The gap of 10 is added only if text follows, and content with neither leaves the depth
    // unchanged.
    picture->shrinkToWidth(style.wrapWidth);
    depth += picture->bounds().size.height + (content.text.empty() ? 0 : kUnderPicture);
  }
  if (!content.text.empty()) depth += parts_->add<Label>(here(), content.text, style)->height();
  return depth;
}

}  // namespace lumora
