/*
 * Shows the ways to earn more hints as a dialog with two pages on one panel: a list of offers, and
 * a notice that a video has been rewarded. The box does not keep the stock itself; it reports
 * earnings through onEarned_ and displays the number that showStock hands it. An offer to visit a
 * page pays once, which is remembered in the settings and read back when the box is built.
 */
#include "practice/more_hints_box.h"

#include "frame/addresses.h"
#include "frame/keys.h"
#include "frame/look.h"
#include "frame/my_helper.h"
#include "frame/sounds.h"
#include "platform/host/host.h"
#include "platform/runtime.h"
#include "platform/storage/settings_store.h"
#include "practice/practice_dialog.h"

namespace lumora {
namespace {

constexpr int kVisitReward = 10;

// All places are from the box's top left.
constexpr Vec2 kTitle{357, 158};
constexpr float kTitleMargins = 80;
constexpr Vec2 kClose{668, 45};
constexpr Vec2 kStockBar{357, 196};
constexpr Vec2 kStock{376, 196};

namespace rows {
constexpr float kFirstY = 328;
constexpr float kStep = 112;
constexpr float kBandX = 365;
constexpr float kIconX = 69;
constexpr float kRewardX = 284;
constexpr float kButtonX = 581;
constexpr float kBandOpacity = 230;
constexpr Color kVideoTint{251, 214, 100};
constexpr Color kLikeTint{67, 177, 239};
constexpr Color kFollowTint{107, 200, 242};
constexpr Color kUsedTint{240, 240, 240};
}  // namespace rows

namespace reward {
/// The message hangs from here, clear of the stock bar.
constexpr Vec2 kMessage{357, 250};
constexpr float kMessageMargins = 40;
constexpr Vec2 kIcon{320, 481};
constexpr Vec2 kCount{414, 481};
constexpr Vec2 kVideo{357, 619};
constexpr TextStyle kCountText{.font = kTitleFont, .size = 60, .outline = {kSchoolRed, 4}};
}  // namespace reward

constexpr const char* kHintIcon = "hint/free-diamond.png";

}  // namespace

MoreHintsBox::MoreHintsBox(std::function<void(int)> onEarned, std::function<void()> onClosed)
    : Dialog("hint/boxSD.png", 0, kPracticeShade),
      onEarned_(std::move(onEarned)),
      onClosed_(std::move(onClosed)) {
  addRowsPage();
  addRewardPage();
  // Sets the visibility of both pages, so both must exist by now.
  showRewardPage(false);

  // The exit button and the stock bar hang on the panel, not on a page, so they stay when the
  // pages change.
  panel()->add<Button>({.at = inBox(kClose)}, ButtonLook{"hint/b_exit.png"},
                       [this] { closeClick(); });
  panel()->add<Sprite>({.at = inBox(kStockBar)}, "hint/diamond-bar.png");
  // Empty until the owner calls showStock, which Hints does right after building the box.
  hint_teks2_ =
      panel()->add<Label>({.at = inBox(kStock)}, "", TextStyle{.font = kTitleFont, .size = 36});
}

Vec2 MoreHintsBox::inBox(Vec2 point) const {
  return MyHelper::ToNormal(point, panel()->size());
}

Node* MoreHintsBox::addPage(std::string title) {
  // As large as the panel, so that places from inBox hold for children of the page as well.
  Node* page = panel()->add<Node>({}, panel()->size());
  // Anchored at its lower edge: a title that wraps grows upwards, away from the stock bar.
  page->add<Label>({.at = inBox(kTitle), .anchor = anchor::kBottom}, std::move(title),
                   TextStyle{.font = kTitleFont,
                             .size = 48,
                             .wrapWidth = page->width() - kTitleMargins,
                             .align = Align::centre});
  return page;
}

void MoreHintsBox::addRowsPage() {
  using namespace rows;
  hint_layer1_ = addPage("Dapatkan Tambahan Bantuan");
  // This row can be used again and again, so it is not kept; the two below are, because showUsed
  // has to grey them later.
  addAdsTag(*addRow(0, kVideoTint, kVideoReward, "hint/ads", viewIklan).button);
  like_ = addRow(1, kLikeTint, kVisitReward, "hint/like", [this] { likeFacebook(); });
  follow_ = addRow(2, kFollowTint, kVisitReward, "hint/follow", [this] { followTwitter(); });

  // An offer taken in an earlier session is greyed from the start.
  if (runtime().settings().getBool(keys::kLikeUsed)) showUsed(like_);
  if (runtime().settings().getBool(keys::kFollowUsed)) showUsed(follow_);
}

MoreHintsBox::Row MoreHintsBox::addRow(int index, Color tint, int reward,
                                       const std::string& picture, std::function<void()> click) {
  using namespace rows;
  // Rows lie 112 apart, with their middles at 328, 440 and 552 from the top.
  const auto at = [&](float x) { return inBox({x, kFirstY + kStep * static_cast<float>(index)}); };
  Node* band = hint_layer1_->add<Sprite>({.at = at(kBandX), .opacity = kBandOpacity, .tint = tint},
                                         "hint/box5.png");
  hint_layer1_->add<Sprite>({.at = at(kIconX)}, kHintIcon);
  hint_layer1_->add<Label>({.at = at(kRewardX)}, MyHelper::ToString(reward) + " Bantuan",
                           TextStyle{.font = kTitleFont, .size = 48});
  // The picture's name is a stem: "hint/like" gives "hint/like.png" and "hint/like2.png".
  return {band, hint_layer1_->add<Button>({.at = at(kButtonX)},
                                          ButtonLook{picture + ".png", picture + "2.png"},
                                          std::move(click))};
}

void MoreHintsBox::addRewardPage() {
  using namespace reward;
  hint_layer2_ = addPage("Bantuan");
  hint_layer2_->add<Label>({.at = inBox(kMessage), .anchor = anchor::kTop},
                           "Kamu mendapatkan 5 buah Bantuan tambahan. Lihat iklan lagi untuk "
                           "mendapatkan Bantuan kembali.",
                           TextStyle{.font = kTitleFont,
                                     .size = 36,
                                     .color = kBlack,
                                     .wrapWidth = hint_layer2_->width() - kMessageMargins,
                                     .align = Align::centre});
  hint_layer2_->add<Sprite>({.at = inBox(kIcon)}, kHintIcon);
  hint_layer2_->add<Label>({.at = inBox(kCount)}, "x 5", kCountText);
  auto* video =
      hint_layer2_->add<Button>({.at = inBox(kVideo)}, ButtonLook{"hint/box2.png"}, MoreAds);
  video->add<Sprite>({.at = video->size().centre()}, "hint/video.png");
}

void MoreHintsBox::showStock(int hints) {
  hint_teks2_->setText(MyHelper::ToString(hints));
}

void MoreHintsBox::showRewardPage(bool shown) {
  // The pages share the same area, so exactly one of them is visible at a time.
  hint_layer1_->setVisible(!shown);
  hint_layer2_->setVisible(shown);
}

void MoreHintsBox::closeClick() {
  // Closing takes two steps from the reward page: the first click returns to the offers, the next
  // closes the box. The back key comes the same way, through Hints::dismissDialog.
  if (hint_layer2_->visible()) return showRewardPage(false);
  playTap();
  close(onClosed_);
}

// Videos are the host's affair; it reports a reward through its entry point.

void MoreHintsBox::viewIklan() {
  playTap();
}

void MoreHintsBox::MoreAds() {
  playTap();
}

void MoreHintsBox::likeFacebook() {
  visit(addresses().socialPage, keys::kLikeUsed, like_);
}

void MoreHintsBox::followTwitter() {
  visit(addresses().secondSocialPage, keys::kFollowUsed, follow_);
}

void MoreHintsBox::visit(const std::string& address, const char* usedKey, const Row& row) {
  playTap();
  runtime().host().openUrl(address);
  // Hints answers by raising its stock and calling showStock on this box, so a stock of 20 reads
  // 30 straight away.
  onEarned_(kVisitReward);
  // The saved key keeps the offer spent after a restart; disabling the button does so for the rest
  // of this box's life.
  runtime().settings().set(usedKey, true);
  showUsed(row);
}

// Serves both a visit just made and one found in the settings, so the two look alike.
void MoreHintsBox::showUsed(const Row& row) {
  row.band->setTint(rows::kUsedTint);
  row.button->setEnabled(false);
}

}  // namespace lumora
