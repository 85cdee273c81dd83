#pragma once

#include "platform/core/color.h"

namespace lumora {

enum class Align { left, centre };

struct Outline {
  Color color = kBlack;
  float width = 0;
};

struct TextStyle {
  const char* font = "";
  float size = 0;
  Color color = kWhite;
  Outline outline = {};
  /// The text wraps at this width and is exactly this wide; 0 keeps each line whole.
  float wrapWidth = 0;
  Align align = Align::left;
  /// Added between two lines.
  float lineSpacing = 0;
};

}  // namespace lumora
