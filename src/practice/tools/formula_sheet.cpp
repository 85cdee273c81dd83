/*
 * Reads formula topics from a property list and shows the pictures of one topic at a time in a
 * scrolling list, with a row of topic buttons below it. The topics are read as a member
 * initialiser, so they are there when the constructor body lays out the buttons. Each button
 * passes its topic's index to tombolRumusClick, which empties the list and fills it again; the
 * constructor calls it once for the first topic.
 */
#include "practice/tools/formula_sheet.h"

#include "frame/data_error.h"
#include "frame/look.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace lumora {
namespace {

constexpr float kButtonsTop = 282;
// Ties the limit in the header to the list's real size on the portrait design: a change to
// kButtonsTop or the header's height stops the build until the limit is changed too.
static_assert(kFormulaPicturePlace ==
              Size{kPortraitDesign.width, kPortraitDesign.height - kHeaderHeight - kButtonsTop});
constexpr float kButtonHeight = 72;
constexpr float kButtonMargin = 1;
constexpr float kBelowLastPicture = 72;
constexpr float kPictureGap = 10;
constexpr TextStyle kCaption{.font = kTitleFont, .size = 24};

}  // namespace

std::vector<FormulaTopic> readFormulaTopics(const Variant& root,
                                            const std::function<void(const DataError&)>& onFlaw) {
  std::vector<FormulaTopic> topics;
  if (!root.isList()) onFlaw(DataError(kFormulaFile, "the list of topics"));
  for (const Variant& entry : root.asList()) {
    try {
      FormulaTopic topic{requireText(entry, "nama", kFormulaFile), {}};
      for (const Variant& picture : requireList(entry, "gambar", kFormulaFile)) {
        topic.pictures.push_back(picture.asString());
      }
      // Reached once the name and the whole picture list have been read, so a flawed entry leaves
      // no half-filled topic. If the second of three entries lacks "gambar", the result holds two
      // topics and onFlaw is called once.
      topics.push_back(std::move(topic));
    } catch (const DataError& error) {
      onFlaw(error);
    }
  }
  return topics;
}

std::vector<FormulaTopic> FormulaSheet::readTopics() {
  const auto root = runtime().files().propertyList(kFormulaFile);
  if (!root) return {};
  return readFormulaTopics(*root,
                           [](const DataError& error) { debugLog("bad data: %s", error.what()); });
}

FormulaSheet::FormulaSheet(Size size)
    : ColorLayer(kWhite, size),
      list_(add<ScrollView>({.at = Vec2{0, kButtonsTop}},
                            Size{size.width, size.height - kHeaderHeight - kButtonsTop})) {
  // Without topics there is no width to share out and no topic 0 to show.
  if (topics_.empty()) return;

  // Four topics on a width of 768 get 192 each: the buttons are 190 wide and start at 1, 193, 385
  // and 577.
  const float share = width() / static_cast<float>(topics_.size());
  for (std::size_t topic = 0; topic < topics_.size(); ++topic) {
    // The chosen topic is marked by being disabled.
    auto* button =
        add<Button>({.at = Vec2{kButtonMargin + share * static_cast<float>(topic), kButtonsTop},
                     .anchor = anchor::kTopLeft},
                    ButtonLook{"rumus/btn1.png", "rumus/btn2.png", "rumus/btn2.png"},
                    [this, topic] { tombolRumusClick(topic); });
    button->sliceTo({share - 2 * kButtonMargin, kButtonHeight});
    button->setTitle(topics_[topic].name, kCaption)->shrinkToWidth(button->width());
    buttons_.push_back(button);
  }
  tombolRumusClick(0);
}

void FormulaSheet::tombolRumusClick(std::size_t topic) {
  for (Node* button : buttons_) button->setEnabled(button != buttons_[topic]);

  list_->content()->removeChildren();
  float y = kBelowLastPicture;
  const std::vector<std::string>& pictures = topics_[topic].pictures;
  // Built from the bottom up, hence the reversed order. Two pictures, 300 and then 200 high, put
  // the second at 72 and the first at 72 + 200 + 10 = 282, and the content becomes 592 high. A
  // picture that can't be loaded leaves y alone, so it makes no gap.
  for (const std::string& picture : std::vector(pictures.rbegin(), pictures.rend())) {
    if (!canLoadPicture(picture)) continue;
    const Placement place{.at = Vec2{width() / 2, y}, .anchor = anchor::kBottom};
    y +=
        addPicture(*list_->content(), place, picture, kFormulaPicturePlace)->height() + kPictureGap;
  }
  list_->setContentSize({width(), y});
  list_->jumpTo(0);
}

}  // namespace lumora
