/*
 * Draws a keypad and two text lines, and passes each tapped key to a Calculator by its label. The
 * two lines hang from the top right corner, while the keys are placed from the bottom left. The
 * Calculator holds the whole state of the sum; the labels are copies that buttonClick refreshes
 * after a tap.
 */
#include "practice/tools/calculator_pad.h"

#include <array>

#include "frame/look.h"
#include "frame/my_helper.h"
#include "platform/audio/audio.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"

namespace lumora {
namespace {

// Laid out row by row, so the order here is the layout on the screen. The last row is one key
// short, and "=" takes its x from kEqualsX and not from its column.
constexpr std::array<std::string_view, 19> kKeys{"C", "+/-", "DEL", "/",  //
                                                 "7", "8",   "9",   "x",  //
                                                 "4", "5",   "6",   "-",  //
                                                 "1", "2",   "3",   "+",  //
                                                 "0", ".",   "="};
constexpr std::size_t kColumns = 4;
constexpr Vec2 kFirstKey{95, 797};
constexpr Vec2 kKeyPitch{192, -132};
// Within a point of the middle between the third column, at 95 + 2 * 192 = 479, and the fourth, at
// 671.
constexpr float kEqualsX = 576;
constexpr float kKeypadBottom = 204;
constexpr float kKeypadTop = 865;

// From the top right.
constexpr Vec2 kHistory{-20, -180};
constexpr Vec2 kDisplay{-20, -310};
/// A long history ends here, short of the close button.
constexpr float kHistoryLeft = 115;

constexpr Color kPaper{247, 247, 247};
constexpr Color kKeyGaps{217, 217, 217};
constexpr TextStyle kBlackText{.font = kTitleFont, .size = 60, .color = kBlack};
constexpr TextStyle kWhiteText{.font = kTitleFont, .size = 60};
constexpr TextStyle kDisplayText{.font = kTitleFont, .size = 100, .color = {239, 130, 13}};

}  // namespace

CalculatorPad::CalculatorPad(Size size) : ColorLayer(kPaper, size) {
  // A long expression runs out to the left, where the question is while the panel is away.
  clipChildren();
  const Vec2 topRight{width(), height()};
  history_ = add<Label>({.at = topRight + kHistory, .anchor = anchor::kRight}, "", kBlackText);
  // Added after the history label so that it covers the label's left end: the label is anchored on
  // its right and grows towards this strip.
  add<ColorLayer>({.at = Vec2{0, history_->position().y}, .anchor = anchor::kLeft}, kPaper,
                  Size{kHistoryLeft, history_->height()});
  display_ = add<Label>({.at = topRight + kDisplay, .anchor = anchor::kRight, .name = "display"},
                        calculator_.display(), kDisplayText);
  addKeys();
}

void CalculatorPad::addKeys() {
  add<ColorLayer>({.at = Vec2{0, kKeypadBottom}}, kKeyGaps,
                  Size{width(), kKeypadTop - kKeypadBottom});
  for (std::size_t index = 0; index < kKeys.size(); ++index) {
    // The button's callback keeps this view after the loop has ended, which holds because the keys
    // are string literals.
    const std::string_view key = kKeys[index];
    const auto column = static_cast<float>(index % kColumns);
    const std::size_t row = index / kColumns;
    const bool equals = key == "=";
    // "5" has index 9, so column 1 and row 2: x is 95 + 192 = 287, plus AddX, and y is 797 - 2 *
    // 132 = 533.
    const Vec2 place{MyHelper::AddX + (equals ? kEqualsX : kFirstKey.x + kKeyPitch.x * column),
                     kFirstKey.y + kKeyPitch.y * static_cast<float>(row)};
    const std::string picture = equals ? "bermain/b_angkasama" : "bermain/b_angkaKalkulator";

    // The gaps between the keys are what this scale leaves uncovered.
    auto* button = add<Button>({.at = place, .scale = 0.99F, .name = std::string(key)},
                               ButtonLook{picture + ".png", picture + "2.png"},
                               [this, key] { buttonClick(key); });
    button->setTitle(std::string(key), equals ? kWhiteText : kBlackText);
    // The last column holds "/", "x", "-" and "+". "=" has index 18, so it counts as the third
    // column and gets no tint.
    if (index % kColumns == kColumns - 1) button->setTint(kPaper);
  }
}

void CalculatorPad::buttonClick(std::string_view key) {
  runtime().audio().play("sound/click.mp3");
  calculator_.press(key);
  history_->setText(calculator_.history());
  display_->setText(calculator_.display());
}

}  // namespace lumora
