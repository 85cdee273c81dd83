/*
 * Holds the frame of a report: the subclass sets the height of the list, fills it through addClass
 * and addBox, and leaves through fadeOutThen. The order matters, because inList turns a depth into
 * a position with the height that the content has at that moment.
 */
#include "settings/report_screen.h"

#include "frame/backdrop.h"
#include "frame/header.h"
#include "frame/keys.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/sounds.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/scroll_view.h"

namespace lumora {
namespace {

// From the middle of the list.
constexpr float kPictureOffset = -224;
constexpr float kSummaryOffset = 128;
constexpr Size kSummaryBox{425, 260};

}  // namespace

ReportScreen::ReportScreen() {
  add<Backdrop>({});
  title_ = add<Header>({}, [this] { homeClick(); })->addTitle("Laporan Penggunaan");
  appear(title_);
  list_ = add<ScrollView>({.at = areaUnderHeader().origin}, areaUnderHeader().size);
  startMusic();
}

void ReportScreen::setListHeight(float height) {
  list_->setContentSize({width(), height});
}

Vec2 ReportScreen::inList(float offset, float depth) const {
  return MyHelper::ToNormal(width() / 2 + offset, depth, list_->content()->size());
}

Node* ReportScreen::addBox(Size size, float offset, float depth) {
  auto* box =
      list_->content()->add<NineSlice>({.at = inList(offset, depth)}, "laporan/box.png", size);
  box->fadeChildrenToo();
  appear(box);
  return box;
}

Node* ReportScreen::addClass(const ClassEntry& entry, float pictureScale, float depth) {
  // The picture goes in before the box, so the last child of the list is a box.
  appear(addPicture(*list_->content(), {.at = inList(kPictureOffset, depth), .scale = pictureScale},
                    entry.button, kClassPicturePlace));
  return addBox(kSummaryBox, kSummaryOffset, depth);
}

std::string ReportScreen::fraction(Tally tally) {
  return MyHelper::ToString(tally.done) + "/" + MyHelper::ToString(tally.total);
}

std::string ReportScreen::lastPlayed(const ClassEntry& entry) {
  const std::string date = settings().getString(keys::LastPlayedKey(entry.key));
  // A class with no stored date gets a dash.
  return "\nTerakhir Main:\n" + (date.empty() ? "-" : date);
}

void ReportScreen::fadeOutThen(Seconds pause, Action leave) {
  playTap();
  const auto& entries = list_->content()->children();
  // The last entry stands for the rest, and an empty list does not block leaving.
  if (!entries.empty() && entries.back()->isAnimating()) return;

  beginLeave();
  // The title carries the leaving action because it exists even when the list is empty. A pause of
  // 0.25 s makes the change come after 0.75 s.
  title_->run(fadeOut(0.5s), wait(pause), std::move(leave));
  for (const auto& entry : entries) entry->run(fadeOut(0.5s));
}

}  // namespace lumora
