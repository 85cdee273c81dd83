/*
 * Lays out the body of a history screen: a start button, a heading, and a scrolling list that
 * holds either cards or a line of text. The constructor builds the fixed parts, and the owner then
 * calls `showCards()` or `showEmptyText()`. Both note what they add in `fading_` or `cards_`, from
 * which `leave()` knows what to take away and how.
 */
#include "tryout/history_page.h"

#include "frame/motions.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

// From the top of the screen.
constexpr float kStartDepth = 205;
constexpr float kHeadingDepth = 365;
constexpr float kListDepth = 420;

constexpr Size kCard{700, 230};
constexpr float kCardGap = 20;
constexpr float kCardStep = kCard.height + kCardGap;
constexpr Vec2 kCardText{25, 115};
// Ends the text at 25 + 515 = 540, short of the button centred at 615.
constexpr float kCardTextWidth = 515;
constexpr Vec2 kViewButton{615, 115};

}  // namespace

HistoryPage::HistoryPage(std::string startTitle, Color ink, std::function<void()> mulaiClick)
    : Node(runtime().view().visibleSize()),
      ink_(ink),
      start_(add<Button>({.at = Vec2{width() / 2, height() - kStartDepth}},
                         ButtonLook{"ujian/b_btn.png", "ujian/b_btn2.png"}, std::move(mulaiClick))),
      list_(add<ScrollView>({.at = Vec2{0, kBannerHeight}},
                            Size{width(), height() - kListDepth - kBannerHeight})) {
  start_->setTitle(std::move(startTitle), kStartButtonText);
  popIn(start_);

  const Vec2 heading{width() / 2, height() - kHeadingDepth};
  fading_ = {add<Label>({.at = heading}, "Riwayat",
                        TextStyle{.font = kTitleFont, .size = 48, .color = ink_}),
             add<Sprite>({.at = heading}, "ujian/garis.png")};
  for (Node* node : fading_) appear(node);
}

void HistoryPage::showCards(const std::vector<std::string>& texts,
                            const std::function<void(int)>& lihatClick) {
  // One gap on top, and one below each card: three cards need 20 + 3 * 250 = 770. Their top edges
  // then lie at 750, 500 and 250, and the lowest card ends 20 above the bottom.
  list_->setContentSize({width(), kCardGap + kCardStep * static_cast<float>(texts.size())});
  float top = list_->content()->height() - kCardGap;
  // Runs backwards to put the newest on top. The index is signed because the loop ends at -1,
  // which an unsigned one could not reach.
  for (int record = static_cast<int>(texts.size()) - 1; record >= 0; --record) {
    auto* card = list_->content()->add<NineSlice>(
        {.at = Vec2{width() / 2, top}, .anchor = anchor::kTop}, "bermain/bx.png", kCard);
    card->add<Label>({.at = kCardText, .anchor = anchor::kLeft}, texts[record],
                     TextStyle{.font = kTitleFont, .size = 36, .color = kBlack})
        ->shrinkToWidth(kCardTextWidth);
    card->add<Button>({.at = kViewButton}, ButtonLook{"ujian/b_lihat.png"},
                      [lihatClick, record] { lihatClick(record); });
    popIn(card);
    cards_.push_back(card);
    top -= kCardStep;
  }
}

void HistoryPage::showEmptyText() {
  // Joins the heading in `fading_`, so that `leave()` fades it too.
  fading_.push_back(list_->content()->add<Label>(
      {.at = list_->size().centre()}, "Anda belum pernah mengikuti\nTry Out apapun",
      TextStyle{.font = kTitleFont, .size = 36, .color = ink_, .align = Align::centre}));
  appear(fading_.back());
}

void HistoryPage::leave(Action then) {
  // `then` hangs on the start button, which is there with or without cards; the rest leaves
  // alongside it.
  start_->run(shrink(), std::move(then));
  for (Node* node : fading_) node->run(fadeOut(kPopTime));
  shrinkAway(cards_);
}

}  // namespace lumora
