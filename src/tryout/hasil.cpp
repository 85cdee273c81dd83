/*
 * Shows the result of a timed test in a box: the score, up to three stars, and the right and wrong
 * counts. The constructor works out the score and hands it to `addStars()`, whose last star, if
 * earned, sets the two rays behind the box turning. Closing, the back key and the detail button
 * all end in `leave()`, which acts once. Whether `plist_soal_` is empty decides where closing
 * leads.
 */
#include "tryout/hasil.h"

#include <algorithm>
#include <iterator>

#include "frame/admob_helper.h"
#include "frame/backdrop.h"
#include "frame/look.h"
#include "frame/motions.h"
#include "frame/stars.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "tryout/hasil_xml.h"
#include "tryout/leaving.h"

namespace lumora {
namespace {

constexpr const char* kRay = "result/sinar.png";
constexpr const char* kBoxPicture = "hint/kotak.png";
constexpr const char* kEmptyStar = "ujian/bintang0.png";
constexpr const char* kFullStar = "ujian/bintang1.png";

// A function, so that `pictures()` and the constructor take their file names from the same place.
ButtonLook closeLook() {
  return {"hint/b_exit.png", "hint/b_exit2.png"};
}

ButtonLook detailLook() {
  return {"ujian/b_detail.png", "ujian/b_detail2.png"};
}

constexpr float kSecondRayTurn = 23;
constexpr Size kBox{600, 740};
constexpr Color kScoreRed{232, 25, 25};

// From the box's top left.
constexpr Vec2 kClose{546, 45};
constexpr Vec2 kDetail{300, 620};
// Downwards, as points in the box are measured from its top: the middle star's burst lies at {300,
// 236}.
constexpr Vec2 kBurstFromStar{0, 143};

struct Star {
  int leastScore;
  Vec2 top;
  Seconds delay;
};
// Ordered by score, with the highest last, because `addStars()` ties the rays to the last entry.
// The stars add up: a score of 70 earns the first two.
constexpr std::array kStars{Star{41, {104, 93}, 0.5s}, Star{61, {300, 93}, 1.5s},
                            Star{81, {496, 93}, 2.5s}};

Vec2 inBox(Vec2 point) {
  return MyHelper::ToNormal(point, kBox);
}

}  // namespace

std::vector<std::string> Hasil::pictures() {
  std::vector<std::string> pictures{kRay, kBoxPicture, kEmptyStar, kFullStar};
  for (const ButtonLook& look : {closeLook(), detailLook()}) {
    std::ranges::copy(look.pictures(), std::back_inserter(pictures));
  }
  return pictures;
}

ScenePtr Hasil::createScene(int benar, int salah, std::string xml_pembahasan,
                            std::string plist_soal) {
  return std::make_unique<Hasil>(benar, salah, std::move(xml_pembahasan), std::move(plist_soal));
}

Hasil::Hasil(int benar, int salah, std::string xml_pembahasan, std::string plist_soal)
    : xml_pembahasan_(std::move(xml_pembahasan)), plist_soal_(std::move(plist_soal)) {
  AdmobHelper::setScreenName("[SCENE] Hasil");
  debugLog("Hasil: %s", xml_pembahasan_.c_str());

  add<Backdrop>({});
  shade_ = addShade(*this);
  for (Node*& ray : rays_) {
    // Scale 0 keeps the rays unseen until `startRays()`; a score below 81 never shows them.
    ray = add<Sprite>({.at = size().centre(), .scale = 0}, kRay);
  }
  rays_[1]->setRotation(kSecondRayTurn);
  box_ = add<NineSlice>({.at = size().centre()}, kBoxPicture, kBox);
  popIn(box_);

  // The two counts together make up the number of questions. With 25 right and 15 wrong the score
  // is 62, which earns two stars.
  const int score = scoreOf(benar, benar + salah);
  addStars(score);
  box_->add<Button>({.at = inBox(kClose)}, closeLook(), [this] { closeClick(); });
  box_->add<Button>({.at = inBox(kDetail)}, detailLook(), [this] { detailClick(); });

  const auto line = [this](float depth, std::string text, float size, Color color) {
    box_->add<Label>({.at = inBox({kBox.width / 2, depth})}, std::move(text),
                     TextStyle{.font = kTitleFont, .size = size, .color = color});
  };
  line(385, "Nilai : " + MyHelper::ToString(score), 60, kScoreRed);
  line(420, "----------------------------", 30, kScoreRed);
  line(460, "Benar : " + MyHelper::ToString(benar), 48, kBlack);
  line(520, "Salah : " + MyHelper::ToString(salah), 48, kBlack);
}

void Hasil::addStars(int score) {
  for (const Star& star : kStars) {
    const Placement place{.at = inBox(star.top), .anchor = anchor::kTop};
    box_->add<Sprite>(place, kEmptyStar);
    if (score < star.leastScore) continue;

    // Lies over the empty star and starts without height. Anchored at its top edge, it keeps that
    // edge in place while it unfolds.
    auto* filled = box_->add<Sprite>(place, kFullStar);
    filled->setScale({1, 0});
    filled->run(awardStar(filled, star.delay, inBox(star.top + kBurstFromStar)),
                call([this, last = &star == &kStars.back()] {
                  // `star` refers into `kStars`, so comparing addresses finds the last one. By the
                  // time its animation ends the screen may be on its way out, hence the look at
                  // `box_`.
                  if (last && box_->enabled()) startRays();
                }));
  }
}

void Hasil::startRays() {
  // The sign changes after the first ray, so the two turn in opposite directions, a full turn in 2
  // s. Whole turns let the repetition join without a jump.
  for (float turn = 360; Node * ray : rays_) {
    ray->run(grow(), forever(rotateBy(2s, turn)));
    turn = -turn;
  }
}

void Hasil::closeClick() {
  leave(plist_soal_.empty() ? routes::subjectChoice : routes::packetList);
}

void Hasil::detailClick() {
  leave(routes::reviewOf(xml_pembahasan_, plist_soal_));
}

void Hasil::leave(SceneFactory route) {
  // Keeps a second tap, or the back key after a tap, from starting another exit.
  if (!firstUseOf(box_)) return;
  // The change of scene hangs on the box's own run of actions and so follows its shrinking; the
  // shade and the rays go alongside.
  box_->run(shrink(), leaveTo(std::move(route), kFromLevels));
  shade_->run(fadeOut(0.5s));
  shrinkAway(rays_);
}

}  // namespace lumora
