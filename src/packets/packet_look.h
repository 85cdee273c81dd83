#pragma once

#include "frame/look.h"
#include "platform/scene/scene.h"

// What the packet screens have in common.
namespace lumora {

inline constexpr Color kPacketPatternTint{234, 225, 238};
inline constexpr Outline kPacketTitleOutline{kWood, 6};
inline constexpr Color kStoreRed{227, 28, 40};

/// Between the packet list and the store.
inline constexpr Transition kStoreFlip{Transition::Kind::flip, 0.5s};

}  // namespace lumora
