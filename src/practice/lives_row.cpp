/*
 * Creates the full number of hearts once, then shows a count by moving and hiding them.
 */
#include "practice/lives_row.h"

#include "frame/look.h"
#include "platform/scene/sprite.h"
#include "practice/question_set.h"

namespace lumora {
namespace {

constexpr float kHeartStep = 74;

}  // namespace

LivesRow::LivesRow(int lives) {
  for (int heart = 0; heart < kFullLives; ++heart) add<Sprite>({}, "level/life.png");
  show(lives);
}

void LivesRow::show(int lives) {
  const int shown = std::clamp(lives, 0, kFullLives);
  for (int index = 0; const auto& heart : children()) {
    heart->setPosition({offsetInRow(index, shown, kHeartStep), 0});
    // The index advances here, after the position has used it; 2 lives show hearts 0 and 1.
    heart->setVisible(index++ < shown);
  }
}

}  // namespace lumora
