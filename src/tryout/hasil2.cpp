/*
 * Shows one try-out's total result: a row for each subject, the total, a stamp and three stars.
 * The constructor reads the report against the chosen class and builds the header and the box, and
 * `fillIn()` then writes into the box. A report that cannot be read leaves the box empty, but the
 * way home still works. The home button and the back key share `homeClick()`.
 */
#include "tryout/hasil2.h"

#include <array>
#include <limits>

#include "frame/backdrop.h"
#include "frame/catalogue.h"
#include "frame/header.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/sounds.h"
#include "frame/stars.h"
#include "platform/audio/audio.h"
#include "tryout/leaving.h"
#include "tryout/report.h"

namespace lumora {
namespace {

// From the box's top left.
constexpr Vec2 kFirstSubject{43, 338};
constexpr Vec2 kFirstScore{624, 338};
// Points count downwards from the top, so the third row lies at 338 + 2 * 62 = 462.
constexpr Vec2 kRowStep{0, 62};
// Ends a subject at 43 + 480 = 523, which leaves room for the score, whose right edge is at 624.
constexpr float kSubjectWidth = 480;
constexpr Vec2 kTotal{335, 630};
constexpr Vec2 kStamp{335, 804};
constexpr Vec2 kBurstFromStar{0, 143};

constexpr TextStyle kRowText{.font = kTitleFont, .size = 48, .color = kBlack};
constexpr TextStyle kTotalText{.font = kTitleFont, .size = 60, .color = {232, 25, 25}};

/// A star stands for a band of averages, so only one is ever filled.
struct Star {
  // Exclusive, while `upTo` is inclusive: an average of exactly 70 fills the first star, and
  // anything just above it the second.
  float above;
  float upTo;
  Vec2 centre;
  Seconds delay;
};
// Each band starts where the one before it ends, so no average above 55 falls between two. The
// last has no real upper limit.
constexpr std::array kStars{Star{55, 70, {165, 170}, 0.5s}, Star{70, 85, {355, 170}, 1.5s},
                            Star{85, std::numeric_limits<float>::max(), {545, 170}, 2.5s}};

}  // namespace

Hasil2::Hasil2(const std::string& xml) {
  const std::optional<Report> report = Report::read(xml, readClass(files(), MyHelper::stage));
  audio().stopEffects();

  add<Backdrop>({});
  auto* header = add<Header>({}, [this] { homeClick(); });
  appear(header->addTitle(MyHelper::nama_ujian));
  if (MyHelper::prevScene == kFromMainMenu) header->dropIn();
  home_ = header->home();

  box_ = add<Sprite>({.at = areaUnderHeader().centre()}, "hasil/box.png");
  popIn(box_);
  // Must follow the making of `box_`, whose size `inBox()` reads.
  if (report) fillIn(*report);
}

void Hasil2::fillIn(const Report& report) {
  for (Vec2 down; const auto& [subject, score] : report.rows) {
    box_->add<Label>({.at = inBox(kFirstSubject + down), .anchor = anchor::kLeft}, subject,
                     kRowText)
        ->shrinkToWidth(kSubjectWidth);
    box_->add<Label>({.at = inBox(kFirstScore + down), .anchor = anchor::kRight},
                     MyHelper::ToString(score), kRowText);
    down += kRowStep;
  }
  box_->add<Label>({.at = inBox(kTotal)}, "Total Nilai : " + std::to_string(report.record.total()),
                   kTotalText);

  // Without an average there is no stamp, and the 0 passed on lies below the lowest band, so all
  // stars stay empty.
  const std::optional<float> average = report.record.average();
  if (average) box_->add<Sprite>({.at = inBox(kStamp)}, stampFor(*average));
  addStars(average.value_or(0));
}

void Hasil2::addStars(float average) {
  for (const Star& star : kStars) {
    box_->add<Sprite>({.at = inBox(star.centre)}, "hasil/star2.png");
    if (average <= star.above || average > star.upTo) continue;

    auto* filled = box_->add<Sprite>({.at = inBox(star.centre)}, "hasil/star1.png");
    filled->setScale({1, 0});
    // The delay belongs to the star's place: an average of 90 fills the third star alone, still
    // after 2.5 s.
    filled->run(awardStar(filled, star.delay, inBox(star.centre + kBurstFromStar)));
  }
}

void Hasil2::homeClick() {
  // Checked before the sound, so that a repeated tap or back key is silent and does not leave
  // twice.
  if (!firstUseOf(home_)) return;
  playTap();
  beginLeave();
  box_->run(shrink(), leaveRecord());
}

}  // namespace lumora
