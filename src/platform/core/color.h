#pragma once

#include <cstdint>

namespace lumora {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Opacity runs from 0 to this.
inline constexpr float kOpaque = 255;

}  // namespace lumora
