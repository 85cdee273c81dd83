/*
 * Fetches the store's list over HTTP, then builds a scrolling page from it: an optional banner and
 * one sideways list of cards per category. If the request or the parsing fails, a text and a retry
 * button appear instead. While the page is built, `rows_` is filled from top to bottom, and the
 * see-all buttons later find their row by its index there. Touch handling relies on `page_`: no
 * drag is taken over before it is set, and after that each move goes to the page or to one row's
 * list.
 */
#include "packets/store_layer.h"

#include <limits>

#include "frame/addresses.h"
#include "frame/routes.h"
#include "frame/screen.h"
#include "frame/sounds.h"
#include "packets/packet_look.h"
#include "packets/packet_registry.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"

namespace lumora {
namespace {

constexpr float kRowGap = 10;
/// The tap tolerance of a list that is not to take a drag by itself.
constexpr float kEndless = std::numeric_limits<float>::infinity();

// From the middle of the screen.
constexpr Vec2 kSpinner{0, 55};
constexpr Vec2 kFailure{0, 50};
constexpr Vec2 kRetry{0, -69};
constexpr Size kRetrySize{256, 76};
constexpr TextStyle kFailureText{
    .font = kTextFont, .size = 36, .color = kBlack, .wrapWidth = 640, .align = Align::centre};

namespace banner {
constexpr float kHeight = 378;
constexpr float kBandHeight = 120;
constexpr float kBandOpacity = 100;
constexpr float kLineGap = 5;
constexpr float kTextMargin = 20;
constexpr Color kBottom{166, 166, 166};
constexpr const char* kPlate = "bermain/b_angkaKalkulator.png";
constexpr TextStyle kTitle{.font = kTextFont, .size = 40};
constexpr TextStyle kAuthor{.font = kTextFont, .size = 30};
}  // namespace banner

namespace category {
constexpr float kHeight = 585;
constexpr Vec2 kMarker{30, 563};
constexpr Vec2 kTitle{45, 559};
constexpr Vec2 kSeeAllFromRight{-130, 561};
// Row coordinates count upwards from the lower edge, so the list, 518 high, starts at 521 - 518 =
// 3.
constexpr float kListTop = 521;
// The first card's centre: half a card, 134, and 20 free at the left.
constexpr float kFirstCard = 154;
// A card's width, 268, and a gap of 10.
constexpr float kCardPitch = 278;
constexpr float kMargins = 40;
}  // namespace category

namespace card {
constexpr Size kSize{268, 518};
constexpr Size kIcon{240, 340};
constexpr Vec2 kIconCentre{134, 334};
// The left edge matches the icon's, 134 - 120 = 14. The top lies 11 below the icon's lower edge,
// 334 - 170 = 164.
constexpr Vec2 kName{14, 153};
constexpr float kLineGap = 5;
// Two lines of the icon's width end to end, 480, as the room that names and authors are shortened
// to.
constexpr int kTwoLines = 2 * static_cast<int>(kIcon.width);
constexpr TextStyle kNameText{
    .font = kBoldFont, .size = 30, .color = kBlack, .wrapWidth = kIcon.width};
constexpr TextStyle kAuthorText{
    .font = kTextFont, .size = 24, .color = kBlack, .wrapWidth = kIcon.width};
}  // namespace card

void logCategory(const StoreCategory& chosen) {
  debugLog("name: %s", chosen.name.c_str());
  for (int index = 0; const StoreItem& item : chosen.items) {
    debugLog("location: %s", item.location.c_str());
    debugLog("nama: %s", item.name.c_str());
    debugLog("penulis: %s", item.author.c_str());
    debugLog("version: %s", item.version.c_str());
    debugLog("icon: %s", item.icon.c_str());
    if (item.installed) debugLog("installed");
    if (item.needsUpdate) debugLog("need update");
    debugLog("push item ke-%i, ke vector", index++);
  }
  debugLog("masukin ke map");
}

}  // namespace

// Asks the cards at each call instead of keeping the parsed category, so a change to a card's item
// since the page was built is included.
StoreCategory StoreLayer::Row::category() const {
  StoreCategory current{name, {}};
  for (const StoreCard* card : cards) current.items.push_back(card->item());
  return current;
}

StoreLayer::StoreLayer(OnChoice onChoice, OnCategory onCategory)
    : StoreShelf(std::move(onChoice)),
      onCategory_(std::move(onCategory)),
      spinner_(add<Sprite>({.at = size().centre() + kSpinner, .scale = 0.5F, .tint = kStoreRed},
                           "paketsoal/loading.png")) {
  debugLog("draw rect");
  spinner_->run(forever(rotateBy(1s, 180)));
  runtime().http().send(owner(), {urlOf(addresses().store, kStoreListFile), {kJsonContentType}},
                        [this](const HttpResponse& response) { onHttpRequestCompleted(response); });
  debugLog("send request store");
}

// Runs once for a layer, as a retry goes through the route again. Nothing reads `spinner_` after
// its removal here.
void StoreLayer::onHttpRequestCompleted(const HttpResponse& response) {
  debugLog("%i", response.status);
  spinner_->removeFromParent();
  if (!response.ok()) return showFailure();

  debugLog("sukses");
  // The temporary registry lives until this statement ends. That is enough, because the parsed
  // list holds its own strings and flags and no reference to the registry.
  const auto list = parseStoreList(response.body, PacketRegistry(runtime().settings()));
  // A list without categories still counts as a list and gives a page; only an unreadable one
  // shows the failure.
  list ? buildPage(*list) : showFailure();
}

void StoreLayer::showFailure() {
  add<Label>({.at = size().centre() + kFailure},
             "Gagal mengunduh data paket soal. Pastikan WiFi atau data seluler anda menyala, lalu "
             "coba kembali.",
             kFailureText);
  auto* button = add<Button>(
      {.at = size().centre() + kRetry},
      ButtonLook{.normal = "paketsoal/bt1.png", .disabled = "paketsoal/bt2.png"}, retry);
  button->sliceTo(kRetrySize);
  button->setTitle("Coba Lagi", {.font = kBoldFont, .size = 36});
}

void StoreLayer::retry() {
  goTo(routes::packetStore);
}

void StoreLayer::moreClick(size_t row) {
  debugLog("Mulai moreclick");
  playTap();
  debugLog("%s", rows_[row].seeAll->name().c_str());
  debugLog("berhasil parsing");
  // A fresh copy, local to this call: `onCategory_` gets a reference that ends with it and must
  // copy what it wants to keep.
  const StoreCategory chosen = rows_[row].category();
  logCategory(chosen);
  onCategory_(chosen);
  debugLog("habis showmore");
}

void StoreLayer::HasDownloadedItem(const std::string& location) {
  // The base goes first, because the names below are rebuilt from the cards and must pick up what
  // it changes in them.
  StoreShelf::HasDownloadedItem(location);
  debugLog("setname more");
  // Every row is renamed, since the list may place one packet in several categories.
  for (const Row& row : rows_) {
    debugLog("current: %s", row.seeAll->name().c_str());
    row.seeAll->setName(StoreCategoryJson(row.category()));
  }
}

bool StoreLayer::takesOver(const Touch& touch) {
  // The null test also guards the touch handlers below, which use `page_` unchecked.
  return page_ != nullptr && StillTapButton::hasWandered(touch);
}

void StoreLayer::onTouch(const Touch& touch) {
  touch.phase == TouchPhase::moved ? onListTouchMoved(touch) : onListTouchEnded(touch);
}

// Decides anew at each move, so one drag can pass from a row to the page. A move of (6, -4) goes
// to the row under the finger and (3, -8) to the page; a tie such as (5, 5) counts as sideways. A
// sideways move outside the rows falls back to the page.
void StoreLayer::onListTouchMoved(const Touch& touch) {
  const Vec2 move = touch.location - touch.previous;
  debugLog("angle: %f", std::atan2(move.y, move.x) / toRadians(1));
  const bool steep = std::abs(move.y) > std::abs(move.x);
  ScrollView* row = steep ? nullptr : rowListAt(touch.location);
  debugLog("%s", row != nullptr ? "scroll list enabled" : "scroll enabled up");

  ScrollView* list = row != nullptr ? row : page_;
  // The lists have an endless tap tolerance and would not take the drag themselves. The grab is
  // repeated at each move because the target may have changed since the last one.
  list->grab(touch.finger);
  list->onTouch(touch);
}

// The end goes to the page and to all rows, because one drag may have moved several of them and no
// record is kept of which.
void StoreLayer::onListTouchEnded(const Touch& touch) {
  page_->onTouch(touch);
  for (const Row& row : rows_) row.list->onTouch(touch);
}

ScrollView* StoreLayer::rowListAt(Vec2 point) const {
  for (const Row& row : rows_) {
    // The box is converted at each call, as the row's place on the screen shifts when the page
    // scrolls.
    if (row.list->toScreen()(row.list->box()).contains(point)) return row.list;
  }
  return nullptr;
}

void StoreLayer::buildPage(const StoreList& list) {
  const auto categories = static_cast<float>(list.categories.size());
  // With a banner and two categories the height is 378 + 2 * 595 = 1568, which the rows and the
  // gaps between them fill exactly. Without a banner, the gap after the last row is left over at
  // the bottom.
  page_ =
      addPage((list.spotlight ? banner::kHeight : 0) + categories * (category::kHeight + kRowGap));
  page_->setTapTolerance(kEndless);
  Node* content = page_->content();

  float top = content->height();
  // Hands out rows from the top down. A row is placed by its lower edge, so its height is taken
  // off `top` first, and the gap only afterwards.
  const auto nextRow = [&](float rowHeight) -> Node& {
    Node* row = content->add<Node>({.at = Vec2{0, top - rowHeight}}, Size{width(), rowHeight});
    top -= rowHeight + kRowGap;
    return *row;
  };
  if (list.spotlight) buildBanner(nextRow(banner::kHeight), *list.spotlight);
  for (const StoreCategory& each : list.categories) buildRow(nextRow(category::kHeight), each);
}

void StoreLayer::buildBanner(Node& row, const StoreList::Spotlight& spotlight) {
  using namespace banner;
  row.add<ColorLayer>({}, kWhite, row.size())->setBottomColor(kBottom);

  // The button is never seen; it holds the icon for the popup.
  StoreCard* button =
      addCard(row, {.at = row.size().centre(), .opacity = 0}, {kPlate}, spotlight.item);
  button->stretchTo(row.size());
  button->fadeChildrenToo();
  // Asked for at once, since a `StoreIcon` otherwise waits for its first draw and this button is
  // transparent.
  button->addIcon(pictures(), {}, card::kIcon)->load();

  debugLog("banner spotlight: %s", spotlight.picture.c_str());
  row.add<StoreIcon>({.at = row.size().centre()}, pictures(), spotlight.picture, row.size(),
                     StoreIcon::kBanner);

  auto* band = row.add<Sprite>(
      {.anchor = anchor::kBottomLeft, .opacity = kBandOpacity, .tint = kBlack, .z = 1}, kPlate);
  band->stretchTo({width(), kBandHeight});
  auto* title = row.add<Label>({.z = 1}, spotlight.item.name, kTitle);
  auto* author = row.add<Label>({.z = 1}, spotlight.item.author, kAuthor);
  const Vec2 middle{width() / 2, band->height() / 2};
  // Each label is moved by half the other's height, which centres the pair as a block on the band.
  // With heights 48 and 36 the centres are at +23 and -29, so the block spans 47 to -47 with 10
  // between the labels.
  title->setPosition(middle + Vec2{0, kLineGap + author->height() / 2});
  author->setPosition(middle - Vec2{0, kLineGap + title->height() / 2});
  for (Label* label : {title, author}) fitLine(label, width() - 2 * kTextMargin);
}

void StoreLayer::buildRow(Node& row, const StoreCategory& shown) {
  using namespace category;
  // This reference holds only until the next `emplace_back`, which may move the rows. The button's
  // callback therefore captures the index.
  Row& added = rows_.emplace_back(Row{shown.name});
  added.seeAll = row.add<StillTapButton>(
      {.at = Vec2{width(), 0} + kSeeAllFromRight, .name = StoreCategoryJson(shown)},
      ButtonLook{"paketsoal/lihat_semua.png"},
      [this, index = rows_.size() - 1] { moreClick(index); });
  debugLog("%s", added.seeAll->name().c_str());
  // The heading may use the space up to the see-all button, so that button has to exist first.
  fitLine(addHeading(row, kMarker, kTitle, shown.name),
          added.seeAll->bounds().left() - kTitle.x - kRowGap);

  auto* list = row.add<ScrollView>({.at = Vec2{0, kListTop - card::kSize.height}},
                                   Size{width(), card::kSize.height}, ScrollView::Axis::horizontal);
  // Three cards give 3 * 278 + 40 = 874. The last one ends at 710 + 134 = 844, which leaves 30 at
  // the right.
  list->setContentSize({kCardPitch * static_cast<float>(shown.items.size()) + kMargins, 0});
  list->setTapTolerance(kEndless);
  added.list = list;
  Vec2 centre{kFirstCard, card::kSize.height / 2};
  for (const StoreItem& item : shown.items) {
    added.cards.push_back(buildCard(*list->content(), centre, item));
    centre.x += kCardPitch;
  }
}

const StoreCard* StoreLayer::buildCard(Node& parent, Vec2 centre, const StoreItem& item) {
  using namespace card;
  StoreCard* built = addCard(parent, {.at = centre}, {"bermain/bx.png", "bermain/bx.png"}, item);
  built->sliceTo(kSize);
  addIconFrame(*built, kIconCentre, kIcon);
  built->addIcon(pictures(), kIconCentre, kIcon);

  const auto* name = built->add<Label>(
      {.at = kName, .anchor = anchor::kTopLeft},
      MyHelper::ToShort(item.name, static_cast<int>(kNameText.size), kTwoLines), kNameText);
  // Placed by the measured height of the name, so a short name draws the author up: a name 36 high
  // puts the author's top at 153 - 36 - 5 = 112, one 72 high at 76.
  built->add<Label>(
      {.at = kName - Vec2{0, name->height() + kLineGap}, .anchor = anchor::kTopLeft},
      MyHelper::ToNamaPendek(item.author, static_cast<int>(kAuthorText.size), kTwoLines),
      kAuthorText);
  built->addMark();
  return built;
}

}  // namespace lumora
