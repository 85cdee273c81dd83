#pragma once

#include "platform/scene/node.h"

namespace lumora {

/// For a star that has been earned: after `delay` it grows to full size, then sparkles at
/// `burstAt` of its parent and chimes. `pan` runs from -1 (left) to 1 (right).
Action awardStar(Node* star, Seconds delay, Vec2 burstAt, float pan = 0);

}  // namespace lumora
