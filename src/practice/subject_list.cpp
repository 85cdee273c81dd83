/*
 * Fills a scrolling area with one button per subject, first subject at the top. The constructor
 * sizes the content from the number of subjects, then places, labels and animates each row and
 * keeps it for the owner of the list. A click reports the row's index in the vector that was
 * passed in.
 */
#include "practice/subject_list.h"

#include "frame/look.h"
#include "frame/motions.h"
#include "frame/my_helper.h"

namespace lumora {
namespace {

constexpr float kFirstRowDepth = 86;
constexpr float kRowStep = 130;
constexpr float kMargins = 42;

// In a button, from its top left.
constexpr Vec2 kName{328, 39};
constexpr Vec2 kNumber{660, 39};
constexpr float kNameWidth = 420;
constexpr float kNumberWidth = 90;
constexpr float kIconJut = 20;
constexpr float kIconScale = 0.8F;

void label(Button& row, const LevelEntry& subject, int number) {
  auto* icon =
      addPicture(row, {.scale = kIconScale, .name = "icon"}, subject.icon, kLevelIconPlace);
  // Depends on the icon's own width, so it is set once the picture has been added.
  icon->setPosition({icon->width() / 2 - kIconJut, row.height() / 2});
  row.add<Label>({.at = MyHelper::ToNormal(kName, row.size())}, subject.subject,
                 TextStyle{.font = kTitleFont, .size = 40})
      ->shrinkToWidth(kNameWidth);
  row.add<Label>({.at = MyHelper::ToNormal(kNumber, row.size())}, MyHelper::ToString(number),
                 TextStyle{.font = kTitleFont, .size = 40, .color = kBlack})
      ->shrinkToWidth(kNumberWidth);
}

}  // namespace

SubjectList::SubjectList(float foot, const std::vector<LevelEntry>& subjects,
                         const std::function<int(int)>& numberOf,
                         const std::function<void(int)>& buttonClick)
    : ScrollView(areaUnderHeader(foot).size) {
  setPosition(areaUnderHeader(foot).origin);
  // Must precede the rows, which are placed from the content's height. Three subjects need 130 * 3
  // + 42 = 432.
  setContentSize({width(), kRowStep * static_cast<float>(subjects.size()) + kMargins});

  for (int index = 0; index < std::ssize(subjects); ++index) {
    // Measured down from the top: in a content 432 high, three rows lie at 346, 216 and 86, as far
    // from the bottom as from the top.
    const float depth = kFirstRowDepth + kRowStep * static_cast<float>(index);
    auto* row = content()->add<Button>({.at = Vec2{width() / 2, content()->height() - depth}},
                                       ButtonLook{"level/b_kelas.png", "level/b_kelas2.png"},
                                       [buttonClick, index] { buttonClick(index); });
    // The number is asked for once, while the row is built, and does not follow later changes.
    label(*row, subjects[index], numberOf(index));
    popIn(row, listDelay(index));
    buttons_.push_back(row);
  }
}

}  // namespace lumora
