/*
 * Lays out the result picture with its score, three empty stars and a row for buttons. Places are
 * measured on the picture from its top left and converted by its size, so they hold wherever the
 * owner puts the panel.
 */
#include "minigames/score_panel.h"

#include <array>

#include "frame/look.h"
#include "frame/my_helper.h"
#include "frame/stars.h"

namespace lumora {
namespace {

// From the top left.
constexpr std::array<Vec2, 3> kStars{{{283, 183}, {436, 176}, {590, 183}}};
constexpr Vec2 kScore{429, 357};
constexpr float kButtonRow = 484;
constexpr const char* kBox = "result/box_win.png";
constexpr const char* kEmptyStar = "result/star1.png";
constexpr const char* kFullStar = "result/star2.png";

}  // namespace

std::vector<std::string> ScorePanel::pictures() {
  return {kBox, kEmptyStar, kFullStar};
}

ScorePanel::ScorePanel(int score) : Sprite(kBox) {
  for (const Vec2 star : kStars) {
    add<Sprite>({.at = MyHelper::ToNormal(star, size())}, kEmptyStar);
  }
  add<Label>({.at = MyHelper::ToNormal(kScore, size()), .name = "final score"},
             MyHelper::ToString(score), TextStyle{.font = kTitleFont, .size = 72});
}

void ScorePanel::awardStars(int count, float pan) {
  // A count above three fills three stars, and zero or less fills none.
  for (int index = 0; index < std::min<int>(count, kStars.size()); ++index) {
    const Vec2 place = MyHelper::ToNormal(kStars[index], size());
    auto* star = add<Sprite>({.at = place, .scale = 0}, kFullStar);
    // The stars get 1, 2 and 3 seconds, so they follow one another. Each grows from nothing over
    // its empty one.
    star->run(awardStar(star, Seconds(index + 1), place, pan));
  }
}

// The button is returned so that the owner can still change it, as by hiding it.
Button* ScorePanel::addButton(float x, ButtonLook look, std::function<void()> click) {
  return add<Button>({.at = MyHelper::ToNormal(x, kButtonRow, size())}, std::move(look),
                     std::move(click));
}

}  // namespace lumora
