/*
 * Builds the review of a finished test from its result document. The constructor reads the
 * document once into a list of items, then adds the backdrop, the header with its badge of right
 * answers, and a scroll view with one card for an item. The cards hang in sections inside the
 * scrolled content, and their sizes are settled from the inside out, since positions are counted
 * down from a parent's top. Leaving shrinks the cards away before the next screen is made.
 */
#include "tryout/pembahasan.h"

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"
#include "tryout/leaving.h"
#include "tryout/review_card.h"

namespace lumora {
namespace {

constexpr Size kBadge{160, 70};
constexpr float kBadgeInset = 104;
constexpr float kBadgeTextWidth = 144;

constexpr float kAboveCards = 24;
constexpr float kUnderCard = 20;
constexpr float kBelowCards = 25;
/// A section that is out of view is passed over as one, so a long review scrolls like a short one.
constexpr std::size_t kCardsPerSection = 32;

// The gap is counted after the last child too: two cards of 300 and 400 with a gap of 20 come to
// 740.
float heightOfChildren(const Node& parent, float gap) {
  float total = 0;
  for (const auto& child : parent.children()) total += child->height() + gap;
  return total;
}

/// Hangs them one under the other, the first `depth` below the parent's top.
void stackChildren(const Node& parent, float depth, float gap) {
  // The height runs upwards from the parent's lower edge, so the parent must have its final size
  // before this is called. A child's position is taken as the middle of its top edge, which is why
  // the cards and sections are anchored there.
  for (const auto& child : parent.children()) {
    child->setPosition({parent.width() / 2, parent.height() - depth});
    depth += child->height() + gap;
  }
}

void logItem(const ResultItem& item) {
  struct Field {
    const char* found;
    const char* name;
    const std::string& text;
  };
  const Field fields[] = {{"soal", "soal", item.question},
                          {"soal img", "soal img", item.questionImage},
                          {"jwb benar", "jwb benar", item.right.text},
                          {"jwb benar img", "jwb benar img", item.right.image},
                          {"jawabanmu", "jwbmu", item.given.text},
                          {"jawabanmu img", "jwbmu_img", item.given.image}};
  for (const auto& [found, name, text] : fields) {
    if (text.empty()) continue;
    debugLog("ada %s: %s", found, text.c_str());
    debugLog("%s: %s", name, text.c_str());
  }
}

// An unreadable document gives a message and an empty list, so the screen is still built, with the
// badge "0/0" and no cards.
std::vector<ResultItem> itemsOf(const std::string& document) {
  if (auto items = HasilXml::readItems(document)) return std::move(*items);
  showMessage("xml can't be read", "error");
  debugLog("xml: %s", document.c_str());
  return {};
}

}  // namespace

void Pembahasan::readPicturesAhead(std::string xml_pembahasan) {
  // The closure takes the document over, so it does not depend on a string of the caller's.
  readPictureSizesAhead([document = std::move(xml_pembahasan)] {
    std::vector<std::string> pictures;
    // A document that cannot be read gives no pictures and, unlike the constructor, no message.
    for (const ResultItem& item :
         HasilXml::readItems(document).value_or(std::vector<ResultItem>{})) {
      // Names are added as they stand, so an item without pictures adds empty ones.
      pictures.insert(pictures.end(), {item.questionImage, item.right.image, item.given.image});
    }
    return pictures;
  });
}

ScenePtr Pembahasan::createScene(const std::string& xml_pembahasan, std::string plist_soal) {
  return std::make_unique<Pembahasan>(xml_pembahasan, std::move(plist_soal));
}

Pembahasan::Pembahasan(const std::string& xml_pembahasan, std::string plist_soal)
    : plist_soal_(std::move(plist_soal)) {
  AdmobHelper::setScreenName("[SCENE] Pembahasan");
  debugLog("XML: %s", xml_pembahasan.c_str());

  const std::vector<ResultItem> items = itemsOf(xml_pembahasan);
  add<Backdrop>({});
  addHeader(items);
  addCards(items);
}

void Pembahasan::addHeader(const std::vector<ResultItem>& items) {
  auto* header = add<Header>({}, [this] { homeClick(); });
  header->addTitle("Pembahasan");
  if (MyHelper::prevScene != kFromLevels) header->dropIn(0.3s);
  home_ = header->home();

  // Seven right answers out of ten show as "7/10"; a longer text is shrunk to stay inside the
  // badge.
  const auto right = std::ranges::count_if(items, &ResultItem::isRight);
  header
      ->add<NineSlice>({.at = Vec2{width() - kBadgeInset, kHeaderHeight / 2}, .tint = kWood},
                       "bermain/bx.png", kBadge)
      ->add<Label>({.at = kBadge.centre()},
                   std::to_string(right) + "/" + std::to_string(items.size()),
                   TextStyle{.font = kTitleFont, .size = 36})
      ->shrinkToWidth(kBadgeTextWidth);
}

void Pembahasan::addCards(const std::vector<ResultItem>& items) {
  const Rect area = areaUnderHeader();
  auto* list = add<ScrollView>({.at = area.origin}, area.size);
  Node* content = list->content();

  for (const ResultItem& item : items) {
    // A new section opens before cards 1, 33, 65 and so on: 70 cards make sections of 32, 32 and
    // 6.
    if (cards_.size() % kCardsPerSection == 0) {
      content->add<Node>({.anchor = anchor::kTop})->skipChildrenOutOfView();
    }
    logItem(item);
    const int number = static_cast<int>(cards_.size()) + 1;
    cards_.push_back(content->children().back()->add<ReviewCard>({}, number, item));
    popIn(cards_.back());
  }

  // Sections come before the content, whose height is the sum of theirs. The gap that ends a
  // section also separates its last card from the next section, so the sections themselves are
  // stacked without one.
  for (const auto& section : content->children()) {
    section->setSize({width(), heightOfChildren(*section, kUnderCard)});
    stackChildren(*section, 0, kUnderCard);
  }
  // The size is set before the stacking, which reads it. Under the last card remain its own gap of
  // 20 and the 25 of the list.
  list->setContentSize({width(), kAboveCards + heightOfChildren(*content, 0) + kBelowCards});
  stackChildren(*content, kAboveCards, 0);
}

void Pembahasan::homeClick() {
  if (!firstUseOf(home_)) return;
  // The packet's path is copied into the route, which therefore does not refer back to this
  // screen.
  const auto caller = [packet = plist_soal_] { return routes::testChoice(packet); };
  beginLeave();
  shrinkAway(cards_);
  run(wait(kPopTime), leaveTo(caller, kFromList));
}

}  // namespace lumora
