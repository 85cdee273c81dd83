#pragma once

#include <cstdint>

#include "platform/core/geometry.h"

namespace lumora {

enum class TouchPhase { began, moved, ended, cancelled };

/// One finger, in the points of the screen.
struct Touch {
  std::int64_t finger = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

enum class Key { back, backspace, enter, left, right, up, space };

}  // namespace lumora
