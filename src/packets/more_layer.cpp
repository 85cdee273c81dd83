/*
 * Builds one page for a store category: a heading, then one card for each item. Positions are
 * taken from the top of the content, with y falling as the list goes down. Page, cards, icons and
 * marks come from StoreShelf's helpers.
 */
#include "packets/more_layer.h"

#include "packets/packet_look.h"

namespace lumora {
namespace {

// From the top left of the list's content.
constexpr Vec2 kMarker{25, -27};
constexpr Vec2 kTitle{45, -28};
constexpr float kFirstCardDepth = 170;
// The cards are 235 high, which leaves a gap of 10 between them.
constexpr float kCardPitch = 245;

constexpr Size kCard{735, 235};
constexpr Vec2 kIconCentre{85, 117.5F};
constexpr Size kIconFrame{135, 191};
constexpr Size kIcon{135, 190};
constexpr Vec2 kName{170, 183};
constexpr Vec2 kAuthor{170, 139};
constexpr Vec2 kVersion{170, 99};
// Text starts at 170, so it ends by 720 on a card 735 wide.
constexpr float kTextRoom = 550;
constexpr TextStyle kNameText{.font = kBoldFont, .size = 40, .color = kBlack};
constexpr TextStyle kDetailText{.font = kTextFont, .size = 32, .color = kBlack};
constexpr TextStyle kStateText{.font = kTextFont, .size = 25, .color = {227, 48, 40}};

}  // namespace

MoreLayer::MoreLayer(const StoreCategory& category, OnChoice onChoice)
    : StoreShelf(std::move(onChoice)) {
  const auto count = static_cast<float>(category.items.size());
  // Three items ask for 245 * 3 + 170 = 905. Their centres lie 170, 415 and 660 below the top, and
  // the last card ends at 777.5.
  Node* content = addPage(kCardPitch * count + kFirstCardDepth)->content();
  const Vec2 topLeft{0, content->height()};
  // The title's left margin of 45 is kept on the right as well.
  fitLine(addHeading(*content, topLeft + kMarker, topLeft + kTitle, category.name),
          width() - 2 * kTitle.x);

  Vec2 centre{width() / 2, content->height() - kFirstCardDepth};
  for (const StoreItem& item : category.items) {
    buildCard(*content, centre, item);
    centre.y -= kCardPitch;
  }
}

void MoreLayer::buildCard(Node& parent, Vec2 centre, const StoreItem& item) {
  StoreCard* card = addCard(parent, {.at = centre}, {"bermain/bx.png"}, item);
  card->sliceTo(kCard);
  addIconFrame(*card, kIconCentre, kIconFrame);
  card->addIcon(pictures(), kIconCentre, kIcon);

  const auto addLine = [card](Vec2 left, std::string text, const TextStyle& style) {
    fitLine(card->add<Label>({.at = left, .anchor = anchor::kLeft}, std::move(text), style),
            kTextRoom);
  };
  addLine(kName, item.name, kNameText);
  addLine(kAuthor, item.author, kDetailText);
  addLine(kVersion, "Versi: " + item.version, kDetailText);
  card->addMark(&kStateText);
}

}  // namespace lumora
