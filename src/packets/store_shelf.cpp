#include "packets/store_shelf.h"

#include "frame/sounds.h"
#include "packets/packet_look.h"
#include "platform/core/log.h"
#include "platform/runtime.h"
#include "platform/scene/view.h"

namespace lumora {
namespace {

constexpr Color kPage{235, 235, 235};
constexpr Color kIconFrame{240, 240, 240};
constexpr Size kMarker{15, 35};
constexpr TextStyle kHeading{.font = kBoldFont, .size = 40, .color = kBlack};

/// From the card's right and bottom edges.
constexpr float kMarkInset = 25;
constexpr Vec2 kStateFromMark{-32, 0};
constexpr float kFreshStateSize = 20;

/// The most points that the store shows an icon in: on the store front's cards, a little more
/// than in the popup.
constexpr Size kLargestIcon{240, 340};

}  // namespace

void StillTapButton::onTouch(const Touch& touch) {
  Touch judged = touch;
  if (hasWandered(touch)) judged.phase = TouchPhase::cancelled;
  Button::onTouch(judged);
}

StoreCard::StoreCard(ButtonLook look, StoreItem item)
    : StillTapButton(std::move(look)), item_(std::move(item)) {
  setName(StoreItemJson(item_));
}

StoreIcon* StoreCard::addIcon(StorePictures& pictures, Vec2 centre, Size size) {
  return icon_ = add<StoreIcon>({.at = centre}, pictures, item_.icon, size);
}

void StoreCard::addMark(const TextStyle* stateStyle) {
  mark_ = add<Node>({.at = Vec2{width() - kMarkInset, kMarkInset}});
  mark_->add<Sprite>({}, "paketsoal/centang.png");
  if (stateStyle != nullptr) {
    state_ = mark_->add<Label>({.at = kStateFromMark, .anchor = anchor::kRight}, "", *stateStyle);
  }
  showMark();
}

void StoreCard::markInstalled() {
  debugLog("hasDownloaded");
  debugLog("%s", name().c_str());
  item_.markCurrent();
  setName(StoreItemJson(item_));
  if (state_ != nullptr) {
    TextStyle style = state_->style();
    style.size = kFreshStateSize;
    state_->setStyle(style);
  }
  if (mark_ != nullptr) showMark();
}

void StoreCard::showMark() {
  mark_->setVisible(item_.installed);
  if (state_ != nullptr && item_.installed) {
    state_->setText(item_.needsUpdate ? "UPDATE" : "TERPASANG");
  }
}

StoreShelf::StoreShelf(OnChoice onChoice)
    : ColorLayer(kPage, runtime().view().visibleSize()),
      onChoice_(std::move(onChoice)),
      pictures_(kLargestIcon) {}

void StoreShelf::HasDownloadedItem(const std::string& location) {
  for (StoreCard* card : cards_) {
    if (card->item().location == location) card->markInstalled();
  }
}

ScrollView* StoreShelf::addPage(float contentHeight) {
  auto* page = add<ScrollView>({.at = areaUnderHeader().origin}, areaUnderHeader().size);
  page->setContentSize({width(), contentHeight});
  page->setTapTolerance(StillTapButton::kTolerance);
  return page;
}

StoreCard* StoreShelf::addCard(Node& parent, const Placement& placement, ButtonLook look,
                               StoreItem item) {
  auto* card = parent.add<StoreCard>(placement, std::move(look), std::move(item));
  card->setOnClick([this, card] { buttonClick(*card); });
  cards_.push_back(card);
  return card;
}

Label* StoreShelf::addHeading(Node& parent, Vec2 marker, Vec2 left, std::string name) {
  parent.add<NineSlice>({.at = marker, .tint = kStoreRed}, "dot.png", kMarker);
  return parent.add<Label>({.at = left, .anchor = anchor::kLeft}, std::move(name), kHeading);
}

void StoreShelf::addIconFrame(Node& card, Vec2 centre, Size size) {
  card.add<NineSlice>({.at = centre, .tint = kIconFrame}, "bermain/bx.png", size);
}

void StoreShelf::buttonClick(const StoreCard& card) {
  playTap();
  debugLog("%s", card.name().c_str());
  onChoice_(card.item(), card.icon());
  EnableAllButton(false);
}

}  // namespace lumora
