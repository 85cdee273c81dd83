#pragma once

#include "frame/look.h"
#include "platform/scene/scene.h"

// What the packet screens have in common.
namespace lumora {

class Label;

inline constexpr Color kPacketPatternTint{234, 225, 238};
inline constexpr Outline kPacketTitleOutline{kWood, 6};
inline constexpr Color kStoreRed{227, 28, 40};

/// Between the packet list and the store.
inline constexpr Transition kStoreFlip = Transition::flip(0.5s);

/// Makes a line that came from the server fit: it is scaled down while it stays legible, then cut.
void fitLine(Label* label, float room);

/// The nearest whole percentage, such as "45%".
std::string percentText(float percent);

}  // namespace lumora
