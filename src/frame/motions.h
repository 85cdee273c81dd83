#pragma once

#include "platform/scene/node.h"

// The few movements with which nearly everything comes and goes.
namespace lumora {

inline constexpr Seconds kPopTime = 0.5s;
/// Between one row of a list popping in and the next.
inline constexpr Seconds kListStagger = 0.125s;

/// When row `row` of a list pops in.
inline Seconds listDelay(int row) {
  return Seconds(0.25s) + kListStagger * row;
}

inline Action grow(float scale = 1) {
  return scaleTo(kPopTime, scale, Ease::backOut);
}

inline Action shrink() {
  return scaleTo(kPopTime, 0, Ease::backIn);
}

/// Hides the node at once and, after `delay`, lets it grow to `scale`.
inline void popIn(Node* node, Seconds delay = 0s, float scale = 1) {
  node->setScale(0);
  node->run(wait(delay), grow(scale));
}

/// Makes the node transparent at once and fades it in.
inline void appear(Node* node, Seconds duration = 0.5s) {
  node->setOpacity(0);
  node->run(fadeIn(duration));
}

/// `nodes` is any range of pointers to nodes.
void shrinkAway(const auto& nodes) {
  for (const auto& node : nodes) node->run(shrink());
}

}  // namespace lumora
