/*
 * Builds a scrolling grid of class buttons, plain at first and, after showWithProgress, with on
 * and off pictures and a badge of answered questions. Both ways add the buttons first and then
 * call arrange once, because the content's height and the last row's layout depend on the final
 * count. A button's position in buttons_ is also the class index that the click callback receives.
 */
#include "practice/class_list.h"

#include "frame/look.h"
#include "frame/motions.h"
#include "frame/picture_button.h"
#include "frame/progress_table.h"
#include "platform/core/log.h"

namespace lumora {
namespace {

constexpr int kColumns = 2;
constexpr float kColumnStep = 340;
constexpr float kFirstRowDepth = 207;
constexpr float kRowStep = 345;
/// Less than a row's step, so from some length on the list has to grow beyond this allowance.
constexpr float kHeightPerRow = 305;

constexpr Vec2 kBadgeFromTopLeft{122, 17};
constexpr TextStyle kBadgeText{.font = kTitleFont, .size = 36, .color = kBlack};
constexpr float kBadgeMargin = 12;

void addBadge(Button& button, int stage) {
  if (stage >= std::ssize(MyHelper::data_score)) debugLog("Error: %s", "no progress for the class");
  const Tally tally = tallyOfClass(MyHelper::data_score, stage);
  auto* badge = button.add<Sprite>({.at = Vec2{0, button.height()} + kBadgeFromTopLeft},
                                   "stage/box-atas.png");
  badge
      ->add<Label>({.at = badge->size().centre()},
                   MyHelper::ToString(tally.done) + "/" + MyHelper::ToString(tally.total),
                   kBadgeText)
      ->shrinkToWidth(badge->width() - 2 * kBadgeMargin);
}

}  // namespace

ClassList::ClassList(const Catalogue& catalogue, std::function<void(int)> buttonClick,
                     float coveredFoot)
    : ScrollView(areaUnderHeader().size),
      buttonClick_(std::move(buttonClick)),
      coveredFoot_(coveredFoot) {
  setPosition(areaUnderHeader().origin);
  for (const ClassEntry& entry : catalogue) addButton({entry.button});
  arrange();
}

void ClassList::showWithProgress(const Catalogue& catalogue) {
  // buttons_ points at these children without owning them, so the two are emptied together.
  content()->removeChildren();
  buttons_.clear();
  for (int stage = 0; const ClassEntry& entry : catalogue) {
    addButton({entry.buttonOn, entry.buttonOff});
    // Counts in step with the buttons, so that badge and click mean the same class.
    addBadge(*buttons_.back(), stage++);
  }
  arrange();
}

void ClassList::addButton(ButtonLook look) {
  // Taken before the push, so it is the new button's own index. Dividing by the columns gives
  // buttons 0 and 1 the same delay, and 2 and 3 the next.
  const int index = static_cast<int>(buttons_.size());
  buttons_.push_back(content()->add<PictureButton>(
      {}, std::move(look), [this, index] { buttonClick_(index); }, kClassPicturePlace));
  popIn(buttons_.back(), listDelay(index / kColumns));
}

void ClassList::arrange() {
  const int count = static_cast<int>(buttons_.size());
  const auto depthOf = [](int index) {
    const int row = index / kColumns;
    return kFirstRowDepth + kRowStep * static_cast<float>(row);
  };

  // Rounds up: 5 classes make (5 + 1) / 2 = 3 rows, and the allowance is 207 + 305 * 3 = 1122.
  const int rows = (count + kColumns - 1) / kColumns;
  float needed = kFirstRowDepth + kHeightPerRow * static_cast<float>(rows);
  for (int index = 0; index < count; ++index) {
    // Keeps the lowest button clear of the covered foot. With buttons 300 high and no foot, 5 rows
    // allow 1732, but the last row reaches 207 + 1380 + 150 = 1737, so the content grows.
    needed = std::max(needed, depthOf(index) + buttons_[index]->height() / 2 + coveredFoot_);
  }
  // Must precede the placing, which measures down from the content's top edge.
  setContentSize({width(), needed});

  for (int index = 0; index < count; ++index) {
    const int column = index % kColumns;
    // The last row may be short: index 4 of 5 starts its row, so 5 - 4 = 1 button is laid out
    // there.
    const int inRow = std::min(kColumns, count - (index - column));
    buttons_[index]->setPosition({width() / 2 + offsetInRow(column, inRow, kColumnStep),
                                  content()->height() - depthOf(index)});
  }
}

}  // namespace lumora
